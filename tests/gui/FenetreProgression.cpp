// A series of machine games in the real window: the same shots as the
// headless runner, counted game by game in the status bar, every game's end
// shown on the grids, and one closing line in the log.
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "app/MainFrame.h"
#include "commands/Identifiants.h"
#include "game/CoursPartie.h"
#include "game/EtatPartie.h"
#include "game/Joueur.h"
#include "game/Lancement.h"
#include "model/Hasard.h"
#include "personalities/EcrivainHistorique.h"
#include "personalities/Historique.h"
#include "personalities/ListePersonnalites.h"
#include "tests/gui/Environnement.h"
#include "tools/mesure/FenetreSignee.h"
#include "views/Tgraphique.h"

namespace essais_fenetre_progression {

std::vector<TPersonnalite> Personnalites() {
    TListePersonnalites& liste = TListePersonnalites::Instance();
    std::vector<TPersonnalite> copie;
    for (int i = 0; i < liste.Taille(); ++i) copie.push_back(liste.Element(i));
    return copie;
}

void RemetPersonnalites(const std::vector<TPersonnalite>& copie) {
    TListePersonnalites& liste = TListePersonnalites::Instance();
    liste.Vide();
    for (const TPersonnalite& p : copie) liste.Ajoute(p);
}

// The real window, signed as the runner signs, watched at each game's end.
class TFenetreSuivie : public TFenetreSignee {
public:
    using TFenetreSignee::TFenetreSignee;
    std::vector<std::wstring> progression;
    int finsDePartie = 0;
    int finsEnRetard = 0;  // a game ended with a grid not painted as it stands
    int reglesLibres = 0;  // a game ended with a rule box free before the next one

