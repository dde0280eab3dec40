// Every command of the table reaches its handler, from the menu as from the
// toolbar, and a tool click runs it once.
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/image.h>
#include <wx/radiobox.h>
#include <wx/splash.h>
#include <wx/textctrl.h>

#include "app/MainFrame.h"
#include "commands/APropos.h"
#include "commands/Identifiants.h"
#include "game/EtatPartie.h"
#include "game/Joueur.h"
#include "game/Partie.h"
#include "i18n/Dictionnaire.h"
#include "personalities/FichePerso.h"
#include "tests/gui/Environnement.h"

namespace essais_fenetre_commandes {

// Sends hand-built menu, button and radio box events to the main window and reads the effect of
// each: game flags, language, windows shown, log lines, dialogs opened. The helpers process events
// synchronously, so most checks follow directly, and only posted events and destructions need the
// loop to run. The Commandes fixture adds its own dialog answer to the state FenetreTest::SetUp
// restores.
int ComptePresentations() {
    int n = 0;
    for (wxWindow* w : wxTopLevelWindows)
        if (dynamic_cast<wxSplashScreen*>(w) && !w->IsBeingDeleted()) ++n;
    return n;
}

// The event starts at the source's own handler and, being a command event, climbs to the parents
// until one takes it. The text travels as the event's string.
void EnvoieBouton(wxWindow* source, int id, const wxString& texte = wxString()) {
    wxCommandEvent evenement(wxEVT_BUTTON, id);
    evenement.SetEventObject(source);
    evenement.SetString(texte);
    source->GetEventHandler()->ProcessEvent(evenement);
}

// SetSelection alone sends no event, so the control is changed first and the event a user's click
// would cause is then sent with the same index.
void EnvoieChoix(wxRadioBox* choix, int selection) {
    choix->SetSelection(selection);
    wxCommandEvent evenement(wxEVT_RADIOBOX, choix->GetId());
    evenement.SetEventObject(choix);
    evenement.SetInt(selection);
    choix->GetEventHandler()->ProcessEvent(evenement);
}

class Commandes : public FenetreTest {
protected:
    std::vector<wxString> dialogues;
    void SetUp() override {
        // Must come first: the base SetUp ends by clearing the dialog answer, which would undo the
        // one set below.
        FenetreTest::SetUp();
        // This answer runs before the hook's default branch, so every modal dialog, message boxes
        // included, is noted here by class name and cancelled.
        FixeReponseDialogues([this](wxDialog* d) {
            dialogues.push_back(d->GetClassInfo()->GetClassName());
            return int(wxID_CANCEL);
        });
    }
};

TEST_F(Commandes, ModesLanguesEtFenetres) {
    MainFrame& f = Principale();
    struct Cas {
        int id;
        std::function<bool()> effet;
    };
    // The order matters. SetUp leaves both mode flags true, so each mode row has something to
    // change; ID_PERSONNALITE comes twice because it shows the card, then hides it; ID_QUALITES
    // follows ID_FRANCAIS because its expected words are French.
    const Cas cas[] = {
        {ID_MODE_MACHINE, [] { return !modeHumain && !modeSerie; }},
        {ID_MODE_SERIE, [] { return !modeHumain && modeSerie; }},
        {ID_MODE_HOMME, [] { return modeHumain && !modeSerie; }},
        {ID_ENGLISH, [&f] { return TDictionnaire::LangueCourante() == TLangue::Anglais && f.m_majLibelles; }},
        {ID_ESPAGNOL, [&f] { return TDictionnaire::LangueCourante() == TLangue::Espagnol && f.m_majLibelles; }},
        {ID_FRANCAIS, [&f] { return TDictionnaire::LangueCourante() == TLangue::Francais && f.m_majLibelles; }},
        {ID_APROPOS, [&f] { return f.FenetreAPropos().IsShown(); }},
        {ID_PERSONNALITE, [&f] { return f.Fiche().IsShown(); }},
        {ID_PERSONNALITE, [&f] { return !f.Fiche().IsShown(); }},
        {ID_QUALITES,
         [] { return Journal().Contains("jeu compact=") && Journal().Contains("jeu marginal="); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.id);
        // Cleared each time, so a language row can find it true only if its own command asked for
        // the relabelling. It is read before the loop can repaint and clear it again.
        f.m_majLibelles = false;
        Commande(c.id);
        EXPECT_TRUE(c.effet());
    }
}

TEST_F(Commandes, FichiersOuvrentLeursDialoguesEtEnregistrerEcrit) {
    MainFrame& f = Principale();
    Commande(ID_OUVRIR);
    Commande(ID_ENREGISTRER_SOUS);
    EXPECT_EQ(dialogues, (std::vector<wxString>{"wxFileDialog", "wxFileDialog"}));
    // Removed first, so that the file found below can only come from this save.
    wxRemoveFile(f.CheminProfils());
    Commande(ID_ENREGISTRER);
    EXPECT_TRUE(wxFileExists(f.CheminProfils()));
}

TEST_F(Commandes, ArreteHorsModeHumainInterrompt) {
    modeHumain = false;
    Commande(ID_ARRETE);
    // SetUp had set this flag to false, so the command is what raised it.
    EXPECT_TRUE(interruption);
    EXPECT_EQ(Journal(), "Partie interrompue\n");
}

TEST_F(Commandes, AideOuvreLaFenetreDAide) {
    MainFrame& f = Principale();
    Commande(ID_AIDE);
    ASSERT_NE(f.m_aide, nullptr);
    EXPECT_NE(f.m_aide->GetFrame(), nullptr);
    EXPECT_TRUE(MessagesVus().empty());
}

TEST_F(Commandes, AvertissementMontreLImageDeLaLangue) {
    MainFrame& f = Principale();
    const wxString dossier = DossierDonnees() + "/images";
    wxFileName::Mkdir(dossier, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    // The game's own French picture (beside the program, where the tests
    // run), alone: the command registers what it needs to read it.
    ASSERT_TRUE(wxCopyFile(wxGetCwd() + "/DisclaimimageFra.png", dossier + "/DisclaimimageFra.png"));
    f.m_repertoireRessources = dossier;

    struct Cas {
        int langue;
        int presentations;
    };
    // Only the French picture exists: in Spanish nothing shows.
    for (const Cas c : {Cas{2, 0}, Cas{0, 1}}) {
        SCOPED_TRACE(c.langue);
        // Only the difference counts, so a picture already on screen does no harm: with none
        // before, Spanish gives 0 - 0 = 0 and French 1 - 0 = 1.
        const int avant = ComptePresentations();
        TDictionnaire::LangueCourante() = static_cast<TLangue>(c.langue);
        Commande(ID_AVERTISSEMENT);
        EXPECT_EQ(ComptePresentations() - avant, c.presentations);
    }
    EXPECT_TRUE(MessagesVus().empty());
    // Destroy() only schedules a top-level window for deletion, so the list being walked keeps its
    // entries; the loop run below deletes them.
    for (wxWindow* w : wxTopLevelWindows)
        if (dynamic_cast<wxSplashScreen*>(w)) w->Destroy();
    Pompe(20);
}

TEST_F(Commandes, AvertissementDansLaCedeDUnePartieNeCedePasDeNouveau) {
    // Arriving while a running game has yielded, the command must not yield
    // again inside that yield.
    MainFrame& f = Principale();
    f.m_repertoireRessources = DossierDonnees() + "/absent";
    wxCommandEvent evenement(wxEVT_MENU, ID_AVERTISSEMENT);
    // Posting queues a copy that waits for the loop, so the command is handled inside the yield
    // made by Cede() and not here.
    wxPostEvent(&f, evenement);
    f.Cede();
    Pompe(20);
    EXPECT_TRUE(MessagesVus().empty());
}

TEST_F(Commandes, BoutonsDeReponseEcriventLeurLigneDAbord) {
    MainFrame& f = Principale();
    struct Cas {
        wxButton* bouton;
        const char* ligne;
    };
    for (const Cas c : {Cas{f.m_boutonEau, "A l'eau!\n"}, Cas{f.m_boutonTouche, "Touché!\n"},
                        Cas{f.m_boutonCoule, "Coulé!\n"}}) {
        SCOPED_TRACE(c.ligne);
        // The computer's shot waits for its answer.
        Joueur1().Reinitialise();
        Joueur2().Reinitialise();
        partieEnCours = true;
        TourMachine();
        // Without a shot awaiting its answer the buttons would have nothing to answer, and the
        // checks below would mean nothing.
        ASSERT_TRUE(ReponseAttendue());
        // The machine's turn may have written to the log; emptied, it must start with the button's
        // own line.
        f.m_journal->Clear();
        EnvoieBouton(c.bouton, c.bouton->GetId());
        // Only the start is compared, as the game may write more after the answer.
        EXPECT_TRUE(Journal().StartsWith(wxString::FromUTF8(c.ligne))) << Journal();
        // A second answer to the same shot, or one after the game: nothing.
        const wxString apres = Journal();
        const bool enCours = partieEnCours;
        EnvoieBouton(c.bouton, c.bouton->GetId());
        EXPECT_EQ(Journal(), apres);
        EXPECT_EQ(partieEnCours, enCours);
        partieEnCours = false;
        EnvoieBouton(c.bouton, c.bouton->GetId());
        EXPECT_EQ(Journal(), apres);
    }
    partiePreparee = false;
    MessagesVus();
}

// From the straight ships and 10 squares of SetUp, index 1 gives the twisted shape and index 2
// gives 12 squares. The next SetUp sees the changed rules and puts them back.
TEST_F(Commandes, ChoixDesReglesEcriventAuJournal) {
    MainFrame& f = Principale();
    EnvoieChoix(f.m_choixForme, 1);
    EnvoieChoix(f.m_choixGrille, 2);
    EXPECT_EQ(Journal(), "Nouvelle forme des bateaux:tordue\nNouvelle grille : 12\n");
}

// The text decides, not the identifier: "Fermeture" hides the window with all three identifiers,
// while "Fermer", "fermeture" and an empty text leave it shown, so the match is exact and
// case-sensitive.
TEST_F(Commandes, NoticeDeFermetureCacheAPropos) {
    MainFrame& f = Principale();
    struct Cas {
        int id;
        const char* texte;
        bool resteVisible;
    };
    // 424242 has no entry of its own: the catch-all entry takes it.
    for (const Cas c : {Cas{0, "Fermer", true}, Cas{424242, "", true}, Cas{0, "fermeture", true},
                        Cas{424242, "Fermeture", false}, Cas{ID_FERMER_APROPOS, "Fermeture", false},
                        Cas{0, "Fermeture", false}}) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.texte);
        // Shown again for each case, since an earlier one may have hidden it.
        f.FenetreAPropos().Show();
        wxCommandEvent evenement(wxEVT_BUTTON, c.id);
        evenement.SetString(c.texte);
        f.GetEventHandler()->ProcessEvent(evenement);
        EXPECT_EQ(f.FenetreAPropos().IsShown(), c.resteVisible);
    }
    // Already hidden: nothing changes.
    wxCommandEvent evenement(wxEVT_BUTTON, 0);
    evenement.SetString("Fermeture");
    f.GetEventHandler()->ProcessEvent(evenement);
    EXPECT_FALSE(f.FenetreAPropos().IsShown());
}

// The card's command is a toggle, so a tool click that ran it twice would leave the card hidden.
// The exact log text at the end likewise leaves room for one line only.
TEST_F(Commandes, OutilEtArticleLancentLeMemeGestionnaireUneFois) {
    MainFrame& f = Principale();
    ClicOutil(ID_PERSONNALITE);
    EXPECT_TRUE(f.Fiche().IsShown());
    Commande(ID_PERSONNALITE);
    EXPECT_FALSE(f.Fiche().IsShown());
    ClicOutil(ID_ENGLISH);
    EXPECT_EQ(TDictionnaire::LangueCourante(), TLangue::Anglais);
    modeHumain = false;
    ClicOutil(ID_ARRETE);
    EXPECT_EQ(Journal(), "game cancelled\n");
}

// SetUp left no game running, so the window closes at once. The next test that calls Principale()
// gets a new one.
TEST_F(Commandes, QuitterSansPartieFermeLaFenetre) {
    Commande(ID_QUITTER);
    EXPECT_TRUE(AttendsDestruction());
}

}  // namespace essais_fenetre_commandes
