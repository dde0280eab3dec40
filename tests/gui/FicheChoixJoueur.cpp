// The card's player box with many players: typing the first letters of a
// name drops down the players it may be, picking one in that list makes it
// the human's side, and creating or deleting a player keeps the box and the
// list in step. Keys go through the display server, as a player types them.
#include <fstream>

#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "app/AnnonceLecture.h"
#include "i18n/Dictionnaire.h"
#include "personalities/AppelsFichiers.h"
#include "game/PersonnalitesEnJeu.h"
#include "tests/gui/FicheOutils.h"

namespace essais_fiche_choix_joueur {

class ChoixJoueur : public FicheTest {
protected:
    // The list entries the drop-down offers for what the field holds now.
    static std::vector<int> Offerts() {
        TBoiteJoueurs* boite = Fiche().m_choixJoueur;
        std::vector<int> entrees;
        const int nombre = boite->Offre();
        for (int r = 0; r < nombre; ++r) entrees.push_back(boite->EntreeOfferte(r));
        return entrees;
    }
    void Touche(int code) {
        clavier.Char(code);
        Pompe(30);
    }
    void Texte(const char* texte) {
        clavier.Text(texte);
        Pompe(60);
    }
    // The card in front, the keyboard in its player field, emptied.
    void SaisieVide() {
        MontreFiche();
        Fiche().Raise();
        ASSERT_TRUE(AttendsQue([] { return Fiche().IsActive(); }, 2000)) << "the card has the keyboard";
        Fiche().m_choixJoueur->SetText(wxEmptyString);
        Fiche().m_choixJoueur->GetTextCtrl()->SetFocus();
        Pompe(30);
    }