    void AfficheProgression(const std::wstring& texte) override {
        progression.push_back(texte);
        TFenetreSignee::AfficheProgression(texte);
    }
    void Redessine() override {
        TFenetreSignee::Redessine();
        if (partieEnCours || !MachineEnJeu()) return;
        ++finsDePartie;
        MainFrame& f = Principale();
        if (f.m_choixForme->IsEnabled() || f.m_choixGrille->IsEnabled()) ++reglesLibres;
        for (Tgraphique* vue : {f.m_vueGrilleAdversaire, f.m_vueVotreGrilleVue, f.m_vueVotreGrille,
                                f.m_vueGrilleConnue})
            if (!vue->AJour()) {
                ++finsEnRetard;
                break;
            }
    }
};

std::wstring Victoires(int un, int deux) {
    return L"victoires : " + Joueur1().nom + L" " + std::to_wstring(un) + L", " + Joueur2().nom + L" " +
           std::to_wstring(deux);
}

wxString DerniereLigne() {
    wxString journal = Journal();
    journal.Trim();
    return journal.AfterLast('\n');
}

wxString Progression() { return Principale().GetStatusBar()->GetStatusText(1); }

// Whether the series field showed its text whole at its last repaint.
bool ProgressionEntiere() {
    wxStatusBar* barre = Principale().GetStatusBar();
    barre->Refresh();
    barre->Update();
    return !barre->GetField(1).IsEllipsized();
}

void PosteEchap() {
    wxKeyEvent evenement(wxEVT_KEY_DOWN);
    evenement.m_keyCode = WXK_ESCAPE;
    evenement.SetEventObject(Principale().m_journal);
    wxPostEvent(Principale().m_journal, evenement);
}

class SerieFenetre : public FenetreTest {
protected:
    void SetUp() override {
        FenetreTest::SetUp();
        Commande(ID_MODE_SERIE);
        personnalites_ = Personnalites();
    }
    void TearDown() override {
        FixeFenetre(&Principale());
        RemetPersonnalites(personnalites_);
        // The sides hold what the list holds, as before the test.
        Joueur1().ReprendPersonnalites();
        Joueur2().ReprendPersonnalites();
        Commande(ID_FRANCAIS);
    }
    std::vector<TPersonnalite> personnalites_;
};

TEST_F(SerieFenetre, LesMemesCoupsQueSansFenetreComptesPartieParPartie) {
    MainFrame& f = Principale();
    TFenetreSim sansFenetre(false);
    FixeFenetre(&sansFenetre);
    FixeGraine(7);
    LanceParties(LongueurSerie);
    RemetPersonnalites(personnalites_);

    TFenetreSim signataire(false);
    TFenetreSuivie suivie(f, signataire);
    FixeFenetre(&suivie);
    FixeGraine(7);
    Commande(ID_LANCE);
    FixeFenetre(&f);

    ASSERT_EQ(signataire.parties.size(), 100u);
    EXPECT_EQ(signataire.Signature(), sansFenetre.Signature());
    // Each game's last shot was on the grids when it ended.
    EXPECT_EQ(suivie.finsDePartie, 100);
    EXPECT_EQ(suivie.finsEnRetard, 0);
    // The rules stay locked from one game of the run to the next, and are
    // free again once it is over.
    EXPECT_EQ(suivie.reglesLibres, 0);
    EXPECT_TRUE(f.m_choixForme->IsEnabled());
    EXPECT_TRUE(f.m_choixGrille->IsEnabled());

    int victoires[2] = {0, 0};
    for (const TBilanPartie& p : signataire.parties) ++victoires[p.gagnant - 1];
    ASSERT_EQ(suivie.progression.size(), 101u);
    for (int i = 0; i < 100; ++i) {
        const std::wstring attendu = L"Partie " + std::to_wstring(i + 1) + L"/100 — victoires : ";
        EXPECT_EQ(suivie.progression[static_cast<size_t>(i)].rfind(attendu, 0), 0u) << i;
    }
    const std::wstring fin = Victoires(victoires[0], victoires[1]);
    EXPECT_EQ(Progression(), L"Partie 100/100 — " + fin);
    EXPECT_TRUE(ProgressionEntiere());
    EXPECT_EQ(DerniereLigne(), L"Série terminée — parties jouées : 100/100 — " + fin);

    // The progress follows the language, as every label does.
    Commande(ID_ENGLISH);
    ASSERT_TRUE(Repeint());
    const std::wstring scores = Joueur1().nom + L" " + std::to_wstring(victoires[0]) + L", " + Joueur2().nom +
                                L" " + std::to_wstring(victoires[1]);
    EXPECT_EQ(Progression(), L"Game 100/100 — wins: " + scores);
    EXPECT_TRUE(ProgressionEntiere());
    Commande(ID_ESPAGNOL);
    ASSERT_TRUE(Repeint());
    EXPECT_EQ(Progression(), L"Partido 100/100 — victorias: " + scores);
    EXPECT_TRUE(ProgressionEntiere());
}

TEST_F(SerieFenetre, UneSerieArreteeSeClotUneFois) {
    // Esc reaches the first yield: the first game ends and no other starts.
    PosteEchap();
    Commande(ID_LANCE);
    const wxString journal = Journal();
    const int un = journal.Contains(Joueur1().nom + L" gagne\n") ? 1 : 0;
    const std::wstring fin = Victoires(un, 1 - un);
    EXPECT_EQ(Progression(), L"Partie 1/100 — " + fin);
    EXPECT_EQ(DerniereLigne(), L"Série interrompue — parties jouées : 1/100 — " + fin);
    size_t bilans = 0;
    for (size_t p = journal.find(L"Série "); p != wxString::npos; p = journal.find(L"Série ", p + 1)) ++bilans;
    EXPECT_EQ(bilans, 1u);
    for (Tgraphique* vue : {Principale().m_vueGrilleAdversaire, Principale().m_vueVotreGrilleVue,
                            Principale().m_vueVotreGrille, Principale().m_vueGrilleConnue})
        EXPECT_TRUE(vue->AJour());
}

// The window's history, as the sqlite3 program would read it.
std::vector<TPartieJouee> LignesHistorique() {
    EcrivainHistorique().Attends(10000);
    THistorique h;
    if (!h.OuvreLecture(EcrivainHistorique().Chemin(), 1000)) return {};
    return h.Toutes();
}

// Stops the series with Esc as its fourth game begins.
class TFenetreArretee : public TFenetreSuivie {
public:
    using TFenetreSuivie::TFenetreSuivie;
    void AfficheProgression(const std::wstring& texte) override {
        TFenetreSuivie::AfficheProgression(texte);
        if (texte.rfind(L"Partie 4/", 0) == 0) PosteEchap();
    }
};

TEST_F(SerieFenetre, UneSerieArreteeLaisseDansLHistoriqueLesPartiesQuElleAJouees) {
    MainFrame& f = Principale();
    ASSERT_FALSE(EcrivainHistorique().Chemin().empty()) << "the window keeps a history beside the profiles";
    EXPECT_NE(EcrivainHistorique().Chemin().find(DossierDonnees().ToStdString()), std::string::npos);
    const size_t avant = LignesHistorique().size();
    TFenetreSim signataire(false);
    TFenetreArretee arretee(f, signataire);
    FixeFenetre(&arretee);
    FixeGraine(9);
    Commande(ID_LANCE);
    FixeFenetre(&f);
    ASSERT_EQ(signataire.parties.size(), 4u);
    const std::vector<TPartieJouee> lignes = LignesHistorique();
    ASSERT_EQ(lignes.size(), avant + 4);
    for (size_t i = avant; i < lignes.size(); ++i) {
        const TPartieJouee& p = lignes[i];
        EXPECT_EQ(p.mode, TModePartie::Serie);
        EXPECT_EQ(p.fin, i + 1 < lignes.size() ? TFinPartie::FlotteCoulee : TFinPartie::Arret) << i;
        EXPECT_EQ(p.joueur2, Joueur2().luiMeme.personnalite.Nom());
        EXPECT_EQ(p.profil, f.CheminProfil());
        EXPECT_EQ(p.gagnant, signataire.parties[i - avant].gagnant);
    }
}

}  // namespace essais_fenetre_progression
