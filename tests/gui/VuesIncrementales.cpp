// A grid view repaints only the squares that changed, over a bitmap of its
// board: whatever the sequence of changes, what it leaves on the screen is,
// pixel for pixel, the view drawn whole.
#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/region.h>

#include "i18n/Dictionnaire.h"
#include "i18n/RetraduitFenetre.h"
#include "model/Case.h"
#include "model/Hasard.h"
#include "tests/Parcours.h"
#include "tests/gui/VuesRendu.h"

namespace essais_vues_incrementales {

struct TGrilleVue {
    TCase cases[TailleMaxGrille][TailleMaxGrille];
    void Vide(int cote) {
        for (int c = 0; c < TailleMaxGrille; ++c)
            for (int l = 0; l < TailleMaxGrille; ++l) cases[c][l] = TCase{CaseVide, c, l, nullptr};
        (void)cote;
    }
};

// A screen that keeps its pixels between paints, as the window's does.
class TEcran {
public:
    // A new size: the pixels are undefined until the view paints them.
    void Taille(const wxSize& taille) {
        image_ = wxBitmap(taille.x, taille.y, 24);
        wxMemoryDC dc(image_);
        dc.SetBackground(wxBrush(wxColour(255, 0, 255)));
        dc.Clear();
    }
    void Peint(Tgraphique& vue, const wxRegion& zone) {
        wxMemoryDC dc(image_);
        // What a paint device context of the window starts with.
        dc.SetFont(vue.GetFont());
        dc.SetTextForeground(vue.GetForegroundColour());
        vue.DessineZone(dc, zone);
    }
    wxImage Image() const { return image_.ConvertToImage(); }

private:
    wxBitmap image_;
};

// The whole view drawn over its background, on a device set up the same way.
wxImage DeZero(Tgraphique& vue) {
    const wxSize taille = vue.GetClientSize();
    wxBitmap image(taille.x, taille.y, 24);
    {
        wxMemoryDC dc(image);
        dc.SetBackground(wxBrush(vue.GetBackgroundColour()));
        dc.Clear();
        dc.SetFont(vue.GetFont());
        dc.SetTextForeground(vue.GetForegroundColour());
        if (vue.m_visible) vue.Dessine(dc);
    }
    return image.ConvertToImage();
}

::testing::AssertionResult MemesPixels(const wxImage& a, const wxImage& b) {
    if (a.GetSize() != b.GetSize())
        return ::testing::AssertionFailure() << "sizes " << a.GetWidth() << "x" << a.GetHeight() << " and "
                                             << b.GetWidth() << "x" << b.GetHeight();
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (Pixel(a, x, y) != Pixel(b, x, y))
                return ::testing::AssertionFailure()
                       << "first difference at " << x << "," << y << ": " << Pixel(a, x, y).GetAsString()
                       << " instead of " << Pixel(b, x, y).GetAsString();
    return ::testing::AssertionSuccess();
}

// Every state a square can hold, the odd ones included.
const int32_t Etats[] = {CaseVide, CaseEau, CaseInterdite, CaseBateau, CaseTouchee, 0, 4, 5};

class VueIncrementale : public ::testing::Test {
protected:
    TCadreVue cadre;
    TGrilleVue grille;
    TEcran ecran;
    Tgraphique* vue = nullptr;

    void SetUp() override { FixeGraine(20261215); }

    void Cree(int cote, int largeur, int hauteur) {
        grille.Vide(cote);
        vue = cadre.Grille(cote, largeur, hauteur);
        vue->m_cases = grille.cases;
        vue->ConfigureGrille(false, true);  // with labels, as the human's views
        ecran.Taille(vue->GetClientSize());
        ecran.Peint(*vue, wxRegion(wxRect(vue->GetClientSize())));  // the first exposure
    }

    // Another size, as the layout gives it: the whole view is exposed again.
    void Redimensionne(int largeur, int hauteur) {
        vue->SetSize(0, 0, largeur, hauteur);
        ecran.Taille(vue->GetClientSize());
        ecran.Peint(*vue, vue->RafraichitChangements());
    }

