// A human game in the real main window: the fleet built by clicks on
// "Votre grille", shots by clicks on the known grid, answers by the buttons.
#include <functional>
#include <utility>
#include <vector>

#include <wx/button.h>
#include <wx/textctrl.h>

#include "app/MainFrame.h"
#include "commands/Identifiants.h"
#include "game/ChoixRegles.h"
#include "game/CoursPartie.h"
#include "game/EtatPartie.h"
#include "game/Joueur.h"
#include "model/Composition.h"
#include "model/Dimensions.h"
#include "model/Hasard.h"
#include "personalities/EcrivainHistorique.h"
#include "personalities/Historique.h"
#include "personalities/ListePersonnalites.h"
#include "tests/gui/ClicsPartie.h"
#include "tests/gui/Environnement.h"
#include "tests/gui/VuesRendu.h"

namespace essais_partie_humain_fenetre {

class PartieFenetre : public FenetreTest {
protected:
    MainFrame* f = nullptr;

    void SetUp() override {
        FenetreTest::SetUp();
        f = &Principale();
        // The grids and views follow the size in use, as the grid-size
        // command leaves them.
        if (LargeurGrille != TailleGrille || f->m_vueVotreGrille->m_cote != TailleGrille)
            ChoisitTaille(TailleGrille);
        FixeGraine(11);
        Joueur1().Reinitialise();
        Joueur2().Reinitialise();
    }
    void TearDown() override {
        FixeReponseDialogues({});  // the test's answerer holds its locals
        if (FenetrePrincipale() && partieEnCours) Commande(ID_ARRETE);
        partieEnCours = partiePreparee = false;
    }

    bool ConstruitFlottille() { return ConstruitLaFlottille(*f); }
    bool BoutonsActifs() const {
        return f->m_boutonEau->IsEnabled() && f->m_boutonTouche->IsEnabled() && f->m_boutonCoule->IsEnabled();
    }
    bool BoutonsInactifs() const {
        return !f->m_boutonEau->IsEnabled() && !f->m_boutonTouche->IsEnabled() && !f->m_boutonCoule->IsEnabled();
    }
    static wxButton* Vraie(MainFrame& f) {
        const TCase c = Joueur2().tirEnAttente;
        const TGrille& g = Joueur2().luiMeme.grille;
        if (g.Case(c.colonne, c.ligne).etat != CaseBateau) return f.m_boutonEau;
        // Sunk when every other square of its ship is already hit.
        const TBateau b = TrouveBateau(Joueur2().luiMeme.bateaux, c.colonne, c.ligne);
        for (const TCase* x : b.cases)
            if (x != &g.Case(c.colonne, c.ligne) && x->etat == CaseBateau) return f.m_boutonTouche;
        return f.m_boutonCoule;
    }

