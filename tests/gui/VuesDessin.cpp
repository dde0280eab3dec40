// What a grid view paints: the board, each square state, the labels, and
// nothing at all when the view is hidden.
#include <gtest/gtest.h>

#include <wx/dcmemory.h>

#include "app/Apparence.h"
#include "model/Case.h"
#include "tests/gui/VuesRendu.h"

namespace essais_vues_dessin {

// Builds small grids, has a Tgraphique draw them and compares the resulting pixels with exact
// colours, so a shade off by one fails. A test fills a TGrilleVue, hands it to the fixture's Vue,
// which points the view at it and sets the labels, then reads the wxImage returned by Rendu. Where
// a position is given in board units, 0 to 10000 across the board, PixelPlateau turns it into a
// pixel; the squares share the 9600 units between 200 and 9800. The label test instead redraws the
// picture by hand and compares every byte.
const wxColour Gris(128, 128, 128), Creme(255, 251, 240), Cyan(0, 255, 255),
    Argent(192, 192, 192), Rouge(255, 0, 0), Noir(0, 0, 0);

// A grid of its own, every square in use set up like a game's grid.
struct TGrilleVue {
    TCase cases[TailleMaxGrille][TailleMaxGrille];
    explicit TGrilleVue(int cote) {
        // The first index is the column and the second the row: cases[3][6] is looked for at x 3,
        // y 6. Squares beyond the first cote by cote are not set here.
        for (int c = 0; c < cote; ++c)
            for (int l = 0; l < cote; ++l) cases[c][l] = TCase{CaseVide, c, l, nullptr};
    }
};

class VueDessin : public ::testing::Test {
protected:
    TCadreVue cadre;
    Tgraphique* Vue(TGrilleVue& g, int cote, int taille, bool reperes = false) {
        Tgraphique* vue = cadre.Grille(cote, taille, taille);
        // The view points at g's own squares, so g must still exist whenever the view is drawn.
        vue->m_cases = g.cases;
        // The first flag turns the labels off, hence the negation.
        vue->ConfigureGrille(!reperes, true);
        return vue;
    }
};

// Stops at the first pixel that differs; an image without pixels counts as background.
bool ToutFond(const wxImage& image, const wxColour& fond) {
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (Pixel(image, x, y) != fond) return false;
    return true;
}

TEST_F(VueDessin, LePlateauOccupeDeSeptAQuatreVingtTreizePourCent) {
    TGrilleVue g(10);
    // At 100 pixels an index reads as a percentage: 6 and 94 must still be background, 7 and 93
    // already board.
    Tgraphique* vue = Vue(g, 10, 100);
    const wxImage image = Rendu(*vue);
    const wxColour fond = vue->GetBackgroundColour();
    for (int milieu : {30, 50, 70}) {
        SCOPED_TRACE(milieu);
        EXPECT_EQ(Pixel(image, 6, milieu), fond);
        EXPECT_EQ(Pixel(image, 94, milieu), fond);
        EXPECT_EQ(Pixel(image, milieu, 6), fond);
        EXPECT_EQ(Pixel(image, milieu, 94), fond);
        EXPECT_NE(Pixel(image, 7, milieu), fond);
        EXPECT_NE(Pixel(image, 93, milieu), fond);
        EXPECT_NE(Pixel(image, milieu, 7), fond);
        EXPECT_NE(Pixel(image, milieu, 93), fond);
    }
}

TEST_F(VueDessin, LePlateauEstEnCreuxSombreAGaucheEtEnHaut) {
    TGrilleVue g(10);
    Tgraphique* vue = Vue(g, 10, 500);
    const wxImage image = Rendu(*vue);
    // Both points lie in the bevel, inside the outer 200 units that the squares leave free on each
    // side.
    const int bordProche = PixelPlateau(100, 500), bordLoin = PixelPlateau(9900, 500);
    EXPECT_EQ(Pixel(image, bordProche, 250), Gris);  // left
    EXPECT_EQ(Pixel(image, 250, bordProche), Gris);  // top
    EXPECT_EQ(Pixel(image, bordLoin, 250), Creme);   // right
    EXPECT_EQ(Pixel(image, 250, bordLoin), Creme);   // bottom
}

TEST_F(VueDessin, ChaqueEtatDeCaseASonDessin) {
    // Points of square (3, 6) as fractions of its side, and the colour there.
    struct Cas {
        int32_t etat;
        double fx, fy;
        wxColour attendu;
    };
    // The points tell the marks apart: water that was shot at is black at the middle of its top
    // and left but not on the diagonal, a forbidden square is red on the diagonals but not at the
    // middle of its top.
    const Cas cas[] = {
        {CaseVide, 0.5, 0.5, Cyan},       {CaseVide, 0.25, 0.25, Cyan},
        {CaseEau, 0.5, 0.5, Noir},        {CaseEau, 0.5, 0.15, Noir},
        {CaseEau, 0.15, 0.5, Noir},       {CaseEau, 0.25, 0.25, Cyan},
        {CaseInterdite, 0.5, 0.5, Rouge}, {CaseInterdite, 0.25, 0.25, Rouge},
        {CaseInterdite, 0.75, 0.25, Rouge}, {CaseInterdite, 0.5, 0.15, Cyan},
        // Intact ships stand out: light on the left and top.
        {CaseBateau, 0.5, 0.5, Argent},   {CaseBateau, 0.08, 0.5, Creme},
        {CaseBateau, 0.5, 0.08, Creme},   {CaseBateau, 0.92, 0.5, Gris},
        {CaseBateau, 0.5, 0.92, Gris},
        // Hit ships are pressed in: dark on the left and top.
        {CaseTouchee, 0.5, 0.5, Argent},  {CaseTouchee, 0.08, 0.5, Gris},
        {CaseTouchee, 0.5, 0.08, Gris},   {CaseTouchee, 0.92, 0.5, Creme},
        {CaseTouchee, 0.5, 0.92, Creme},
        // Anything else is plain water, with no mark.
        {0, 0.5, 0.5, Cyan},              {0, 0.25, 0.25, Cyan},
        {4, 0.5, 0.5, Cyan},              {5, 0.5, 0.5, Cyan},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(testing::Message() << "etat " << k.etat << " en " << k.fx << "," << k.fy);
        TGrilleVue g(10);
        g.cases[3][6].etat = k.etat;
        Tgraphique* vue = Vue(g, 10, 500);
        const wxImage image = Rendu(*vue);
        // Side of a square, 9600 / 10. Square (3, 6) starts at 200 + 3 * 960 = 3080 across and
        // 5960 down, so its centre is at 3560, 6440.
        const double s = 960;
        const int x = PixelPlateau(200 + 3 * s + k.fx * s, 500);
        const int y = PixelPlateau(200 + 6 * s + k.fy * s, 500);
        EXPECT_EQ(Pixel(image, x, y), k.attendu);
        // The neighbour squares are untouched water.
        EXPECT_EQ(Pixel(image, PixelPlateau(200 + 2.5 * s, 500), y), Cyan);
        EXPECT_EQ(Pixel(image, PixelPlateau(200 + 4.5 * s, 500), y), Cyan);
        // The view goes before g does, as it points into this round's squares.
        vue->Destroy();
    }
}

TEST_F(VueDessin, UnNavireNePorteJamaisDeMarqueRouge) {
    for (int32_t etat : {CaseBateau, CaseTouchee}) {
        TGrilleVue g(10);
        g.cases[3][6].etat = etat;
        const wxImage image = Rendu(*Vue(g, 10, 500));
        // The whole square is scanned, both edges included, because a few sample points could miss
        // a stray mark.
        for (int y = PixelPlateau(200 + 6 * 960, 500); y <= PixelPlateau(200 + 7 * 960, 500); ++y)
            for (int x = PixelPlateau(200 + 3 * 960, 500); x <= PixelPlateau(200 + 4 * 960, 500); ++x)
                ASSERT_NE(Pixel(image, x, y), Rouge) << etat << " at " << x << "," << y;
    }
}

TEST_F(VueDessin, LaTailleDesCasesSuitLaTailleDeLaGrille) {
    // On 5 squares, square (4, 4) ends where the board's bevel begins.
    TGrilleVue g(5);
    g.cases[4][4].etat = CaseBateau;
    g.cases[0][0].etat = CaseEau;
    Tgraphique* vue = Vue(g, 5, 300);
    const wxImage image = Rendu(*vue);
    // With 9600 / 5 = 1920 units a side, the centre of (4, 4) is at 200 + 4.5 * 1920 = 8840; a
    // side kept at 960 would put it at 4520.
    const double s = 1920;
    EXPECT_EQ(Pixel(image, PixelPlateau(200 + 4.5 * s, 300), PixelPlateau(200 + 4.5 * s, 300)), Argent);
    EXPECT_EQ(Pixel(image, PixelPlateau(200 + 0.5 * s, 300), PixelPlateau(200 + 0.5 * s, 300)), Noir);
    EXPECT_EQ(Pixel(image, PixelPlateau(200 + 3.5 * s, 300), PixelPlateau(200 + 3.5 * s, 300)), Cyan);
}

TEST_F(VueDessin, UneVueCacheeNeMontreQueSonFond) {
    TGrilleVue g(10);
    g.cases[0][0].etat = CaseBateau;
    g.cases[5][5].etat = CaseTouchee;
    // Labels are on, so hiding the view must remove them along with the board and the ships.
    Tgraphique* vue = Vue(g, 10, 120, true);
    EXPECT_EQ(vue->GetBackgroundColour(), CouleurFond());
    vue->FixeVisible(false);
    EXPECT_TRUE(ToutFond(Rendu(*vue), vue->GetBackgroundColour()));
    // Showing it again must bring pixels back, which proves that the check above could have
    // failed.
    vue->FixeVisible(true);
    EXPECT_FALSE(ToutFond(Rendu(*vue), vue->GetBackgroundColour()));
}

// The labels: one character per row down the left margin ('0' + row) and
// per column along the top ('a' + column), each centred on its square.
TEST_F(VueDessin, LesReperesNommentLignesEtColonnes) {
    for (int cote : {5, 12}) {
        for (int taille : {300, 500}) {
            SCOPED_TRACE(testing::Message() << cote << " cases sur " << taille);
            TGrilleVue g(cote);
            Tgraphique* vue = Vue(g, cote, taille, true);
            const wxImage avecReperes = Rendu(*vue);

            vue->FixeReperes(false);
            wxBitmap attendu(taille, taille, 24);
            {
                // The inner scope destroys the device context, which releases the bitmap before it
                // is converted to an image.
                wxMemoryDC dc(attendu);
                dc.SetBackground(wxBrush(vue->GetBackgroundColour()));
                dc.Clear();
                vue->Dessine(dc);
                wxCoord w = 0, h = 0;
                // Measured after Dessine, so the size is that of the font the labels below are
                // drawn with.
                dc.GetTextExtent("a", &w, &h);
                const double pas = 9600.0 / cote * 0.86;  // a square in view units
                // Centre of the first square: the 7 percent margin plus half a square, rounded.
                // For 5 squares on 300 pixels, pas is 1651.2 and this gives 46.
                const int debut = static_cast<int>((700 + pas / 2) / 10000 * taille + 0.5);
                // The step is rounded once and then multiplied, so rounding adds up along the
                // labels: 49.536 becomes 50, and the fifth label is 200 pixels after the first,
                // not 198. Rounding each position separately would move some labels and break the
                // byte comparison.
                const int avance = static_cast<int>(pas / 10000 * taille + 0.5);
                for (int i = 0; i < cote; ++i) {
                    // Past nine the row characters simply follow '9' in the character set: rows 10
                    // and 11 of a 12-square grid are ':' and ';'.
                    const wxString ligne(wxChar('0' + i)), colonne(wxChar('a' + i));
                    dc.DrawText(ligne, static_cast<int>(w / 2.0), static_cast<int>(debut - h / 2.0 + 5 + i * avance));
                    dc.DrawText(colonne, static_cast<int>(debut + w / 2.0 + i * avance), static_cast<int>(-h / 2.0 + 5));
                }
            }
            const wxImage image = attendu.ConvertToImage();
            // Three bytes a pixel, with no tolerance: one label shifted by a pixel is enough to
            // fail.
            ASSERT_EQ(memcmp(image.GetData(), avecReperes.GetData(), taille * taille * 3), 0);
            vue->Destroy();
        }
    }
}

}  // namespace essais_vues_dessin
