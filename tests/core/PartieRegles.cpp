// The rule boxes between games: the size empties the four grids and tells
// their views, the shape leaves a fleet being built where it is.
#include <gtest/gtest.h>

#include "PartieEtat.h"
#include "model/VueGrille.h"

namespace essais_partie_regles {

// Hangs a counting view on each of the four grids, changes the size three times through
// ChoisitTaille, and checks the size globals, the fleet composition, the emptied squares and the
// calls that reached the views. ChoisitForme is then tried against a grid that already holds a
// ship square, which must survive it.
class VueCompteuse : public TVueGrille {
public:
    void ReprendCote() override { ++reprises; }
    void FixeActif(bool) override {}
    void FixeVisible(bool) override {}
    void Rafraichit() override {}
    int reprises = 0;
};

class PartieRegles : public TPartieTest {
protected:
    TEtatSauve etat_;
};

TEST_F(PartieRegles, LaTailleVautPourLesQuatreGrillesEtLaComposition) {
    struct Cas {
        int taille;
        std::array<int32_t, 4> composition;
    };
    // The entries run from one-square ships up: 5 squares expect two of one, one of two, one of
    // three and none of four. Sizes 12 and 10 share one composition.
    const Cas cas[] = {{5, {2, 1, 1, 0}}, {12, {4, 3, 2, 1}}, {10, {4, 3, 2, 1}}};
    VueCompteuse vues[4];
    TGrille* grilles[] = {&Joueur1().luiMeme.grille, &Joueur1().adversaire.grille,
                          &Joueur2().luiMeme.grille, &Joueur2().adversaire.grille};
    for (int i = 0; i < 4; ++i) grilles[i]->vue = &vues[i];
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.taille);
        // Marked again in each round, because the previous size change has already emptied the
        // square.
        for (TGrille* g : grilles) g->Case(0, 0).etat = CaseEau;  // the last game's
        ChoisitTaille(c.taille);
        EXPECT_EQ(TailleGrille, c.taille);
        EXPECT_EQ(LargeurGrille, c.taille);
        EXPECT_EQ(HauteurGrille, c.taille);
        EXPECT_EQ(CompositionAttendue, c.composition);
        for (TGrille* g : grilles) EXPECT_EQ(g->Case(0, 0).etat, CaseVide);
    }
    // One ReprendCote for each size: fewer means a view was not told, more that it was told twice.
    for (const VueCompteuse& v : vues) EXPECT_EQ(v.reprises, 3);
}

TEST_F(PartieRegles, LaFormeNeToucheNiALaTailleNiAuxGrilles) {
    Joueur2().luiMeme.grille.Case(3, 4).etat = CaseBateau;  // a fleet being built
    for (int forme : {1, 2, 0}) {
        ChoisitForme(static_cast<TForme>(forme));
        EXPECT_EQ(Numero(FormeBateaux), forme);
        EXPECT_EQ(LargeurGrille, 10);
        EXPECT_EQ(Joueur2().luiMeme.grille.Case(3, 4).etat, CaseBateau);
    }
}

}  // namespace essais_partie_regles