    // Plays the launched game to its end: the human shoots row by row and
    // answers with the button `reponse` chooses.
    void Joue(const std::function<wxButton*(MainFrame&)>& reponse) {
        for (int tour = 0; partieEnCours && tour < 1000; ++tour) {
            // Exactly one input is open: the buttons or the shooting grid.
            ASSERT_NE(BoutonsActifs(), f->m_vueGrilleConnue->IsEnabled());
            ASSERT_TRUE(BoutonsActifs() || BoutonsInactifs());
            ASSERT_FALSE(f->m_vueVotreGrille->IsEnabled());
            if (BoutonsActifs()) {
                ASSERT_TRUE(Appuie(reponse(*f)));
            } else {
                ASSERT_NO_FATAL_FAILURE(TireSurLaPremiereCaseInconnue());
            }
        }
        ASSERT_FALSE(partieEnCours);
    }
    // The human shoots, by a click, at the first square of their picture
    // not shot yet, row by row.
    void TireSurLaPremiereCaseInconnue() {
        const TGrille& g = Joueur2().adversaire.grille;
        int c = 0, l = 0;
        while (g.Case(c, l).etat != CaseVide && l < 10)
            if (++c == 10) { c = 0; ++l; }
        ASSERT_LT(l, 10);
        ASSERT_TRUE(Clique(f->m_vueGrilleConnue, c, l));
    }
    static bool FinitPar(const wxString& fin) { return Journal().EndsWith(fin); }
};

TEST_F(PartieFenetre, LaFlottilleSeConstruitAuxClics) {
    Commande(ID_LANCE);
    EXPECT_FALSE(partieEnCours);
    EXPECT_TRUE(f->m_vueVotreGrille->IsEnabled());
    EXPECT_TRUE(Journal().Contains("taille   nb actuel attendus\n"));

    // Two ships, then a square touching both.
    f->m_journal->Clear();
    Clique(f->m_vueVotreGrille, 0, 0);
    Clique(f->m_vueVotreGrille, 2, 0);
    Clique(f->m_vueVotreGrille, 1, 0);
    EXPECT_TRUE(Journal().Contains("Case interdite\n"));
    EXPECT_EQ(Joueur2().luiMeme.grille.Case(1, 0).etat, CaseVide);
    // Right and left buttons do the same: a second click removes.
    f->m_journal->Clear();
    Clique(f->m_vueVotreGrille, 2, 0, wxEVT_RIGHT_DOWN);
    EXPECT_TRUE(Journal().StartsWith(L"Déjà occupée\n"));
    EXPECT_TRUE(Journal().Contains(" 1          1          4\n"));
    EXPECT_EQ(Joueur2().luiMeme.grille.Case(2, 0).etat, CaseVide);

    // Five one-square ships are one too many: a hint in a box.
    MessagesVus();
    for (int c : {2, 4, 6, 8}) Clique(f->m_vueVotreGrille, c, 2);
    const auto messages = MessagesVus();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0] == "Il est plus facile de construire la flottille des grands vers les petits bateaux" ||
                messages[0] == "Un second clic sur une case la supprime" ||
                messages[0] == L"La structure attendue est récapitulée ci-contre")
        << messages[0];
    EXPECT_EQ(Joueur2().luiMeme.grille.Case(8, 2).etat, CaseVide);

    // The view shows what was built.
    const wxImage image = Rendu(*f->m_vueVotreGrille);
    const int w = image.GetWidth(), h = image.GetHeight();
    const wxColour argent(192, 192, 192), cyan(0, 255, 255);
    EXPECT_EQ(Pixel(image, PixelPlateau(200 + 0.5 * 960, w), PixelPlateau(200 + 0.5 * 960, h)), argent);
    EXPECT_EQ(Pixel(image, PixelPlateau(200 + 2.5 * 960, w), PixelPlateau(200 + 0.5 * 960, h)), cyan);
}

TEST_F(PartieFenetre, LesVuesDeLaMachineNeMenentPasAuJeu) {
    Commande(ID_LANCE);
    f->m_journal->Clear();
    for (Tgraphique* vue : {f->m_vueGrilleAdversaire, f->m_vueVotreGrilleVue}) {
        vue->FixeActif(true);  // even enabled
        Clique(vue, 5, 5);
        vue->FixeActif(false);
    }
    EXPECT_EQ(Journal(), wxString());
    EXPECT_TRUE(Joueur2().luiMeme.bateaux.empty());
    for (TJoueur* j : {&Joueur1(), &Joueur2()}) {
        EXPECT_EQ(j->luiMeme.grille.Case(5, 5).etat, CaseVide);
        EXPECT_EQ(j->adversaire.grille.Case(5, 5).etat, CaseVide);
    }
}

