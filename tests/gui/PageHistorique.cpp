// The History page: its curves drawn on screen after games, its sentence
// and list as the database holds them, its export equal to the rows, and
// a missing or broken history shown empty with a word, never a box.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <wx/filedlg.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "i18n/Dictionnaire.h"
#include "model/Hasard.h"
#include "personalities/FenetreHistorique.h"
#include "personalities/LectureHistorique.h"
#include "tests/Parcours.h"
#include "tests/gui/Ecran.h"
#include "tests/gui/FicheOutils.h"
#include "tests/support/BaseHistorique.h"
#include "views/GraphesHistorique.h"

namespace essais_page_historique {
using namespace essais_historique;

// Pixels of exactly that colour inside the rectangle.
int Pixels(const wxImage& image, const wxRect& zone, const wxColour& couleur) {
    int n = 0;
    for (int y = std::max(0, zone.y); y <= std::min(image.GetHeight() - 1, zone.GetBottom()); ++y)
        for (int x = std::max(0, zone.x); x <= std::min(image.GetWidth() - 1, zone.GetRight()); ++x)
            n += image.GetRed(x, y) == couleur.Red() && image.GetGreen(x, y) == couleur.Green() &&
                 image.GetBlue(x, y) == couleur.Blue();
    return n;
}

std::string CheminHistorique() {
    return (DossierDonnees() + "/quelmor/historique.sqlite").ToStdString(wxConvFile);
}

class PageHistorique : public FicheTest {
protected:
    void SetUp() override {
        FicheTest::SetUp();
        langue_ = TDictionnaire::LangueCourante();
        Supprime();
        std::filesystem::create_directories(std::filesystem::path(CheminHistorique()).parent_path());
    }
    void TearDown() override {
        FixeReponseDialogues({});
        TDictionnaire::LangueCourante() = langue_;
        if (Principale().m_historique) {
            Principale().m_historique->Hide();
            Pompe(30);
        }
        Supprime();
        FicheTest::TearDown();
    }
    static void Supprime() {
        for (const char* suffixe : {"", "-wal", "-shm"}) std::filesystem::remove(CheminHistorique() + suffixe);
    }
    // The page opened from the Outils menu, on screen.
    static FenetreHistorique& Ouvre() {
        Commande(ID_HISTORIQUE);
        FenetreHistorique& page = Principale().Historique();
        EXPECT_TRUE(AttendsAffichage(&page));
        Pompe(150);
        return page;
    }
    // The sentence as written, before the label wrapped it.
    static wxString Phrase(FenetreHistorique& page) {
        wxString texte = page.m_phrase->GetLabel();
        texte.Replace("\n", " ");
        return texte;
    }
    static wxString Case(FenetreHistorique& page, long rang, int colonne) {
        return page.m_liste->GetItemText(rang, colonne);
    }

private:
    TLangue langue_ = TLangue::Francais;
};

TEST_F(PageHistorique, LesCourbesSeDessinentEtLaPhraseEtLaListeSuiventLaBase) {
    Liste({L"Machine1", L"Bob", L"Alice"});
    // Twenty-four seeded games of Bob, the computer slowly finding his fleet
    // sooner; Alice's games are not his.
    FixeGraine(35);
    std::vector<TLigne> lignes;
    for (int i = 0; i < 24; ++i) {
        TLigne l;
        l.tirs1 = 70 - i + EntierAuHasard(0, 8);
        if (i % 4 == 3) l.gagnant = 2, l.tirs2 = 40 + EntierAuHasard(0, 20);
        l.compacite2 = 3, l.marginalite2 = 4, l.attenduC = 3, l.attenduM = i % 2 ? 4 : 1;
        lignes.push_back(l);
        TLigne a = l;
        a.joueur2 = "Alice";
        lignes.push_back(a);
    }
    ASSERT_TRUE(CreeHistorique(CheminHistorique(), lignes));

    FenetreHistorique& page = Ouvre();
    TLectureHistorique lecture(CheminHistorique());
    const THistoriqueJoueur attendu = lecture.Lit(L"Bob");
    ASSERT_EQ(attendu.parties.size(), 24u);
    EXPECT_EQ(Phrase(page), wxString(PhraseHistorique(attendu)));
    EXPECT_TRUE(page.m_bilan->GetLabel().Contains("24")) << page.m_bilan->GetLabel();
    auto* liste = page.m_liste;
    ASSERT_EQ(liste->GetItemCount(), 24);
    // Newest first: row 0 is game 24, its shots as the database holds them.
    EXPECT_EQ(Case(page, 0, 0), "24");
    EXPECT_EQ(Case(page, 0, 5), wxString::Format("%d", attendu.parties[23].tirs1));
    EXPECT_EQ(Case(page, 23, 0), "1");
    EXPECT_EQ(Case(page, 23, 5), wxString::Format("%d", attendu.parties[0].tirs1));
    EXPECT_EQ(Case(page, 20, 4), "Bob") << "game 4 was won by the player";
    EXPECT_EQ(page.Choisie(), 23) << "the last game is the one highlighted";

    // On screen: the computer's average and the player's shots in the plot
    // area, the chosen game's mark, and the wins strip's colours.
    wxImage courbe = Ecran(*page.m_courbe);
    const wxRect zone = page.m_courbe->Zone();
    EXPECT_GT(Pixels(courbe, zone, TGrapheHistorique::CouleurMoyenne()), 100);
    EXPECT_GT(Pixels(courbe, zone, TGrapheHistorique::CouleurJoueur()), 20);
    EXPECT_GT(Pixels(courbe, zone, TGrapheHistorique::CouleurOrdinateur()), 50);
    EXPECT_GT(Pixels(courbe, zone, TGrapheHistorique::CouleurChoisie()), zone.height);
    const wxImage bande = Ecran(*page.m_victoires);
    const wxRect zoneBande = page.m_victoires->Zone();
    EXPECT_GT(Pixels(bande, zoneBande, TGrapheHistorique::CouleurVictoire()), 10);
    EXPECT_GT(Pixels(bande, zoneBande, TGrapheHistorique::CouleurDefaite()), 10);

    // Choosing the first game in the list moves the mark to the curve's left end.
    page.Choisit(0);
    EXPECT_TRUE(AttendsQue([&] {
        courbe = Ecran(*page.m_courbe);
        const wxRect gauche(zone.x, zone.y, zone.width / 10, zone.height);
        return Pixels(courbe, gauche, TGrapheHistorique::CouleurChoisie()) > zone.height;
    }));
    const wxRect droite(zone.x + zone.width * 9 / 10 + 1, zone.y, zone.width / 10 - 1, zone.height);
    EXPECT_EQ(Pixels(courbe, droite, TGrapheHistorique::CouleurChoisie()), 0);

    // The card says both what wins for Bob and what he lays out.
    Fiche().ActualiseDispositions();
    MontreFiche();
    EXPECT_TRUE(AttendsQue([] {
        const wxString appris = Fiche().m_texteAppris->GetValue();
        return appris.Contains(wxString(L"Ce qui gagne pour ce joueur (sa fiche) :")) &&
               appris.Contains(wxString(L"D'après l'historique, ce joueur dispose surtout des flottes serrées le long du "
                                        L"bord : 24 parties sur 24."));
    })) << Fiche().m_texteAppris->GetValue();

    // In English, the page speaks English.
    Commande(ID_ENGLISH);
    EXPECT_TRUE(AttendsQue([&] { return page.GetTitle() == "History of Bob"; })) << page.GetTitle();
    EXPECT_EQ(Phrase(page), wxString(PhraseHistorique(attendu)));
    Commande(ID_FRANCAIS);
}

TEST_F(PageHistorique, SansBaseOuAvecUneBaseCasseeLaPageEstVideAvecUnMotSansBoite) {
    Liste({L"Machine1", L"Bob"});
    MessagesVus();
    FenetreHistorique& page = Ouvre();
    EXPECT_EQ(Phrase(page), wxString(Traduit(
                                             L"Pas encore d'historique : chaque partie finie contre l'ordinateur s'y inscrira.")));
    EXPECT_EQ(page.m_liste->GetItemCount(), 0);
    // Nothing of a curve in the plot area.
    const wxImage courbe = Ecran(*page.m_courbe);
    const wxRect zone = page.m_courbe->Zone();
    EXPECT_EQ(Pixels(courbe, zone, TGrapheHistorique::CouleurMoyenne()), 0);

    std::ofstream(CheminHistorique(), std::ios::binary) << std::string(4096, '\x7f');
    page.Actualise();
    EXPECT_TRUE(Phrase(page).StartsWith(Traduit(L"Historique illisible (").substr(0, 20)))
        << page.m_phrase->GetLabel();
    EXPECT_EQ(page.m_liste->GetItemCount(), 0);
    EXPECT_TRUE(MessagesVus().empty());
}

TEST_F(PageHistorique, CentMillePartiesOuvrentLaListeEtLExportEgaleLesLignes) {
    Liste({L"Machine1", L"Bob"});
    FixeGraine(36);
    std::vector<TLigne> lignes;
    // The whole hundred thousand in the plain build.
    const int n = Parcours(100000, 20000);
    for (int i = 0; i < n; ++i) {
        TLigne l;
        l.tirs1 = EntierAuHasard(30, 90);
        l.gagnant = EntierAuHasard(1, 3);
        l.compacite2 = EntierAuHasard(0, 5);
        lignes.push_back(l);
    }
    lignes[5].profil = "/x/un \"profil\", virgule.qelmor";
    ASSERT_TRUE(CreeHistorique(CheminHistorique(), lignes));
    FenetreHistorique& page = Ouvre();
    auto* liste = page.m_liste;
    ASSERT_EQ(liste->GetItemCount(), n);
    EXPECT_EQ(Case(page, 0, 0), wxString::Format("%d", n));
    EXPECT_EQ(Case(page, n - 1, 5), wxString::Format("%d", lignes[0].tirs1));

    // The export button, its file chosen in the dialog.
    const std::string csv = (DossierDonnees() + "/bob.csv").ToStdString(wxConvFile);
    FixeReponseDialogues([&csv](wxDialog* d) -> int {
        auto* dialogue = dynamic_cast<wxFileDialog*>(d);
        if (!dialogue) return wxID_CANCEL;
        dialogue->SetPath(wxString(csv.c_str(), wxConvFile));
        return wxID_OK;
    });
    wxCommandEvent clic(wxEVT_BUTTON, page.m_boutonCsv->GetId());
    clic.SetEventObject(page.m_boutonCsv);
    page.m_boutonCsv->GetEventHandler()->ProcessEvent(clic);
    std::ifstream lu(csv, std::ios::binary);
    std::stringstream ecrit;
    ecrit << lu.rdbuf();
    char* tampon = nullptr;
    size_t taille = 0;
    std::FILE* flux = ::open_memstream(&tampon, &taille);
    std::string erreur;
    TLectureHistorique lecture(CheminHistorique());
    ASSERT_TRUE(lecture.ExporteCsv(L"Bob", flux, erreur));
    std::fclose(flux);
    const std::string attendu(tampon, taille);
    std::free(tampon);
    EXPECT_EQ(ecrit.str().size(), attendu.size());
    EXPECT_TRUE(ecrit.str() == attendu);
    EXPECT_EQ(std::count(attendu.begin(), attendu.end(), '\n'), n + 1);
    EXPECT_TRUE(Journal().Contains(wxString(csv.c_str(), wxConvFile))) << Journal();
    std::filesystem::remove(csv);
}

}  // namespace essais_page_historique
