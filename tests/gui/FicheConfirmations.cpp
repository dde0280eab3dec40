// Erasing what was learned and deleting a player ask first: the button that
// does it, or Cancel, which changes nothing.
#include <wx/msgdlg.h>

#include "game/PersonnalitesEnJeu.h"
#include "i18n/Dictionnaire.h"
#include "tests/gui/FicheOutils.h"

namespace essais_fiche_confirmations {

class Confirmations : public FicheTest {
protected:
    // The next question answered by `reponse`; what it asked is kept.
    void Repond(int reponse) {
        FixeReponseDialogues([this, reponse](wxDialog* d) -> int {
            auto* question = dynamic_cast<wxMessageDialogBase*>(d);
            if (!question) return wxID_CANCEL;
            questions.push_back(question->GetMessage());
            boutons.push_back(question->GetOKLabel());
            return reponse;
        });
    }
    // A player who has learned something, and the house too.
    void Appris() {
        Liste({L"Machine1", L"Ana", L"Bob"});
        for (TJoueur* j : {&Joueur1(), &Joueur2()}) {
            j->luiMeme.personnalite.nbParties = 108;
            j->luiMeme.personnalite.preference[2][3] = 7;
        }
        SauvePersonnalites();
        MontreFiche();
        Fiche().RemplitListe();
    }
    static int Parties(int i) { return TListePersonnalites::Instance().Element(i).nbParties; }

    std::vector<wxString> questions, boutons;
};

TEST_F(Confirmations, EffacerLaPersonnaliteDemandeDAbord) {
    Appris();
    Repond(wxID_CANCEL);
    Clique(Fiche().m_boutonEfface);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0],
              wxString::FromUTF8("Effacer tout ce qui a été appris sur Machine1 et Ana ?"));
    EXPECT_EQ(boutons[0], "Effacer");
    EXPECT_EQ(Parties(0), 108);
    EXPECT_EQ(Parties(1), 108);
    EXPECT_EQ(Joueur2().luiMeme.personnalite.preference[2][3], 7);

    Repond(wxID_OK);
    Clique(Fiche().m_boutonEfface);
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_EQ(Parties(0), 0);
    EXPECT_EQ(Parties(1), 0);
    EXPECT_EQ(Joueur2().luiMeme.personnalite.preference[2][3], 0);
}

TEST_F(Confirmations, SupprimerLeJoueurDemandeDAbordDansLaLangueDuJeu) {
    Appris();
    TDictionnaire::LangueCourante() = TLangue::Espagnol;
    Choisis(0);  // Ana, the current player
    Repond(wxID_CANCEL);
    Clique(Fiche().m_boutonSupprime);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0],
              wxString::FromUTF8("¿Eliminar al jugador Ana y todo lo aprendido sobre él?"));
    EXPECT_EQ(boutons[0], "Eliminar");
    EXPECT_EQ(Noms(), (std::vector<std::wstring>{L"Machine1", L"Ana", L"Bob"}));
    EXPECT_EQ(Joueur2().nom, L"Ana");

    Repond(wxID_OK);
    Clique(Fiche().m_boutonSupprime);
    EXPECT_EQ(Noms(), (std::vector<std::wstring>{L"Machine1", L"Bob"}));
    EXPECT_EQ(Joueur2().nom, L"Bob");
    // Refused below three entries: nothing to confirm.
    Choisis(0);
    Clique(Fiche().m_boutonSupprime);
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_EQ(Noms(), (std::vector<std::wstring>{L"Machine1", L"Bob"}));
}

}  // namespace essais_fiche_confirmations
