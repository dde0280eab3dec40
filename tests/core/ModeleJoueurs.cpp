// The two sides of the game, the game-state flags and the coin toss.
#include <gtest/gtest.h>

#include <memory>

#include "game/EtatPartie.h"
#include "game/Joueur.h"
#include "model/Case.h"
#include "model/Dimensions.h"
#include "model/Hasard.h"

namespace essais_modele_joueurs {

// Checks the two global sides, the game flags as loaded, the resets of a side and the coin toss.
// The plain tests read process-wide objects, so the flag test holds only while no earlier test in
// the same run leaves a flag changed. The ModeleCamp fixture builds a side of its own instead:
// EnPleinePartie fills it as in mid-game, then OublieCiblage or Reinitialise runs and the test
// compares what went with what stayed.
TEST(ModeleJoueurs, LesDeuxCampsPortentLeursNomsDeDepart) {
    EXPECT_EQ(Joueur1().nom, L"Machine1");
    EXPECT_EQ(Joueur2().nom, L"Machine2");
    EXPECT_NE(&Joueur1(), &Joueur2());
    EXPECT_EQ(&Joueur1(), &Joueur1()) << "one side for the whole run";
}

TEST(ModeleJoueurs, AutreDonneLeCampAdverse) {
    EXPECT_EQ(&Autre(Joueur1()), &Joueur2());
    EXPECT_EQ(&Autre(Joueur2()), &Joueur1());
}

TEST(ModeleJoueurs, DrapeauxDePartieAuChargement) {
    EXPECT_TRUE(modeHumain);
    EXPECT_TRUE(modeSerie);
    EXPECT_FALSE(partieEnCours);
    EXPECT_FALSE(partiePreparee);
    EXPECT_FALSE(interruption);
    EXPECT_TRUE(tourJoueur1);
}

// A side of its own on a 10-square grid, with targeting memory and ships.
class ModeleCamp : public ::testing::Test {
protected:
    // The initialiser list saves the process-wide sizes before the body overwrites them. The side
    // comes last because its grids must be built at 10 by 10.
    ModeleCamp() : largeur_(LargeurGrille), hauteur_(HauteurGrille) {
        LargeurGrille = HauteurGrille = 10;
        camp_ = std::make_unique<TJoueur>(L"Jean");
    }
    ~ModeleCamp() override {
        LargeurGrille = largeur_;
        HauteurGrille = hauteur_;
    }
    // Puts a mark on everything a reset may clear, plus two personality counts, 7 and 3, that must
    // survive. AjoutePartie also turns square (1, 1) into CaseBateau, which the tests read back.
    void EnPleinePartie() {
        TJoueur& j = *camp_;
        TBateau b(&j.luiMeme.grille);
        b.AjoutePartie(&j.luiMeme.grille.Case(1, 1));
        j.luiMeme.bateaux.push_back(b);
        j.adversaire.grille.Case(3, 3).etat = CaseTouchee;
        j.adversaire.grille.Case(4, 4).etat = CaseEau;
        // Candidates are addresses of squares in this side's own picture, not copies of them.
        j.candidats.push_back(&j.adversaire.grille.Case(3, 4));
        j.coules.push_back(TBateau(&j.adversaire.grille));
        j.enChasse = true;
        j.luiMeme.personnalite.nbParties = 7;
        j.adversaire.personnalite.nbGagnees = 3;
    }

private:
    int32_t largeur_, hauteur_;

protected:
    std::unique_ptr<TJoueur> camp_;
};

TEST_F(ModeleCamp, UnCampNeufNeSaitRien) {
    const TJoueur& j = *camp_;
    EXPECT_EQ(j.nom, L"Jean");
    EXPECT_EQ(j.luiMeme.nom, L"Lui même");
    EXPECT_EQ(j.adversaire.nom, L"adversaire");
    EXPECT_TRUE(j.luiMeme.bateaux.empty());
    EXPECT_TRUE(j.adversaire.bateaux.empty());
    EXPECT_TRUE(j.candidats.empty());
    EXPECT_TRUE(j.coules.empty());
    EXPECT_FALSE(j.enChasse);
    EXPECT_EQ(j.tirEnAttente.etat, 0);
    EXPECT_EQ(j.tirEnAttente.colonne, 0);
    EXPECT_EQ(j.tirEnAttente.ligne, 0);
    EXPECT_EQ(j.tirEnAttente.grille, nullptr);
    for (int c = 0; c < 10; ++c)
        for (int l = 0; l < 10; ++l) {
            EXPECT_EQ(j.luiMeme.grille.Case(c, l).etat, CaseVide);
            EXPECT_EQ(j.adversaire.grille.Case(c, l).etat, CaseVide);
        }
}

TEST_F(ModeleCamp, OublieCiblageGardeLesGrilles) {
    EnPleinePartie();
    TJoueur& j = *camp_;
    j.OublieCiblage();
    EXPECT_TRUE(j.candidats.empty());
    EXPECT_TRUE(j.coules.empty());
    EXPECT_FALSE(j.enChasse);
    EXPECT_EQ(j.luiMeme.bateaux.size(), 1u);
    EXPECT_EQ(j.luiMeme.grille.Case(1, 1).etat, CaseBateau);
    EXPECT_EQ(j.adversaire.grille.Case(3, 3).etat, CaseTouchee);
}

// Unlike OublieCiblage, this reset also empties the fleets and returns marked squares to CaseVide.
TEST_F(ModeleCamp, ReinitialiseVideLesDeuxFlottesMaisGardeLesPersonnalites) {
    EnPleinePartie();
    TJoueur& j = *camp_;
    j.Reinitialise();
    EXPECT_TRUE(j.luiMeme.bateaux.empty());
    EXPECT_TRUE(j.adversaire.bateaux.empty());
    EXPECT_TRUE(j.candidats.empty());
    EXPECT_TRUE(j.coules.empty());
    EXPECT_FALSE(j.enChasse);
    EXPECT_EQ(j.luiMeme.grille.Case(1, 1).etat, CaseVide);
    EXPECT_EQ(j.adversaire.grille.Case(3, 3).etat, CaseVide);
    EXPECT_EQ(j.adversaire.grille.Case(4, 4).etat, CaseVide);
    EXPECT_EQ(j.nom, L"Jean");
    EXPECT_EQ(j.luiMeme.personnalite.nbParties, 7);
    EXPECT_EQ(j.adversaire.personnalite.nbGagnees, 3);
}

TEST(ModeleJoueurs, PileOuFaceTombeAPeuPresUneFoisSurDeux) {
    for (unsigned graine : {1u, 77u, 20201u}) {
        SCOPED_TRACE(graine);
        // Seeding before each run makes the count repeatable, so a failure can be reproduced from
        // the traced seed.
        FixeGraine(graine);
        int piles = 0;
        const int tirages = 10000;
        for (int i = 0; i < tirages; ++i) piles += PileOuFace() ? 1 : 0;
        // A fair coin gives about 5000 heads in 10000 tosses with a standard deviation of 50, so
        // these bounds lie ten deviations away.
        EXPECT_GT(piles, 4500);
        EXPECT_LT(piles, 5500);
    }
}

}  // namespace essais_modele_joueurs