TEST_F(PartieFenetre, UneFlottilleCompleteFermeLaGrilleEtAttendLeLancement) {
    ASSERT_TRUE(ConstruitFlottille());
    EXPECT_TRUE(FinitPar(L"flottille terminée, maintenant on joue\nBouton roue dentée (ou Outils > Lance une partie) pour lancer la partie\n"));
    EXPECT_FALSE(f->m_vueVotreGrille->IsEnabled());
    EXPECT_FALSE(Clique(f->m_vueVotreGrille, 5, 5));
    EXPECT_EQ(Joueur2().luiMeme.grille.Case(4, 1).etat, CaseInterdite);
    EXPECT_FALSE(partieEnCours);
}

TEST_F(PartieFenetre, UnePartieHonneteJusquAuGagnant) {
    ASSERT_TRUE(ConstruitFlottille());
    Commande(ID_LANCE);
    ASSERT_TRUE(partieEnCours);
    EXPECT_FALSE(f->m_vueGrilleAdversaire->m_visible) << "the computer's fleet is hidden";
    Joue(Vraie);
    const wxString j1 = Joueur1().nom, j2 = Joueur2().nom;
    const bool humainGagne = FinitPar(j2 + "\n" + j2 + " gagne\n");
    EXPECT_TRUE(humainGagne || FinitPar(j1 + "\n" + j1 + " gagne\n")) << Journal().Right(200);
    EXPECT_TRUE(FlotteComplete((humainGagne ? Joueur2() : Joueur1()).adversaire.bateaux));
    EXPECT_FALSE(Journal().Contains("Tricheur!"));
    EXPECT_TRUE(BoutonsInactifs());
    EXPECT_FALSE(f->m_vueGrilleConnue->IsEnabled());
}

TEST_F(PartieFenetre, UnTricheurEstDemasque) {
    ASSERT_TRUE(ConstruitFlottille());
    Commande(ID_LANCE);
    MessagesVus();
    // Every answer "coulé": more one-square ships sunk than the fleet has.
    Joue([](MainFrame& fenetre) { return fenetre.m_boutonCoule; });
    Pompe(30);  // the end box comes once the handler is done
    const auto messages = MessagesVus();
    ASSERT_FALSE(messages.empty());
    // One box: the check's message first, then the end of the game.
    EXPECT_TRUE(messages.back().StartsWith("Tricheur! Ce bateau n'existe pas\n\n")) << messages.back();
    for (size_t i = 0; i + 1 < messages.size(); ++i) EXPECT_FALSE(messages[i].StartsWith("Tricheur!"));
    const wxString j1 = Joueur1().nom;
    EXPECT_TRUE(FinitPar(j1 + "\n" + j1 + " gagne\n"));
    // The button reads "coulé", the log says "Coulé!" before the answer line.
    EXPECT_TRUE(Journal().Contains(L"Coulé!\n" + Joueur2().nom + L" répond:Coulé!\n"));
}

TEST_F(PartieFenetre, UneReponseEnDoubleNEstPriseQuUneFois) {
    // Each answer arrives twice (a double click, a key repeat), the second
    // after the first was handled: the lie is caught once, and what comes
    // after the end of the game does nothing, not even its log line.
    ASSERT_TRUE(ConstruitFlottille());
    Commande(ID_LANCE);
    int reponses = 0;
    for (int tour = 0; partieEnCours && tour < 1000; ++tour) {
        if (BoutonsActifs()) {
            ++reponses;
            for (int fois = 0; fois < 2; ++fois) {
                wxCommandEvent appui(wxEVT_BUTTON, ID_COULE);
                appui.SetEventObject(f->m_boutonCoule);
                f->m_boutonCoule->GetEventHandler()->ProcessEvent(appui);
            }
        } else {
            ASSERT_NO_FATAL_FAILURE(TireSurLaPremiereCaseInconnue());
        }
    }
    ASSERT_FALSE(partieEnCours);
    MessagesVus();
    const wxString journal = Journal();
    const auto compte = [&journal](const wxString& motif) {
        int n = 0;
        for (size_t p = journal.find(motif); p != wxString::npos; p = journal.find(motif, p + 1)) ++n;
        return n;
    };
    EXPECT_EQ(compte(" gagne\n"), 1) << journal;
    EXPECT_EQ(compte(wxString::FromUTF8("\nCoulé!\n")), reponses);
    EXPECT_EQ(compte(wxString::FromUTF8("répond:Coulé!\n")), reponses);
    const wxString j1 = Joueur1().nom;
    EXPECT_TRUE(FinitPar(j1 + "\n" + j1 + " gagne\n")) << journal.Right(200);
    for (wxButton* bouton : {f->m_boutonEau, f->m_boutonTouche, f->m_boutonCoule}) {
        wxCommandEvent appui(wxEVT_BUTTON, bouton->GetId());
        appui.SetEventObject(bouton);
        bouton->GetEventHandler()->ProcessEvent(appui);
    }
    EXPECT_EQ(Journal(), journal);
}

