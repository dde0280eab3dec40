// Esc, caught by the application before any window sees it.
#include <memory>
#include <utility>

#include <wx/app.h>
#include "personalities/BoiteJoueurs.h"
#include <wx/html/helpctrl.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include "app/MainFrame.h"
#include "commands/APropos.h"
#include "commands/Identifiants.h"
#include "game/ChoixRegles.h"
#include "game/EtatPartie.h"
#include "game/Joueur.h"
#include "i18n/Dictionnaire.h"
#include "personalities/FichePerso.h"
#include "personalities/ListePersonnalites.h"
#include "tests/gui/ClicsPartie.h"
#include "tests/gui/Environnement.h"

namespace essais_fenetre_echap {

// Builds a bare key event. The code is written straight into the public member, and the event has
// no source window until the caller sets one, which matters because the filter's answer depends on
// it.
wxKeyEvent Touche(wxEventType type, int code) {
    wxKeyEvent evenement(type);
    evenement.m_keyCode = code;
    return evenement;
}

TEST_F(FenetreTest, SeuleLaPressionDEchapArreteLaPartie) {
    MainFrame& f = Principale();
    // With machine play selected, Esc stops at once without a question, so the flag and the
    // journal can be read right after the call.
    modeHumain = false;
    struct Cas {
        wxEventType type;
        int code;
        bool arrete;
    };
    // The one case that stops comes last. Key up, char and char hook events carry the same Esc
    // code, so reacting to them too would handle a single press several times.
    const Cas cas[] = {
        {wxEVT_KEY_UP, WXK_ESCAPE, false}, {wxEVT_CHAR, WXK_ESCAPE, false},
        {wxEVT_CHAR_HOOK, WXK_ESCAPE, false}, {wxEVT_KEY_DOWN, 'A', false},
        {wxEVT_KEY_DOWN, WXK_RETURN, false}, {wxEVT_KEY_DOWN, WXK_ESCAPE, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.code);
        f.m_journal->Clear();
        // Both traces are cleared for each case, so that a stop in one case cannot pass for a
        // result of the next.
        interruption = false;
        wxKeyEvent evenement = Touche(c.type, c.code);
        evenement.SetEventObject(f.m_journal);
        // The filter is called directly to read its verdict: Event_Skip lets the event go on to
        // the windows, Event_Processed ends its journey there.
        const int filtre = wxTheApp->FilterEvent(evenement);
        EXPECT_EQ(filtre, c.arrete ? wxEventFilter::Event_Processed : wxEventFilter::Event_Skip);
        EXPECT_EQ(interruption, c.arrete);
        EXPECT_EQ(Journal(), c.arrete ? "Partie interrompue\n" : "");
    }
}

TEST_F(FenetreTest, EchapArriveParLaFileDesEvenements) {
    // The way the toolkit delivers it: through any window's event handler.
    MainFrame& f = Principale();
    modeHumain = false;
    wxKeyEvent evenement = Touche(wxEVT_KEY_DOWN, WXK_ESCAPE);
    evenement.SetEventObject(f.m_journal);
    // ProcessEvent consults the application's filter before the window's own handlers, and returns
    // true when the filter answers Event_Processed.
    EXPECT_TRUE(f.m_journal->GetEventHandler()->ProcessEvent(evenement));
    EXPECT_TRUE(interruption);
    EXPECT_EQ(Journal(), "Partie interrompue\n");
}

// A plain TEST, without the fixture, so it sets the globals it depends on itself. The frame must
// be really gone before the key is sent, hence the wait after Destroy.
TEST(Echap, SansFenetrePrincipaleRienNArrive) {
    // A disclaimer splash may outlive the main window and still get keys.
    Principale().Destroy();
    ASSERT_TRUE(AttendsDestruction());
    modeHumain = false;
    interruption = false;
    wxKeyEvent evenement = Touche(wxEVT_KEY_DOWN, WXK_ESCAPE);
    EXPECT_EQ(wxTheApp->FilterEvent(evenement), wxEventFilter::Event_Skip);
    EXPECT_FALSE(interruption);
    // Leaves a main window in place again for the tests that follow.
    Principale();
}

// What the toolkit sends the frame when one of its menus opens or closes.
void Menu(MainFrame& f, wxEventType type) {
    // The third menu of the bar stands for any menu; what counts is the open or close event
    // reaching the frame.
    wxMenuEvent evenement(type, wxID_ANY, f.GetMenuBar()->GetMenu(2));
    evenement.SetEventObject(&f);
    f.GetEventHandler()->ProcessEvent(evenement);
}

// Returns the filter's verdict on an Esc aimed at the given window, without delivering the key to
// it. EchapDansLaFenetre below goes through the whole event route instead.
int Filtre(wxWindow* cible) {
    wxKeyEvent evenement = Touche(wxEVT_KEY_DOWN, WXK_ESCAPE);
    evenement.SetEventObject(cible);
    return wxTheApp->FilterEvent(evenement);
}

TEST_F(FenetreTest, EchapAvecUnMenuOuvertLeFermeSansRienArreter) {
    MainFrame& f = Principale();
    modeHumain = false;
    Menu(f, wxEVT_MENU_OPEN);
    // The toolkit gets the key and closes its menu with it.
    EXPECT_EQ(Filtre(f.m_journal), wxEventFilter::Event_Skip);
    EXPECT_FALSE(interruption);
    EXPECT_EQ(Journal(), "");
    Menu(f, wxEVT_MENU_CLOSE);
    // Same key and same window as before; only the close event lies between the two calls, so it
    // alone gives Esc back its power to stop.
    EXPECT_EQ(Filtre(f.m_journal), wxEventFilter::Event_Processed);
    EXPECT_TRUE(interruption);
    EXPECT_EQ(Journal(), "Partie interrompue\n");
}

TEST_F(FenetreTest, EchapDansLaFicheEtLAProposArreteCommeDansLaFenetreMaisPasDansLAide) {
    // The card and the About window belong to the game: Esc there stops the
    // play as in the main window. The help window keeps its Esc, which
    // closes it.
    MainFrame& f = Principale();
    Commande(ID_AIDE);
    ASSERT_NE(f.m_aide->GetFrame(), nullptr);
    struct Cas {
        const char* nom;
        wxWindow* fenetre;
        bool arrete;
    };
    const Cas cas[] = {{"help", f.m_aide->GetFrame(), false},
                       {"card", f.Fiche().m_choixJoueur, true},
                       {"card itself", &f.Fiche(), true},
                       {"About", &f.FenetreAPropos(), true}};
    for (const bool humain : {false, true}) {
        for (const Cas& k : cas) {
            SCOPED_TRACE(testing::Message() << k.nom << (humain ? " human" : " machine"));
            f.m_journal->Clear();
            modeHumain = humain;
            interruption = false;
            EXPECT_EQ(Filtre(k.fenetre), k.arrete ? wxEventFilter::Event_Processed : wxEventFilter::Event_Skip);
            if (!k.arrete) {
                EXPECT_FALSE(interruption);
                EXPECT_EQ(Journal(), "");
            } else if (humain) {
                // No game to give up: the computer is declared winner.
                EXPECT_TRUE(Journal().StartsWith(L"Partie interrompue par ")) << Journal();
            } else {
                EXPECT_TRUE(interruption);
                EXPECT_EQ(Journal(), "Partie interrompue\n");
            }
        }
    }
    f.m_aide->GetFrame()->Close(true);
    Pompe(50);
}

TEST_F(FenetreTest, EchapDansLaListeOuverteDeLaFicheLaFermeSansRienArreter) {
    MainFrame& f = Principale();
    FichePerso& fiche = f.Fiche();
    f.OnPersonnalite(*std::make_unique<wxCommandEvent>());
    ASSERT_TRUE(AttendsAffichage(&fiche));
    modeHumain = false;
    interruption = false;
    fiche.m_choixJoueur->SetValue("");
    fiche.m_choixJoueur->Popup();
    ASSERT_TRUE(AttendsQue([&] { return fiche.m_choixJoueur->IsPopupShown(); }));
    // The key reaches the box's field, which hands it to its list.
    EXPECT_EQ(Filtre(fiche.m_choixJoueur), wxEventFilter::Event_Skip);
    EXPECT_FALSE(interruption);
    fiche.m_choixJoueur->Dismiss();
    fiche.Hide();
    Pompe(50);
}

TEST_F(FenetreTest, PendantUneSerieEchapDansUnMenuLaisseJouerPuisArreteDansLaFenetre) {
    MainFrame& f = Principale();
    ChoisitRegles(5, TForme::Droite);
    Commande(ID_MODE_SERIE);
    TListePersonnalites& liste = TListePersonnalites::Instance();
    // The count is kept from earlier games, so progress is measured as a difference from this
    // value.
    const int avant = liste.Element(0).nbParties;
    auto echap = [&f] {
        wxKeyEvent evenement = Touche(wxEVT_KEY_DOWN, WXK_ESCAPE);
        evenement.SetEventObject(f.m_journal);
        f.m_journal->GetEventHandler()->ProcessEvent(evenement);
    };
    // At the series' first yield: a menu opens, Esc closes it, the menu is
    // gone. Once the third game runs, Esc in the window.
    f.CallAfter([&f, echap] {
        Menu(f, wxEVT_MENU_OPEN);
        echap();
        Menu(f, wxEVT_MENU_CLOSE);
    });
    bool envoye = false;
    auto surveille = [&](wxIdleEvent& evenement) {
        evenement.Skip();
        // A difference of 2 means two games are counted and the third is under way. The envoye
        // flag keeps later idle events from sending Esc again.
        if (envoye || liste.Element(0).nbParties - avant < 2) return;
        envoye = true;
        EXPECT_FALSE(interruption) << "the Esc meant for the menu stopped the series";
        echap();
    };
    int questions = 0;
    FixeReponseDialogues([&questions](wxDialog*) {
        ++questions;
        return wxID_NO;
    });
    wxTheApp->Bind(wxEVT_IDLE, surveille);
    Commande(ID_LANCE);
    // The handler refers to local variables, so it must be removed before they go. Unbind finds a
    // functor by its identity, which is why the lambda has a name and the same object is passed
    // both times.
    wxTheApp->Unbind(wxEVT_IDLE, surveille);
    FixeReponseDialogues({});
    EXPECT_EQ(questions, 0) << "a series stops at once";
    EXPECT_TRUE(envoye);
    // The interrupted game is counted too: two finished games and the stopped one make 3.
    EXPECT_TRUE(interruption);
    // Stopped in the third game.
    EXPECT_EQ(liste.Element(0).nbParties - avant, 3);
    // Puts back the size of 10 that other tests expect; 5 was chosen to keep the games short.
    ChoisitRegles(10, TForme::Droite);
}

void EchapDansLaFenetre(MainFrame& f) {
    wxKeyEvent evenement = Touche(wxEVT_KEY_DOWN, WXK_ESCAPE);
    evenement.SetEventObject(f.m_journal);
    f.m_journal->GetEventHandler()->ProcessEvent(evenement);
}

TEST_F(FenetreTest, EchapContreLOrdinateurDemandeAvantDAbandonner) {
    // A game against the computer, or its fleet being built, is given up
    // only when the player says so; Continuer is the default and closing
    // the box goes on too.
    struct Cas {
        const char* quand;
        bool enJeu;
        int reponse;
        TLangue langue;
    };
    const Cas cas[] = {{"construction, Continuer", false, wxID_NO, TLangue::Francais},
                       {"construction, box closed", false, wxID_CANCEL, TLangue::Francais},
                       {"construction, Abandonner", false, wxID_YES, TLangue::Francais},
                       {"game, Continuer", true, wxID_NO, TLangue::Espagnol},
                       {"game, box closed", true, wxID_CANCEL, TLangue::Francais},
                       {"game, Abandonner", true, wxID_YES, TLangue::Anglais}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quand);
        MainFrame& f = Principale();
        // The framework runs SetUp once per test, not per case, so it is called again here, and
        // both players are reset, to start each case from the same state.
        FenetreTest::SetUp();
        Joueur1().Reinitialise();
        Joueur2().Reinitialise();
        // A launch without a fleet leaves the game prepared but not running, which is the
        // construction case. With the fleet already built, the next launch starts the game, so
        // both flags are true.
        if (k.enJeu) ASSERT_TRUE(ConstruitLaFlottille(f));
        else Commande(ID_LANCE);
        if (k.enJeu) Commande(ID_LANCE);
        ASSERT_EQ(partieEnCours, k.enJeu);
        ASSERT_TRUE(partiePreparee);
        // Changed after the launch, just before the question, so the box must take its texts from
        // the language current when it opens.
        TDictionnaire::LangueCourante() = k.langue;
        int questions = 0;
        FixeReponseDialogues([&](wxDialog* dialogue) -> int {
            auto* question = dynamic_cast<wxMessageDialogBase*>(dialogue);
            // Boxes other than message boxes are dismissed and not counted.
            if (!question) return wxID_CANCEL;
            ++questions;
            EXPECT_EQ(question->GetMessage(), wxString(Traduit(L"Abandonner la partie ?")));
            EXPECT_EQ(question->GetYesLabel(), wxString(Traduit(L"Abandonner")));
            EXPECT_EQ(question->GetNoLabel(), wxString(Traduit(L"Continuer")));
            const long style = question->GetMessageDialogStyle();
            // wxYES_NO combines two flags, hence the comparison with the whole mask; a plain test
            // would pass with only one of them. There is no Cancel button, so wxID_CANCEL can only
            // stand for closing the box.
            EXPECT_TRUE((style & wxYES_NO) == wxYES_NO && (style & wxNO_DEFAULT) && !(style & wxCANCEL));
            return k.reponse;
        });
        const wxString journal = Journal();
        EchapDansLaFenetre(f);
        FixeReponseDialogues({});
        EXPECT_EQ(questions, 1);
        if (k.reponse == wxID_YES) {
            EXPECT_FALSE(partieEnCours);
            EXPECT_FALSE(partiePreparee);
            // The player who gives up is Joueur2, the human side, and the last journal line must
            // then name Joueur1 as the winner.
            EXPECT_TRUE(Journal().Contains(Traduit(L"Partie interrompue") + Traduit(L" par ") + Joueur2().nom));
            EXPECT_TRUE(Journal().EndsWith(Joueur1().nom + " " + Traduit(L"gagne") + "\n")) << Journal();
        } else {
            EXPECT_EQ(partieEnCours, k.enJeu) << "the game goes on";
            EXPECT_TRUE(partiePreparee);
            EXPECT_EQ(Journal(), journal) << "nothing said, nothing given up";
        }
        TDictionnaire::LangueCourante() = TLangue::Francais;
        // Continuing leaves a game prepared or running, which is stopped here so that it does not
        // leak into the next case. After Abandonner there is nothing left to stop.
        if (partiePreparee) Commande(ID_ARRETE);
    }
}

