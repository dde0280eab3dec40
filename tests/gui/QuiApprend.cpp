// Machine play while a human player is chosen: the player is asked whose
// record learns (the status line's words on it are the core's tests').
#include <wx/msgdlg.h>

#include "game/EtatPartie.h"
#include "model/Hasard.h"
#include "tests/gui/FicheOutils.h"

namespace essais_qui_apprend {

// Runs machine games with different player lists and checks which record gains a game. Each run
// installs a player list, sets an answerer for dialogs, launches, waits for the play to end, then
// compares the second side's name and the game counts with the expected ones. The answerer must be
// in place before the launch, since the question comes up during it.
class QuiApprend : public FicheTest {
protected:
    void TearDown() override {
        // The answerer captures locals of the test by reference, so it is dropped before anything
        // else here can open a dialog.
        FixeReponseDialogues({});
        Commande(ID_MODE_HOMME);
        FicheTest::TearDown();
    }
    // The records' game counts, by name.
    static int Parties(const std::wstring& nom) {
        TListePersonnalites& liste = TListePersonnalites::Instance();
        const int i = liste.Indice(nom);
        // An absent name gives -1, so it cannot pass for a record with 0 games.
        return i < 0 ? -1 : liste.Element(i).nbParties;
    }
};

TEST_F(QuiApprend, UnePartieMachineDemandeSousQuelNomElleApprend) {
    const struct {
        const char* nom;
        int reponse;
        const wchar_t* joueur2;   // who plays as the second side
        int partiesBob, partiesMachine2;
    } cas[] = {
        {"under the house's name", wxID_YES, L"Machine2", 0, 1},
        {"under the chosen player's", wxID_NO, L"Bob", 1, 0},
        {"not at all", wxID_CANCEL, L"Bob", 0, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // The expected counts are absolute, so every case needs fresh records: Bob's 1 from the
        // second case must be 0 again for the third.
        Liste({L"Machine1", L"Bob", L"Machine2"});
        Commande(ID_MODE_MACHINE);
        std::vector<wxString> questions;
        FixeReponseDialogues([&](wxDialog* d) -> int {
            auto* boite = dynamic_cast<wxMessageDialogBase*>(d);
            if (!boite) return wxID_CANCEL;
            if (boite->GetMessageDialogStyle() & wxYES_NO) {
                questions.push_back(boite->GetMessage());
                return c.reponse;
            }
            return wxID_OK;
        });
        FixeGraine(35);
        Commande(ID_LANCE);
        ASSERT_TRUE(AttendsQue([] { return !partieEnCours; }, 20000));
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_TRUE(questions[0].Contains("Bob") && questions[0].Contains("Machine2")) << questions[0];
        EXPECT_EQ(Joueur2().nom, c.joueur2);
        EXPECT_EQ(Parties(L"Bob"), c.partiesBob);
        EXPECT_EQ(Parties(L"Machine2"), c.partiesMachine2);
    }
    // The house's own player is never asked.
    Liste({L"Machine1", L"Machine2"});
    int questions = 0;
    FixeReponseDialogues([&](wxDialog* d) -> int {
        auto* boite = dynamic_cast<wxMessageDialogBase*>(d);
        // A dialog that is not a message box adds 0, a yes/no question adds 1.
        questions += boite && (boite->GetMessageDialogStyle() & wxYES_NO);
        return wxID_OK;
    });
    Commande(ID_LANCE);
    ASSERT_TRUE(AttendsQue([] { return !partieEnCours; }, 20000));
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(Parties(L"Machine2"), 1);
}

}  // namespace essais_qui_apprend