TEST_F(PartieFenetre, ArreterEntreDeuxPartiesAnnonceLeGagnantSansRapprendre) {
    ASSERT_TRUE(ConstruitFlottille());
    Commande(ID_LANCE);
    Joue(Vraie);
    ASSERT_FALSE(partieEnCours);
    TListePersonnalites& liste = TListePersonnalites::Instance();
    std::vector<int> parties;
    for (int i = 0; i < liste.Taille(); ++i) parties.push_back(liste.Element(i).nbParties);
    const int joueur2 = Joueur2().luiMeme.personnalite.nbParties;
    // "Arrête" from the menu, then Esc in the window: each announces the
    // house's win, neither learns the last game again.
    const wxString fin = wxString::FromUTF8("Partie interrompue par ") + Joueur2().nom + "\nMachine1\nMachine1 gagne\n";
    for (const bool parEchap : {false, true}) {
        SCOPED_TRACE(parEchap ? "Esc" : "Arrete");
        f->m_journal->Clear();
        if (parEchap) {
            wxKeyEvent echap(wxEVT_KEY_DOWN);
            echap.m_keyCode = WXK_ESCAPE;
            echap.SetEventObject(f->m_journal);
            f->m_journal->GetEventHandler()->ProcessEvent(echap);
        } else {
            Commande(ID_ARRETE);
        }
        EXPECT_EQ(Journal(), fin);
        for (int i = 0; i < liste.Taille(); ++i) EXPECT_EQ(liste.Element(i).nbParties, parties[static_cast<size_t>(i)]);
        EXPECT_EQ(Joueur2().luiMeme.personnalite.nbParties, joueur2);
        EXPECT_FALSE(partieEnCours);
    }
}

