// The personality chart: colours relative to the table's own spread, and
// the hand edits of a cell by clicking.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "game/Joueur.h"
#include "personalities/ListePersonnalites.h"
#include "tests/gui/VuesRendu.h"

namespace essais_vues_graphe {

// Checks that a chart cell's colour tells where its value stands between the lowest and highest of
// the table, not how big it is. The tests write preferences straight into a record, draw the view
// with Rendu and compare one pixel per cell with the palette below. The view holds a pointer to
// the record, so a change shows in the next Rendu without a new view.
const wxColour Gris(128, 128, 128), Argent(192, 192, 192), Creme(255, 251, 240),
    Jaune(255, 255, 0), Vert(0, 255, 0), Rouge(255, 0, 0);

// A point of chart cell (c, m) on a view of `taille` pixels where its
// colour shows: across its middle, above the value written in its centre.
wxPoint CentreCellule(int c, int m, int taille) {
    // The board is 10000 units wide: a margin of 200, five cells of 1920, a margin again. Cell (3,
    // 1) at 250 pixels gives (166, 68), while its middle is (166, 84).
    return wxPoint(PixelPlateau(200 + (c + 0.5) * 1920, taille),
                   PixelPlateau(200 + (m + 0.12) * 1920, taille));
}

wxColour Cellule(const wxImage& image, int c, int m) {
    const wxPoint p = CentreCellule(c, m, image.GetWidth());
    return Pixel(image, p.x, p.y);
}

// Every cell grey except the listed ones.
void AttendCouleurs(const wxImage& image, std::initializer_list<std::pair<wxPoint, wxColour>> autres) {
    for (int c = 0; c < 5; ++c)
        for (int m = 0; m < 5; ++m) {
            // The points in `autres` are cell indices, x for c and y for m, not pixels.
            wxColour attendu = Gris;
            for (const auto& a : autres)
                if (a.first == wxPoint(c, m)) attendu = a.second;
            EXPECT_EQ(Cellule(image, c, m), attendu) << "cell " << c << "," << m;
        }
}

TEST(Graphe, LesNiveauxOntLeursCouleurs) {
    const wxColour attendu[6] = {Gris, Argent, Creme, Jaune, Vert, Rouge};
    for (int n = 0; n < 6; ++n) EXPECT_EQ(Tgraphique::CouleurNiveau(n), attendu[n]) << n;
}

TEST(Graphe, LesCouleursSuiventLaTable) {
    TCadreVue cadre;
    TPersonnalite p(L"essai");
    Tgraphique* vue = cadre.Graphe(&p, 250, 250);
    vue->ConfigureGraphe(false, true);

    {
        SCOPED_TRACE("fresh record");
        AttendCouleurs(Rendu(*vue), {});
    }
    {
        SCOPED_TRACE("one cell at 1");
        // A lone 1 is the table's maximum, hence red; the same 1 is silver below, where the values
        // reach 4.
        p.preference[3][1] = 1;
        AttendCouleurs(Rendu(*vue), {{wxPoint(3, 1), Rouge}});
    }
    for (int ligne : {0, 2, 4}) {
        SCOPED_TRACE(testing::Message() << "0 to 4 along row " << ligne);
        // Without this the row of the previous pass would still be coloured.
        p.Efface();
        for (int c = 0; c < 5; ++c) p.preference[c][ligne] = static_cast<float>(c);
        // 0, 1.22, 2.44, 3.66, 4.88 plus one half, truncated.
        AttendCouleurs(Rendu(*vue), {{wxPoint(1, ligne), Argent},
                                     {wxPoint(2, ligne), Creme},
                                     {wxPoint(3, ligne), Vert},
                                     {wxPoint(4, ligne), Rouge}});
    }
}

TEST(Graphe, UneTableIllisibleNeFaitPasTomberLeGraphe) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float max = std::numeric_limits<float>::max();
    for (float bizarre : {nan, inf, -inf, max, -max}) {
        SCOPED_TRACE(bizarre);
        TPersonnalite p(L"essai");
        p.preference[2][2] = bizarre;
        p.preference[0][4] = 3;
        for (int c = 0; c < 5; ++c)
            for (int m = 0; m < 5; ++m) {
                // The level picks one of six colours, so even NaN or an infinity must land in 0 to
                // 5.
                const int n = Tgraphique::NiveauCellule(p, c, m);
                EXPECT_GE(n, 0);
                EXPECT_LE(n, 5);
            }
        TCadreVue cadre;
        Tgraphique* vue = cadre.Graphe(&p, 100, 100);
        vue->ConfigureGraphe(false, true);
        const wxImage image = Rendu(*vue);
        bool connue = false;
        // Which colour a strange value gets is left open, as long as it is one of the six.
        for (int n = 0; n < 6; ++n) connue = connue || Cellule(image, 2, 2) == Tgraphique::CouleurNiveau(n);
        EXPECT_TRUE(connue);
    }
}

}  // namespace essais_vues_graphe
