// Closing the main window: at once when nothing runs, never while machine
// play runs (each request only stops it), once the launch has returned for a
// human game; and never losing unsaved learning without asking.
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include "app/MainFrame.h"
#include "commands/Identifiants.h"
#include "game/ChoixRegles.h"
#include "game/EtatPartie.h"
#include "game/Joueur.h"
#include "game/Partie.h"
#include "personalities/FichierProfils.h"
#include "personalities/ListePersonnalites.h"
#include "tests/gui/Environnement.h"

namespace essais_fenetre_fermeture {

class Fermeture : public FenetreTest {
protected:
    void SetUp() override {
        FenetreTest::SetUp();
        // Start from saved learning, so that only the test's games count.
        MarquePersonnalitesEnregistrees();
    }
    void TearDown() override { FixeReponseDialogues({}); }

    // Queued now, handled during the launch's first yield.
    static void FermeraPendantLeLancement(MainFrame& f, bool parMenu) {
        if (parMenu)
            wxQueueEvent(&f, new wxCommandEvent(wxEVT_MENU, ID_QUITTER));
        else
            f.CallAfter([&f] { f.Close(); });
    }
    static void EchapPendantLeLancement(MainFrame& f) {
        auto* echap = new wxKeyEvent(wxEVT_KEY_DOWN);
        echap->m_keyCode = WXK_ESCAPE;
        echap->SetEventObject(f.m_journal);
        wxQueueEvent(f.m_journal->GetEventHandler(), echap);
    }
    static void Ferme(MainFrame& f, bool parMenu) {
        if (parMenu)
            Commande(ID_QUITTER);
        else
            f.Close();
    }
    static int Victoires() {
        const wxString journal = Journal();
        int n = 0;
        for (size_t p = journal.find(" gagne\n"); p != wxString::npos;
             p = journal.find(" gagne\n", p + 1))
            ++n;
        return n;
    }
};

// The unsaved-learning question, answered with `reponse`; counts the times asked.
std::function<int(wxDialog*)> Repond(int reponse, int& posees) {
    return [reponse, &posees](wxDialog* dialogue) -> int {
        auto* question = dynamic_cast<wxMessageDialogBase*>(dialogue);
        if (!question ||
            question->GetMessage() != wxString::FromUTF8("Enregistrer les personnalités ?"))
            return wxID_CANCEL;
        ++posees;
        EXPECT_EQ(question->GetYesLabel(), "Enregistrer");
        EXPECT_EQ(question->GetNoLabel(), "Ne pas enregistrer");
        EXPECT_EQ(question->GetCancelLabel(), "Annuler");
        return reponse;
    };
}

TEST_F(Fermeture, SansRienEnCoursQuitterEtCaseDeFermetureFermentAussitot) {
    struct Cas {
        const char* quand;
        bool humain, enCours;
    };
    const Cas cas[] = {{"rien ne tourne", true, false},
                       {"partie contre l'homme", true, true},
                       {"entre deux parties machine", false, false}};
    for (const bool parMenu : {true, false}) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(testing::Message() << c.quand << (parMenu ? " (menu)" : " (case)"));
            MainFrame& f = Principale();
            MarquePersonnalitesEnregistrees();
            modeHumain = c.humain;
            partieEnCours = c.enCours;
            int posees = 0;
            FixeReponseDialogues(Repond(wxID_CANCEL, posees));
            Ferme(f, parMenu);
            EXPECT_TRUE(AttendsDestruction());
            EXPECT_EQ(posees, 0) << "nothing to save, nothing asked";
            EXPECT_FALSE(interruption);
            partieEnCours = false;
        }
    }
}

TEST_F(Fermeture, PendantUneSerieLesDemandesArretentSeulementLaSuivanteQuitte) {
    // Both ways, several requests and an Esc in the same yield: the series
    // stops after its first game and the window stays.
    for (const bool parMenu : {true, false}) {
        SCOPED_TRACE(parMenu ? "menu" : "case");
        MainFrame& f = Principale();
        ChoisitRegles(5, TForme::Droite);
        Commande(ID_MODE_SERIE);
        FermeraPendantLeLancement(f, parMenu);
        EchapPendantLeLancement(f);
        FermeraPendantLeLancement(f, !parMenu);
        FermeraPendantLeLancement(f, parMenu);
        int posees = 0;
        FixeReponseDialogues(Repond(wxID_NO, posees));
        Commande(ID_LANCE);
        EXPECT_FALSE(AttendsDestruction(200)) << "no request during the run closes";
        ASSERT_EQ(FenetrePrincipale(), &f);
        EXPECT_FALSE(partieEnCours);
        EXPECT_EQ(Victoires(), 1) << Journal();
        EXPECT_EQ(posees, 0);
        // Play has stopped: the next request closes, after the question.
        Ferme(f, parMenu);
        EXPECT_TRUE(AttendsDestruction());
        EXPECT_EQ(posees, 1);
        ChoisitRegles(10, TForme::Droite);
    }
}