// While the computer lays out its fleet the window keeps running its events.
TEST_F(PartieFenetre, LaFenetreSurvitAuxEvenementsPendantLePlacement) {
    struct Cas {
        const char* nom;
        std::function<void(MainFrame&)> envoie;
        bool abandon, ferme;
        int reponseEchap = 0;  // to the question Esc asks first
    };
    const auto echap = [](MainFrame& fenetre) {
        auto* touche = new wxKeyEvent(wxEVT_KEY_DOWN);
        touche->m_keyCode = WXK_ESCAPE;
        touche->SetEventObject(fenetre.m_journal);
        wxQueueEvent(fenetre.m_journal->GetEventHandler(), touche);
    };
    const Cas cas[] = {
        {"Esc, given up", echap, true, false, wxID_YES},
        {"Esc, going on", echap, false, false, wxID_NO},
        {"Arrête", [](MainFrame& fenetre) { wxQueueEvent(&fenetre, new wxCommandEvent(wxEVT_MENU, ID_ARRETE)); }, true, false},
        {"a menu command", [](MainFrame& fenetre) { wxQueueEvent(&fenetre, new wxCommandEvent(wxEVT_MENU, ID_PERSONNALITE)); },
         false, false},
        {"Quitter", [](MainFrame& fenetre) { wxQueueEvent(&fenetre, new wxCommandEvent(wxEVT_MENU, ID_QUITTER)); }, true, true},
        {"close box", [](MainFrame& fenetre) { fenetre.CallAfter([&fenetre] { fenetre.Close(); }); }, true, true},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        f = &Principale();
        FenetreTest::SetUp();
        Joueur1().Reinitialise();
        Joueur2().Reinitialise();
        ASSERT_TRUE(ConstruitFlottille());
        TListePersonnalites& liste = TListePersonnalites::Instance();
        const int entree = liste.Indice(Joueur1().nom);
        ASSERT_GE(entree, 0);
        const int parties = liste.Element(entree).nbParties;

        int questions = 0;
        if (k.reponseEchap)
            FixeReponseDialogues([&](wxDialog*) -> int {
                ++questions;
                return k.reponseEchap;
            });
        k.envoie(*f);
        Commande(ID_LANCE);  // yields to the loop while laying out the fleet
        FixeReponseDialogues({});
        EXPECT_EQ(questions, k.reponseEchap ? 1 : 0);
        if (k.ferme) {
            EXPECT_TRUE(AttendsDestruction());
        } else {
            Pompe(20);
            ASSERT_EQ(FenetrePrincipale(), f);
        }
        EXPECT_FALSE(AbandonDemande());
        EXPECT_EQ(liste.Element(entree).nbParties, parties + (k.abandon ? 1 : 0)) << "learned once per ended game";
        if (k.abandon) {
            EXPECT_FALSE(partieEnCours);
            if (!k.ferme) {
                const wxString j1 = Joueur1().nom;
                EXPECT_TRUE(FinitPar(j1 + "\n" + j1 + " gagne\n")) << Journal().Right(200);
                EXPECT_FALSE(Journal().Contains(L"a joué")) << Journal();
                EXPECT_FALSE(Journal().Contains("A vous de jouer"));
                EXPECT_TRUE(BoutonsInactifs());
                EXPECT_FALSE(f->m_vueGrilleConnue->IsEnabled());
            }
        } else {
            EXPECT_TRUE(partieEnCours) << "the game goes on";
            EXPECT_NE(BoutonsActifs(), f->m_vueGrilleConnue->IsEnabled());
            Commande(ID_ARRETE);
        }
        Pompe(10);
    }
}

TEST_F(PartieFenetre, UnePartieFinieContreLaMachineAjouteSaLigneALHistorique) {
    const auto lignes = [] {
        EcrivainHistorique().Attends(10000);
        THistorique h;
        return h.OuvreLecture(EcrivainHistorique().Chemin(), 1000) ? h.Toutes() : std::vector<TPartieJouee>();
    };
    const size_t avant = lignes().size();
    ASSERT_TRUE(ConstruitFlottille());
    Commande(ID_LANCE);
    Joue(Vraie);
    const auto apres = lignes();
    ASSERT_EQ(apres.size(), avant + 1);
    const TPartieJouee& p = apres.back();
    EXPECT_EQ(p.mode, TModePartie::ContreHumain);
    EXPECT_EQ(p.fin, TFinPartie::FlotteCoulee);
    EXPECT_EQ(p.joueur2, Joueur2().luiMeme.personnalite.Nom());
    // The human's fleet as they built it, square by square.
    size_t cases = 0;
    for (const auto& [c, l] : Flottille) {
        const std::string carre{static_cast<char>('a' + c), static_cast<char>('0' + l)};
        EXPECT_NE(p.flotte2.find(carre), std::string::npos) << carre << " in " << p.flotte2;
        ++cases;
    }
    EXPECT_EQ(p.flotte2.size(), 2 * cases + 9) << "ten ships, a space between each";
    EXPECT_EQ(p.gagnant == 2 ? p.touches2 : p.touches1, 20);
}

}  // namespace essais_partie_humain_fenetre
