// Where the card stands: at the main window's left, the two never crossing
// where the screen has room for both.
#include "personalities/PlaceFiche.h"

namespace essais_place_fiche {

TEST(PlaceFiche, ALaGaucheDeLaFenetreSansLaCouvrirQuandLEcranLePermet) {
    const TRectangle ecran{0, 0, 1280, 1024};
    const struct {
        const char* nom;
        TRectangle principale;
        int largeur;
        int xFiche, xPrincipale;
    } cas[] = {
        {"the default place: the main window steps right", {250, 50, 750, 470}, 440, 0, 440},
        {"room at its left already", {500, 50, 750, 470}, 440, 60, 500},
        {"just room", {440, 80, 750, 470}, 440, 0, 440},
        {"a narrow card", {250, 50, 750, 470}, 200, 50, 250},
        {"a wide main window: both fill the screen", {100, 50, 840, 470}, 440, 0, 440},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const TPlaceFiche p = PlaceFiche(c.principale, c.largeur, ecran);
        EXPECT_EQ(p.fiche.x, c.xFiche);
        EXPECT_EQ(p.principale.x, c.xPrincipale);
        EXPECT_EQ(p.fiche.largeur, c.largeur);
        EXPECT_EQ(p.fiche.y, c.principale.y);
        EXPECT_EQ(p.fiche.hauteur, c.principale.hauteur);
        EXPECT_EQ(p.principale.y, c.principale.y);
        EXPECT_FALSE(p.fiche.Coupe(p.principale));
        EXPECT_LE(p.principale.x + p.principale.largeur, ecran.largeur);
    }
    // A screen too small for both: the card at its edge, over the window.
    const TPlaceFiche petit = PlaceFiche({100, 0, 750, 470}, 440, {0, 0, 1024, 768});
    EXPECT_EQ(petit.fiche.x, 0);
    EXPECT_EQ(petit.principale.x, 100);
}

}  // namespace essais_place_fiche