    wxUIActionSimulator clavier;
};

TEST_F(ChoixJoueur, LeDebutTapeNOffreQueLesJoueursQuiCommencentAinsi) {
    Liste({L"Machine1", L"Machine2", L"Zoé", L"Zorro", L"Ana", L"Zoé", L"zoé"});
    Fiche().RemplitListe();
    TBoiteJoueurs* boite = Fiche().m_choixJoueur;
    const struct {
        const wchar_t* texte;
        std::vector<int> entrees;
    } cas[] = {
        {L"Machine2", {1, 2, 3, 4, 5, 6}},  // the chosen player's own name: everyone
        {L"", {1, 2, 3, 4, 5, 6}},
        {L"Z", {2, 3, 5}},
        {L"Zo", {2, 3, 5}},
        {L"Zoé", {2, 5}},
        {L"Zoé ", {}},  // names are stored trimmed
        {L"Machine", {1}},  // never the house's entry 0
        {L"Bob", {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        boite->SetText(c.texte);
        EXPECT_EQ(Offerts(), c.entrees);
    }
}

TEST_F(ChoixJoueur, ParmiCentMilleLeDebutDuNomTrouveLeJoueurEtLeChoisit) {
    std::vector<std::wstring> noms = {L"Machine1", L"Machine2"};
    for (int i = 2; i < 100000; ++i) noms.push_back(L"J" + std::to_wstring(i));
    Liste(noms);
    SaisieVide();
    Texte("J9999");
    TBoiteJoueurs* boite = Fiche().m_choixJoueur;
    ASSERT_TRUE(AttendsQue([boite] { return boite->IsPopupShown(); })) << "the list drops down";
    EXPECT_EQ(Offerts(), (std::vector<int>{9999, 99990, 99991, 99992, 99993, 99994, 99995, 99996, 99997,
                                           99998, 99999}));
    Texte("7");
    EXPECT_EQ(boite->GetValue(), "J99997");
    ASSERT_EQ(Offerts(), (std::vector<int>{99997}));
    Touche(WXK_DOWN);
    Touche(WXK_RETURN);

    EXPECT_TRUE(AttendsQue([boite] { return !boite->IsPopupShown(); }));
    EXPECT_EQ(Joueur2().nom, L"J99997");
    EXPECT_EQ(boite->GetSelection(), 99996);
    EXPECT_EQ(boite->GetValue(), "J99997");
    EXPECT_EQ(Journal(), "Bienvenue J99997\n");
    EXPECT_EQ(Noms().size(), 100000u) << "choosing adds nobody";
}

TEST_F(ChoixJoueur, CreerEtSupprimerAuClavierGardentLaBoiteEtLaListeEnAccord) {
    Liste({L"Machine1", L"Machine2", L"Zoé"});
    SaisieVide();
    TBoiteJoueurs* boite = Fiche().m_choixJoueur;
    // A name nobody bears: no list drops down, Enter creates the player.
    Texte("Yann");
    EXPECT_FALSE(boite->IsPopupShown());
    Touche(WXK_RETURN);
    EXPECT_EQ(Noms(), (std::vector<std::wstring>{L"Machine1", L"Machine2", L"Zoé", L"Yann"}));
    EXPECT_EQ(Articles(), (std::vector<wxString>{"Machine2", L"Zoé", "Yann"}));
    // The new player is chosen, and the box shows it.
    EXPECT_EQ(boite->GetSelection(), 2);
    EXPECT_EQ(boite->GetValue(), "Yann");
    EXPECT_EQ(Joueur2().nom, L"Yann");
    EXPECT_TRUE(Journal().Contains("Joueur Yann créé")) << Journal();
    // No more than fourteen characters can be typed.
    boite->SetText(wxEmptyString);
    Texte("Abcdefghijklmnopqrst");
    EXPECT_EQ(boite->GetValue(), "Abcdefghijklmn");
    ChoisitJoueur2(1);
    Fiche().RemplitListe();

    // Typed and picked in the list with the arrows, then deleted.
    boite->SetText(wxEmptyString);
    Texte("Y");
    ASSERT_TRUE(AttendsQue([boite] { return boite->IsPopupShown(); }));
    Touche(WXK_DOWN);
    Touche(WXK_RETURN);
    ASSERT_EQ(Joueur2().nom, L"Yann");
    FixeReponseDialogues([](wxDialog*) { return wxID_OK; });
    Clique(Fiche().m_boutonSupprime);
    EXPECT_EQ(Noms(), (std::vector<std::wstring>{L"Machine1", L"Machine2", L"Zoé"}));
    EXPECT_EQ(Articles(), (std::vector<wxString>{"Machine2", L"Zoé"}));
    EXPECT_EQ(boite->GetSelection(), 0);
    EXPECT_EQ(boite->GetValue(), "Machine2");
    boite->SetText(wxEmptyString);
    EXPECT_EQ(Offerts(), (std::vector<int>{1, 2}));
    // Escape closes the list and chooses nobody.
    Texte("Z");
    ASSERT_TRUE(AttendsQue([boite] { return boite->IsPopupShown(); }));
    Touche(WXK_ESCAPE);
    EXPECT_TRUE(AttendsQue([boite] { return !boite->IsPopupShown(); }));
    EXPECT_EQ(Joueur2().nom, L"Machine2");
}


// The card with its list dropped down for a typed beginning, saved as a
// picture only when QUELMOR_CAPTURES names a folder (for looking at).
TEST_F(ChoixJoueur, CaptureDeLaListeDeroulee) {
    wxString dossier;
    if (!wxGetEnv("QUELMOR_CAPTURES", &dossier) || dossier.empty())
        GTEST_SKIP() << "QUELMOR_CAPTURES not set";
    std::vector<std::wstring> noms = {L"Machine1", L"Machine2"};
    for (int i = 2; i < 100000; ++i) noms.push_back(L"J" + std::to_wstring(i));
    Liste(noms);
    SaisieVide();
    Texte("J12");
    ASSERT_TRUE(AttendsQue([] { return Fiche().m_choixJoueur->IsPopupShown(); }));
    Touche(WXK_DOWN);
    Touche(WXK_DOWN);
    Pompe(200);
    const wxRect r = Fiche().GetScreenRect();
    const wxString commande = wxString::Format("import -window root -crop %dx%d+%d+%d %s/fiche-choix.png",
                                               r.width + 40, r.height, r.x, r.y, dossier);
    EXPECT_EQ(wxExecute(commande, wxEXEC_SYNC), 0) << commande;
    Touche(WXK_ESCAPE);
}

// A profile of many players says in the status line that it is being read
// while it is, and the line is given back afterwards; a smaller one says
// nothing.
TEST_F(ChoixJoueur, UnGrosProfilDitQuIlEstLuPendantQuIlLEst) {
    TDictionnaire::LangueCourante() = TLangue::Anglais;
    Principale().Raise();
    Pompe(100);
    for (const long long nombre : {TAnnonceLecture::EnregistrementsAnnonces - 1, TAnnonceLecture::EnregistrementsAnnonces}) {
        SCOPED_TRACE(nombre);
        const wxString chemin = DossierDonnees() + "/beaucoup.qelmor";
        {
            std::vector<TPersonnalite> enregistrements(static_cast<size_t>(nombre), TPersonnalite(L"J"));
            std::ofstream(chemin.fn_str().data(), std::ios::binary)
                .write(reinterpret_cast<const char*>(enregistrements.data()),
                       static_cast<std::streamsize>(enregistrements.size() * sizeof(TPersonnalite)));
        }
        Principale().SetStatusText("", 0);
        wxString texteLu;
        AppelsFichiers().lit = [&](int fd, void* tampon, std::size_t taille) {
            if (texteLu.empty()) texteLu = Principale().GetStatusBar()->GetStatusText(0) + "|";
            return AppelsSysteme().lit(fd, tampon, taille);
        };
        EXPECT_TRUE(Principale().ChargeProfils(chemin));
        AppelsFichiers() = AppelsSysteme();
        const bool annonce = nombre >= TAnnonceLecture::EnregistrementsAnnonces;
        EXPECT_EQ(texteLu, annonce ? wxString::FromUTF8("Reading the profiles…|") : wxString("|"));
        EXPECT_EQ(Principale().GetStatusBar()->GetStatusText(0), "");
        EXPECT_EQ(TListePersonnalites::Instance().Taille(), nombre);
        wxRemoveFile(chemin);
    }
}

}  // namespace essais_fiche_choix_joueur
