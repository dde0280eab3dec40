// Thousandths of a client area: positions truncate, sizes round half away
// from zero on a single-precision unit.
#include <gtest/gtest.h>

#include "app/PourMille.h"

namespace essais_fenetre_pour_mille {

struct CasPourMille {
    int a, b, largeur, hauteur;
    wxPoint position;
    wxSize taille;
};

const CasPourMille casPourMille[] = {
    {300, 750, 1000, 600, {300, 450}, {300, 450}},
    // 670 x 150 / 1000 = 100.5: the position truncates.
    {10, 670, 700, 150, {7, 100}, {7, 101}},
    // 190 x 0.35 would be 66.5, but 0.35 in single precision is just below it.
    {190, 960, 350, 100, {66, 96}, {66, 96}},
    // An exact half: the position truncates to 0, the size rounds away to 1.
    {140, 1, 250, 500, {35, 0}, {35, 1}},
    // 1015 per thousand reaches past the edge.
    {1015, 1000, 733, 471, {743, 471}, {744, 471}},
    {0, 0, 750, 470, {0, 0}, {0, 0}},
    {1000, 1000, 0, 0, {0, 0}, {0, 0}},
};

TEST(PourMille, PositionsTronquentTaillesArrondissent) {
    for (const CasPourMille& c : casPourMille) {
        SCOPED_TRACE(testing::Message() << c.a << "," << c.b << " of " << c.largeur << "x"
                                        << c.hauteur);
        EXPECT_EQ(PositionPourMille(c.a, c.b, c.largeur, c.hauteur), c.position);
        EXPECT_EQ(TaillePourMille(c.a, c.b, c.largeur, c.hauteur), c.taille);
    }
}

TEST(PourMille, RectangleParDefautFixe) {
    EXPECT_EQ(RectangleParDefaut(), wxRect(250, 50, 750, 470));
}

}  // namespace essais_fenetre_pour_mille