TEST_F(FenetreTest, EchapArreteAussitotUnePartieMachine) {
    for (const int mode : {ID_MODE_MACHINE, ID_MODE_SERIE}) {
        SCOPED_TRACE(mode == ID_MODE_SERIE ? "series" : "one game");
        MainFrame& f = Principale();
        FenetreTest::SetUp();
        ChoisitRegles(5, TForme::Droite);
        Commande(mode);
        int questions = 0;
        FixeReponseDialogues([&questions](wxDialog* dialogue) -> int {
            auto* message = dynamic_cast<wxMessageDialogBase*>(dialogue);
            // Only yes/no boxes count as questions; other boxes get OK, so they neither block the
            // run nor spoil the count.
            if (message && (message->GetMessageDialogStyle() & wxYES_NO)) ++questions;
            return wxID_OK;
        });
        // Must be queued before the launch: the launch returns only once play has ended, and Esc
        // has to arrive during it.
        f.CallAfter([&f] { EchapDansLaFenetre(f); });
        Commande(ID_LANCE);
        FixeReponseDialogues({});
        EXPECT_EQ(questions, 0);
        EXPECT_TRUE(interruption);
        EXPECT_FALSE(partieEnCours);
        ChoisitRegles(10, TForme::Droite);
    }
}

}  // namespace essais_fenetre_echap
