// The records in play: every way they change marks the list as not saved,
// until a load or a save; choosing a player changes nothing to save.
#include <gtest/gtest.h>

#include <functional>

#include "ProfilsOutils.h"
#include "game/Partie.h"
#include "game/PersonnalitesEnJeu.h"
#include "personalities/FichierProfils.h"

namespace essais_personnalites_en_jeu {

// Each test starts with Machine1, Machine2 and Léa at indices 0, 1 and 2, and with the players
// holding records from that list. The tests rely on these indices.
class EnJeu : public ProfilsTest {
protected:
    void SetUp() override {
        ProfilsTest::SetUp();
        TListePersonnalites::Instance().Reinitialise();
        TListePersonnalites::Instance().Ajoute(TPersonnalite(L"Léa"));
        DonneProfilsAuxJoueurs();  // as after a load
    }
};

TEST_F(EnJeu, UnChargementLaisseLaListeEnregistree) {
    // Adding Léa to the list directly leaves no mark once the players have taken their records.
    EXPECT_FALSE(PersonnalitesModifiees());
    EXPECT_EQ(Joueur2().nom, L"Machine2");
}

TEST_F(EnJeu, ChaqueChangementMarqueLaListeJusquALEnregistrement) {
    struct Cas {
        const char* nom;
        std::function<void()> change;
        bool marque;
    };
    // The cases run in this order on one list and build on each other. The last erase marks
    // nothing only because the one before it has already cleared what was learned.
    const Cas cas[] = {
        {"a game learned",
         [] {
             Joueur1().luiMeme.personnalite.Renforce(1, 2, true);
             SauvePersonnalites();
         },
         true},
        {"a player chosen", [] { ChoisitJoueur2(2); }, false},
        {"a name already there", [] { EXPECT_FALSE(AjouteJoueur(L"Léa")); }, false},
        {"a new player", [] { EXPECT_TRUE(AjouteJoueur(L"Bob")); }, true},
        {"a chart cell of a listed side", [] { ModifiePreference(Joueur2(), 0, 4, 1.0f); }, true},
        {"a deleted player", [] { SupprimeJoueur(1); }, true},
        {"an erase", [] { EffacePersonnalites(); }, true},
        {"an erase of nothing learned", [] { EffacePersonnalites(); }, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A mark left from the case before would make the next check meaningless, so the test ends
        // here if there is one.
        ASSERT_FALSE(PersonnalitesModifiees());
        c.change();
        EXPECT_EQ(PersonnalitesModifiees(), c.marque);
        // The save is both checked and needed: it takes the mark away before the next case.
        ASSERT_TRUE(EnregistreProfils(Chemin("profil.qelmor"), L"profil.qelmor"));
        EXPECT_FALSE(PersonnalitesModifiees());
    }
}

TEST_F(EnJeu, UneEditionDUnCoteSansEntreeNeMarqueRien) {
    // With no entry under this name, the edit changes the player's own record but nothing in the
    // list, so there is nothing to save.
    Joueur2().nom = L"Inconnu";
    ModifiePreference(Joueur2(), 1, 1, -1.0f);
    EXPECT_EQ(Joueur2().luiMeme.personnalite.preference[1][1], -1.0f);
    EXPECT_FALSE(PersonnalitesModifiees());
}

TEST_F(EnJeu, UnEnregistrementRateLaisseLaMarque) {
    AjouteJoueur(L"Bob");
    // The mark may go only once the file is written; clearing it on a failed save would lose Bob
    // without a warning.
    EXPECT_FALSE(EnregistreProfils(Chemin("nulle/part.qelmor"), L"part.qelmor"));
    EXPECT_TRUE(PersonnalitesModifiees());
    // Loading gives up what was not saved: the file is what counts then.
    ASSERT_TRUE(EnregistreProfils(Chemin("a.qelmor"), L"a.qelmor"));
    // Marks the list again after the good save, so that the load has an unsaved change to give up.
    AjouteJoueur(L"Zoé");
    ASSERT_TRUE(ChargeProfils(Chemin("a.qelmor"), L"a.qelmor"));
    EXPECT_FALSE(PersonnalitesModifiees());
}

}  // namespace essais_personnalites_en_jeu
