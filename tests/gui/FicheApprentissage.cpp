// The card explains what the computer learned: every chart cell shows its
// value on screen, a single click shows at once, and the sentences beside
// the charts follow the chosen player's record and the game's language.
#include <algorithm>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "ai/ResumeAppris.h"
#include "i18n/Dictionnaire.h"
#include "tests/gui/FicheOutils.h"
#include "tests/gui/VuesRendu.h"
#include "views/Tgraphique.h"

namespace essais_fiche_apprentissage {

// The window as the X server shows it.
wxImage Ecran(wxWindow* fenetre) {
    const wxSize taille = fenetre->GetClientSize();
    const wxPoint origine = fenetre->ClientToScreen(wxPoint(0, 0));
    wxBitmap image(taille.x, taille.y, 24);
    {
        wxScreenDC ecran;
        wxMemoryDC dc(image);
        dc.Blit(0, 0, taille.x, taille.y, &ecran, origine.x, origine.y);
    }
    return image.ConvertToImage();
}

// The pixel rectangle of chart cell (c, m): the board fills the view between
// 7 % and 93 % of each side, cell c from 200 + c * 1920 board units.
wxRect Cellule(const wxImage& image, int c, int m) {
    const auto pixel = [](double b, int taille) { return static_cast<int>((700 + 0.86 * b) / 10000 * taille + 0.5); };
    const int x0 = pixel(200 + c * 1920, image.GetWidth()), x1 = pixel(200 + (c + 1) * 1920, image.GetWidth());
    const int y0 = pixel(200 + m * 1920, image.GetHeight()), y1 = pixel(200 + (m + 1) * 1920, image.GetHeight());
    return wxRect(x0, y0, x1 - x0, y1 - y0);
}

// The cell's colour, read across its middle above the value centred in it.
wxColour Centre(const wxImage& image, int c, int m) {
    const wxRect r = Cellule(image, c, m);
    const int x = r.x + r.width / 2, y = r.y + r.height / 8 + 1;
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// The dark pixels of the cell's lower half, inside its outline: the value
// written there, as a pattern.
std::vector<bool> Chiffres(const wxImage& image, int c, int m) {
    const wxRect r = Cellule(image, c, m);
    std::vector<bool> sombres;
    for (int y = r.y + r.height / 2 + 1; y < r.GetBottom() - 1; ++y)
        for (int x = r.x + 2; x < r.GetRight() - 1; ++x)
            sombres.push_back(image.GetRed(x, y) < 60 && image.GetGreen(x, y) < 60 && image.GetBlue(x, y) < 60);
    return sombres;
}

int Compte(const std::vector<bool>& v) { return static_cast<int>(std::count(v.begin(), v.end(), true)); }

class FicheApprentissage : public FicheTest {
protected:
    void SetUp() override {
        FicheTest::SetUp();
        langue_ = TDictionnaire::LangueCourante();
    }
    void TearDown() override {
        TDictionnaire::LangueCourante() = langue_;
        FicheTest::TearDown();
    }
    // The card shown and painted with the player's record as given.
    static wxImage Graphe() {
        Fiche().Refresh();
        Fiche().Update();
        Pompe(150);
        return Ecran(Fiche().m_grapheJoueur);
    }

private:
    TLangue langue_ = TLangue::Francais;
};

TEST_F(FicheApprentissage, ChaqueCaseMontreSaValeurEtUnClicSeVoitAussitot) {
    Liste({L"Machine1", L"Bob"});
    MontreFiche();
    ASSERT_TRUE(AttendsAffichage(&Fiche()));
    TPersonnalite& p = Joueur2().luiMeme.personnalite;
    // A player who won twenty times with packed fleets along the edge and
    // lost once with spread-out ones away from it.
    p.nbParties = 21;
    p.nbGagnees = 20;
    p.preference[4][4] = 20;
    p.preference[0][1] = -1;
    const wxImage avant = Graphe();
    ASSERT_GT(avant.GetWidth(), 100);

    const wxColour gris = Tgraphique::CouleurNiveau(0), rouge = Tgraphique::CouleurNiveau(5);
    EXPECT_EQ(Centre(avant, 4, 4), rouge);
    EXPECT_EQ(Centre(avant, 0, 1), gris);
    // Every cell has its value written: "20", "-1" and the zeros.
    for (int c = 0; c < 5; ++c)
        for (int m = 0; m < 5; ++m) EXPECT_GT(Compte(Chiffres(avant, c, m)), 3) << c << "," << m;
    // The values differ, and so do their drawings: "20" is not "0".
    EXPECT_NE(Chiffres(avant, 4, 4), Chiffres(avant, 2, 2));
    EXPECT_NE(Chiffres(avant, 0, 1), Chiffres(avant, 2, 2));

    // One left click on cell (2, 2): its colour does not change (0 and 1
    // both stay grey on a spread of 21), but its value does, on screen, at once.
    const wxColour couleurAvant = Centre(avant, 2, 2);
    const wxImage dessinAvant = Rendu(*Fiche().m_grapheJoueur);
    const wxRect r = Cellule(avant, 2, 2);
    // A click as the player gives it: through the X server.
    wxUIActionSimulator souris;
    souris.MouseMove(Fiche().m_grapheJoueur->ClientToScreen(wxPoint(r.x + r.width / 2, r.y + r.height / 2)));
    Pompe(30);
    souris.MouseClick(wxMOUSE_BTN_LEFT);
    EXPECT_TRUE(AttendsQue([&p] { return p.preference[2][2] == 1.0f; })) << p.preference[2][2];
    // The chart as it paints itself now (the harness's screen is not
    // repainted after the card's first paint; the running game's is, as its
    // screenshots show).
    const wxImage apres = Rendu(*Fiche().m_grapheJoueur);
    EXPECT_NE(Chiffres(apres, 2, 2), Chiffres(dessinAvant, 2, 2)) << "the click shows at once";
    EXPECT_EQ(Centre(apres, 2, 2), couleurAvant);
    EXPECT_EQ(Chiffres(apres, 1, 3), Chiffres(dessinAvant, 1, 3));
    // And the sentences beside the charts say what the record now means.
    EXPECT_TRUE(AttendsQue([&p] {
        return Fiche().m_texteAppris->GetValue().Contains(wxString(ResumeApprentissage(p)));
    }));
}

TEST_F(FicheApprentissage, LesPhrasesEtLesAxesSuiventLeJoueurEtLaLangue) {
    Liste({L"Machine1", L"Bob"});
    MontreFiche();
    ASSERT_TRUE(AttendsAffichage(&Fiche()));
    TPersonnalite& p = Joueur2().luiMeme.personnalite;
    p.nbParties = p.nbGagnees = 5;
    p.preference[3][4] = 5;
    const struct {
        TLangue langue;
        const wchar_t *axeX, *axeY, *phrase;
    } cas[] = {
        {TLangue::Francais, L"compacité →", L"marginalité ↓", L"des flottes serrées le long du bord"},
        {TLangue::Anglais, L"compactness →", L"marginality ↓", L"packed fleets along the edge"},
        {TLangue::Espagnol, L"compacidad →", L"marginalidad ↓", L"flotas compactas a lo largo del borde"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(Colonne(c.langue));
        TDictionnaire::LangueCourante() = c.langue;
        Fiche().Refresh();
        EXPECT_TRUE(AttendsQue([&c] {
            const wxString axes = Fiche().m_texteAxes->GetLabel();
            const wxString appris = Fiche().m_texteAppris->GetValue();
            return axes.Contains(c.axeX) && axes.Contains(c.axeY) && appris.Contains(c.phrase) &&
                   appris.Contains("Bob");
        })) << Fiche().m_texteAxes->GetLabel() << "\n" << Fiche().m_texteAppris->GetValue();
    }
    // A fresh player: nothing learned yet, said so.
    TDictionnaire::LangueCourante() = TLangue::Anglais;
    p.Efface();
    Fiche().Refresh();
    EXPECT_TRUE(AttendsQue([] { return Fiche().m_texteAppris->GetValue().Contains("No game learned"); }));
}

}  // namespace essais_fiche_apprentissage