TEST_F(Fermeture, LaQuestionDesPersonnalitesFaitCeQuElleDit) {
    const wxString chemin = Principale().CheminProfils();
    struct Cas {
        const char* nom;
        int reponse;
        bool ferme, enregistre;
    };
    for (const Cas& c : {Cas{"Annuler", wxID_CANCEL, false, false},
                         Cas{"Ne pas enregistrer", wxID_NO, true, false},
                         Cas{"Enregistrer", wxID_YES, true, true}}) {
        SCOPED_TRACE(c.nom);
        MainFrame& f = Principale();
        MarquePersonnalitesEnregistrees();
        ASSERT_FALSE(f.GetTitle().StartsWith("*"));
        // One game learned: one more game in the house's record.
        ChoisitRegles(5, TForme::Droite);
        Commande(ID_MODE_MACHINE);
        Commande(ID_LANCE);
        ChoisitRegles(10, TForme::Droite);
        ASSERT_TRUE(PersonnalitesModifiees());
        const int parties = TListePersonnalites::Instance().Element(0).nbParties;
        const wxULongLong avant = wxFileName::GetSize(chemin);
        int posees = 0;
        FixeReponseDialogues(Repond(c.reponse, posees));
        Commande(ID_QUITTER);
        EXPECT_EQ(posees, 1);
        EXPECT_EQ(AttendsDestruction(c.ferme ? 3000 : 200), c.ferme);
        EXPECT_EQ(PersonnalitesModifiees(), !c.enregistre);
        if (c.enregistre) {
            // The file holds the list as it is now, the new game included.
            ASSERT_TRUE(ChargeProfils(std::string(chemin.fn_str()), L"default.qelmor"));
            EXPECT_EQ(TListePersonnalites::Instance().Element(0).nbParties, parties);
        } else {
            EXPECT_EQ(wxFileName::GetSize(chemin), avant);
        }
        if (!c.ferme) {
            FixeReponseDialogues(Repond(wxID_NO, posees));
            Principale().Close();
            EXPECT_TRUE(AttendsDestruction());
        }
    }
}

TEST_F(Fermeture, PendantLePlacementDUnePartieHumaineOnFermeUneFoisLeLancementRevenu) {
    for (const bool parMenu : {true, false}) {
        SCOPED_TRACE(parMenu ? "menu" : "case");
        MainFrame& f = Principale();
        Commande(ID_MODE_HOMME);
        Commande(ID_LANCE);  // the fleet is to be built
        Joueur2().FlottilleAleatoire();
        // A refused launch inside the running one must not close the window
        // under it: only the outermost launch does.
        bool detruiteEnLancement = false, detruite = false;
        f.Bind(wxEVT_DESTROY, [&f, &detruiteEnLancement, &detruite](wxWindowDestroyEvent& e) {
            if (e.GetEventObject() == &f) {
                detruite = true;
                detruiteEnLancement = LancementEnCours();
            }
            e.Skip();
        });
        FermeraPendantLeLancement(f, parMenu);
        wxQueueEvent(&f, new wxCommandEvent(wxEVT_MENU, ID_LANCE));
        int posees = 0;
        FixeReponseDialogues(Repond(wxID_NO, posees));
        Commande(ID_LANCE);  // lays out the computer's fleet, yielding meanwhile
        EXPECT_TRUE(AttendsDestruction());
        EXPECT_TRUE(detruite);
        EXPECT_FALSE(detruiteEnLancement);
        EXPECT_FALSE(partieEnCours) << "the game ends before the window closes";
        EXPECT_EQ(posees, 1) << "the given-up game was learned";
    }
}

}  // namespace essais_fenetre_fermeture