    // Rounds of shots: a few squares change (some change and change back
    // before the repaint), the view repaints what it found changed, and the
    // screen must equal the view drawn whole.
    void Joue(int tours) {
        const int cote = vue->m_cote;
        for (int t = 0; t < tours; ++t) {
            const int changements = EntierAuHasard(1, 7);
            for (int k = 0; k < changements; ++k) {
                TCase& c = grille.cases[EntierAuHasard(0, cote)][EntierAuHasard(0, cote)];
                const int32_t avant = c.etat;
                c.etat = Etats[EntierAuHasard(0, static_cast<int>(std::size(Etats)))];
                if (EntierAuHasard(0, 8) == 0) c.etat = avant;
            }
            ecran.Peint(*vue, vue->RafraichitChangements());
            ASSERT_TRUE(MemesPixels(ecran.Image(), DeZero(*vue))) << "side " << cote << ", round " << t;
        }
    }
};

TEST_F(VueIncrementale, LesTroisTaillesDeGrille) {
    for (int cote : {5, 10, 12}) {
        SCOPED_TRACE(cote);
        Cree(cote, 237, 263);
        Joue(Parcours(60, 20));
        vue->Destroy();
    }
}

TEST_F(VueIncrementale, ApresUnRedimensionnement) {
    Cree(10, 300, 300);
    Joue(10);
    for (const wxSize& taille : {wxSize(181, 143), wxSize(412, 377), wxSize(60, 60)}) {
        SCOPED_TRACE(testing::Message() << taille.x << "x" << taille.y);
        Redimensionne(taille.x, taille.y);
        ASSERT_TRUE(MemesPixels(ecran.Image(), DeZero(*vue)));
        Joue(15);
    }
}

TEST_F(VueIncrementale, ApresUnChangementDeLangueOuDeRegle) {
    Cree(10, 260, 280);
    Joue(10);
    // The language: the relabelling walk goes over the view.
    for (int langue : {1, 2, 0}) {
        TDictionnaire::LangueCourante() = static_cast<TLangue>(langue);
        RetraduitFenetre(cadre.cadre);
        ecran.Peint(*vue, vue->RafraichitChangements());
        Joue(5);
    }
    // The grid's side, as a rule change sets it: the grid is emptied.
    for (int cote : {12, 5, 10}) {
        SCOPED_TRACE(cote);
        vue->m_cote = cote;
        grille.Vide(cote);
        ecran.Peint(*vue, vue->RafraichitChangements());
        ASSERT_TRUE(MemesPixels(ecran.Image(), DeZero(*vue)));
        Joue(10);
    }
    // The labels and the hiding of the computer's fleet.
    vue->FixeReperes(false);
    Joue(5);
    vue->FixeVisible(false);
    Joue(5);
    vue->FixeVisible(true);
    vue->FixeReperes(true);
    Joue(5);
}

TEST_F(VueIncrementale, SeulesLesCasesChangeesSontRepeintes) {
    Cree(10, 400, 400);
    EXPECT_TRUE(vue->RafraichitChangements().IsEmpty());
    grille.cases[3][6].etat = CaseEau;
    const wxRegion zone = vue->RafraichitChangements();
    const wxRect carre = vue->RectangleCase(3, 6);
    EXPECT_EQ(zone.GetBox(), carre);
    // The square and its pen's spill, a small part of the view.
    EXPECT_LT(carre.width * carre.height, 400 * 400 / 50);
    EXPECT_TRUE(vue->RafraichitChangements().IsEmpty());
    // A change undone before the repaint costs nothing.
    grille.cases[4][4].etat = CaseBateau;
    grille.cases[4][4].etat = CaseVide;
    EXPECT_TRUE(vue->RafraichitChangements().IsEmpty());
}

// The last shot's frame follows the shots at the window's pace: moving it asks
// for nothing until the frame's repaint, which takes the square it leaves and
// the one it comes to, and nothing else.
TEST_F(VueIncrementale, LeCadreDuDernierTirSuitAuRepaintSuivant) {
    Cree(10, 400, 400);
    EXPECT_TRUE(vue->RafraichitChangements().IsEmpty());
    vue->MarqueDernierTir(2, 2);
    vue->MarqueDernierTir(5, 7);
    EXPECT_FALSE(vue->AJour());
    wxRegion zone = vue->RafraichitChangements();
    EXPECT_EQ(zone.Contains(vue->RectangleCase(5, 7)), wxInRegion);
    EXPECT_EQ(zone.Contains(vue->RectangleCase(2, 2)), wxOutRegion);
    EXPECT_TRUE(vue->RafraichitChangements().IsEmpty());
    vue->MarqueDernierTir(0, 9);
    zone = vue->RafraichitChangements();
    EXPECT_EQ(zone.Contains(vue->RectangleCase(5, 7)), wxInRegion);
    EXPECT_EQ(zone.Contains(vue->RectangleCase(0, 9)), wxInRegion);
    EXPECT_EQ(zone.Contains(vue->RectangleCase(3, 3)), wxOutRegion);
    vue->MarqueDernierTir(-1, -1);
    zone = vue->RafraichitChangements();
    EXPECT_EQ(zone.Contains(vue->RectangleCase(0, 9)), wxInRegion);
}

}  // namespace essais_vues_incrementales
