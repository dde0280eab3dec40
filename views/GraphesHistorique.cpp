/*
 * Draws the three charts of a player's history on wxWidgets device contexts. Montre stores a
 * borrowed history and a chosen index, then asks for a repaint; OnPaint later clears a buffered
 * context and hands it to the derived Dessine. The two curve charts turn game ranks and values
 * into pixels through Zone, X and Y, and ParColonneGraphe thins long histories to one entry per
 * pixel column. The class map lays out its own cells instead. Nothing is cached between paints, so
 * each one reads the history again.
 */
#include "views/GraphesHistorique.h"

#include <wx/dcbuffer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "i18n/Dictionnaire.h"
#include "personalities/LectureHistorique.h"

namespace {
// A round step for about `cible` ticks over `etendue`.
double PasRond(double etendue, int cible) {
    // The step is the first of 1, 2, 5 or 10 times a power of ten that is not below the raw step.
    // A range of 100 with a target of 6 gives 16.7, a power of 10, and so a step of 20.
    const double brut = etendue / std::max(1, cible);
    // The floor of 1e-9 keeps log10 away from zero when the range is empty.
    const double puissance = std::pow(10.0, std::floor(std::log10(std::max(brut, 1e-9))));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * puissance >= brut) return m * puissance;
    return 10 * puissance;
}

// Each "%1" of the translated text becomes the value, so a translation may place the number
// wherever its grammar needs it.
wxString AvecNombre(const std::wstring& cle, const wxString& valeur) {
    wxString texte(Traduit(cle));
    texte.Replace("%1", valeur);
    return texte;
}

// The points of one series, at most one per pixel column: the columns'
// lowest and highest values, and the value at each column's last game.
struct TColonneGraphe {
    int x;
    double bas, haut, dernier;
};

// `rangs` must be in ascending order and `valeurs` must hold one value for each rank: only the
// last column is compared, so a rank going backwards would open a second entry for the same x.
std::vector<TColonneGraphe> ParColonneGraphe(const wxRect& zone, int n, const std::vector<int>& rangs,
                                const std::vector<double>& valeurs) {
    std::vector<TColonneGraphe> colonnes;
    for (size_t k = 0; k < rangs.size(); ++k) {
        // Same mapping as TGrapheHistorique::X, so the curves line up with the ticks and the
        // chosen game. With a width of 101 and 201 games, ranks 0 and 1 both fall on column 0 and
        // rank 2 on column 1. The product is made in long long so that a long history cannot
        // overflow an int.
        const int x = zone.x + (n <= 1 ? zone.width / 2
                                       : static_cast<int>(static_cast<long long>(rangs[k]) * (zone.width - 1) / (n - 1)));
        // A new column starts with its first value in all three fields, which gives the min and
        // max below something to compare with.
        if (colonnes.empty() || colonnes.back().x != x) colonnes.push_back({x, valeurs[k], valeurs[k], valeurs[k]});
        TColonneGraphe& c = colonnes.back();
        c.bas = std::min(c.bas, valeurs[k]);
        c.haut = std::max(c.haut, valeurs[k]);
        c.dernier = valeurs[k];
    }
    return colonnes;
}
}  // namespace

// The layout is computed from the client size, hence the full repaint on resize. The paint
// background style is what wxAutoBufferedPaintDC requires in OnPaint.
TGrapheHistorique::TGrapheHistorique(wxWindow* parent, const wxSize& tailleMin)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, tailleMin, wxFULL_REPAINT_ON_RESIZE) {
    SetMinSize(tailleMin);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &TGrapheHistorique::OnPaint, this);
}

// Only the pointer is kept, and it is read at later paints: the history must outlive its display
// here, or be replaced by another call. Call this again after the history changes, since nothing
// else here asks for a repaint. A null history draws an empty chart.
void TGrapheHistorique::Montre(const THistoriqueJoueur* historique, int choisie) {
    m_historique = historique;
    m_choisie = choisie;
    Refresh();
}

wxColour TGrapheHistorique::CouleurOrdinateur() { return wxColour(150, 150, 150); }
wxColour TGrapheHistorique::CouleurMoyenne() { return wxColour(220, 0, 0); }
wxColour TGrapheHistorique::CouleurJoueur() { return wxColour(0, 90, 230); }
wxColour TGrapheHistorique::CouleurVictoire() { return wxColour(0, 160, 0); }
// The same red as CouleurMoyenne; no chart here draws both.
wxColour TGrapheHistorique::CouleurDefaite() { return wxColour(220, 0, 0); }
wxColour TGrapheHistorique::CouleurChoisie() { return wxColour(255, 160, 0); }

wxRect TGrapheHistorique::Zone() const {
    const wxSize taille = GetClientSize();
    const int ligne = GetCharHeight();
    // The left margin is as wide as a four-digit number plus a gap, for the y numbers that Axes
    // writes there.
    const int gauche = GetTextExtent("1000").x + 10;
    // One text line is left above for the title and one below for the x numbers. In a 420 x 210
    // client area with 16-pixel characters, the zone starts at y 26, is 160 high and leaves 24
    // pixels beneath. The minimum of 1 keeps the sizes positive in a tiny window.
    return wxRect(gauche, ligne + 10, std::max(1, taille.x - gauche - 12), std::max(1, taille.y - 2 * ligne - 18));
}

int TGrapheHistorique::X(const wxRect& zone, int i, int n) {
    // A lone game sits in the middle, which also avoids dividing by n - 1 = 0.
    if (n <= 1) return zone.x + zone.width / 2;
    return zone.x + static_cast<int>(static_cast<long long>(i) * (zone.width - 1) / (n - 1));
}

// `haut` must not be zero. Value 0 lands on the zone's bottom row and `haut` on its top row: with
// a height of 161, 50 out of 100 is 80 pixels above the bottom.
int TGrapheHistorique::Y(const wxRect& zone, double v, double haut) {
    return zone.GetBottom() - static_cast<int>(std::lround(v / haut * (zone.height - 1)));
}

void TGrapheHistorique::Titre(wxDC& dc, const wxString& titre) const {
    wxFont gras = GetFont();
    gras.MakeBold();
    dc.SetFont(gras);
    dc.SetTextForeground(*wxBLACK);
    dc.DrawText(titre, 4, 3);
    // The normal font is put back because the numbers and legends that follow are measured and
    // drawn with it.
    dc.SetFont(GetFont());
}

void TGrapheHistorique::Axes(wxDC& dc, const wxRect& zone, int n, double haut, const wxString& unite) const {
    dc.SetPen(wxPen(wxColour(225, 225, 225)));
    dc.SetTextForeground(*wxBLACK);
    // y: round steps, each with its number and a light line across.
    const double pas = PasRond(haut, std::max(2, zone.height / (2 * GetCharHeight())));
    // The small margin keeps the top line when repeated additions drift slightly above `haut`.
    for (double v = 0; v <= haut + 1e-9; v += pas) {
        const int y = Y(zone, v, haut);
        dc.SetPen(wxPen(wxColour(225, 225, 225)));
        dc.DrawLine(zone.x, y, zone.GetRight(), y);
        const wxString nombre = wxString::Format("%g%s", v, unite);
        const wxSize t = dc.GetTextExtent(nombre);
        dc.DrawText(nombre, zone.x - t.x - 4, y - t.y / 2);
    }
    // x: games 1..n, round steps.
    const wxString partie = Traduit(L"partie");
    // Room for the widest game number plus a gap; the zone's width divided by it tells how many
    // numbers fit.
    const int place = dc.GetTextExtent(wxString::Format("%d", std::max(n, 1))).x + 16;
    // At least 1, since there is no fraction of a game; from there on the round steps are whole
    // numbers and the casts below lose nothing.
    const double pasX = n <= 1 ? 1 : std::max(1.0, PasRond(n - 1, std::max(1, zone.width / place)));
    dc.SetPen(*wxBLACK_PEN);
    // Game 1 is marked, then the multiples of the step: 45 games by tens give 1, 10, 20, 30, 40
    // and not 1, 11, 21. With no game there is no tick.
    for (double g = 1; n >= 1 && g <= n + 1e-9; g = (g == 1 && pasX > 1) ? pasX : g + pasX) {
        const int x = X(zone, static_cast<int>(g) - 1, n);
        dc.DrawLine(x, zone.GetBottom(), x, zone.GetBottom() + 4);
        const wxString nombre = wxString::Format("%d", static_cast<int>(g));
        const wxSize t = dc.GetTextExtent(nombre);
        // Centred under its tick, but pushed left where it would pass the zone's right edge.
        dc.DrawText(nombre, std::min(x - t.x / 2, zone.GetRight() - t.x), zone.GetBottom() + 5);
    }
    // The axis' name under the numbers' column, at the left.
    dc.DrawText(partie, 4, zone.GetBottom() + 5);
    // The axes come last, over the light line drawn at zero.
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawLine(zone.x, zone.y, zone.x, zone.GetBottom());
    dc.DrawLine(zone.x, zone.GetBottom(), zone.GetRight(), zone.GetBottom());
}

void TGrapheHistorique::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxColour(255, 255, 255)));
    dc.Clear();
    dc.SetFont(GetFont());
    Dessine(dc);
}

TCourbeTirs::TCourbeTirs(wxWindow* parent) : TGrapheHistorique(parent, wxSize(420, 210)) {}

void TCourbeTirs::Dessine(wxDC& dc) {
    Titre(dc, Traduit(L"Tirs de l'ordinateur pour couler votre flotte"));
    const wxRect zone = Zone();
    const int n = m_historique ? static_cast<int>(m_historique->parties.size()) : 0;
    // Two independent series: a game may enter both, one or neither, so each keeps the games'
    // ranks beside its values to leave gaps at the right places.
    std::vector<int> rangsO, rangsJ, tirsO, tirsJ;
    // Starting from 10 gives the scale a height even without games, and Y divides by that height.
    int plus = 10;
    for (int i = 0; i < n; ++i) {
        const TPartieLue& p = m_historique->parties[static_cast<size_t>(i)];
        if (p.OrdinateurCoule()) {
            rangsO.push_back(i);
            tirsO.push_back(p.tirs1);
            plus = std::max(plus, p.tirs1);
        }
        if (p.JoueurCoule()) {
            rangsJ.push_back(i);
            tirsJ.push_back(p.tirs2);
            plus = std::max(plus, p.tirs2);
        }
    }
    // Rounded up to a whole ten: 37 gives 40, and 40 stays 40.
    const double haut = std::ceil(plus / 10.0) * 10;
    Axes(dc, zone, n, haut, "");

    // The chosen game, behind the curves.
    if (m_choisie >= 0 && m_choisie < n) {
        // The index counts all the games, not those of one series, so it goes straight to X.
        const int x = X(zone, m_choisie, n);
        dc.SetPen(wxPen(CouleurChoisie(), 3));
        dc.DrawLine(x, zone.y, x, zone.GetBottom());
    }
    const auto serie = [&](const std::vector<int>& rangs, const std::vector<int>& tirs, const wxColour& points,
                           const wxColour& ligne) {
        const std::vector<double> valeurs(tirs.begin(), tirs.end());
        const std::vector<TColonneGraphe> brutes = ParColonneGraphe(zone, n, rangs, valeurs);
        dc.SetPen(wxPen(points));
        dc.SetBrush(wxBrush(points));
        for (const TColonneGraphe& c : brutes) {
            // A column with a single value gets a small square; one where several games differ
            // gets a vertical line over their range.
            if (c.bas == c.haut) dc.DrawRectangle(c.x - 2, Y(zone, c.bas, haut) - 2, 5, 5);
            else dc.DrawLine(c.x, Y(zone, c.bas, haut), c.x, Y(zone, c.haut, haut) + 1);
        }
        // The average runs over the games of this series alone, so its window can span more games
        // of the history than its width.
        const std::vector<TColonneGraphe> moyennes = ParColonneGraphe(zone, n, rangs, MoyenneGlissante(tirs, LargeurMoyenne));
        // A line needs two points. The test counts columns, not games: two games squeezed into one
        // column draw no line.
        if (moyennes.size() < 2) return;
        std::vector<wxPoint> points2;
        for (const TColonneGraphe& c : moyennes) points2.emplace_back(c.x, Y(zone, c.dernier, haut));
        dc.SetPen(wxPen(ligne, 2));
        dc.DrawLines(static_cast<int>(points2.size()), points2.data());
    };
    // The player's series goes first, so that the computer's lies over it where they cross.
    serie(rangsJ, tirsJ, CouleurJoueur().ChangeLightness(160), CouleurJoueur());
    serie(rangsO, tirsO, CouleurOrdinateur(), CouleurMoyenne());

    // The legend, at the title's right.
    const wxString legendes[] = {AvecNombre(L"moyenne sur %1", wxString::Format("%d", LargeurMoyenne)),
                                 Traduit(L"vos tirs")};
    const wxColour couleurs[] = {CouleurMoyenne(), CouleurJoueur()};
    int x = GetClientSize().x - 8;
    // Laid out from right to left, `x` being the right edge still free. In a width of 420, a
    // 60-pixel text starts at 352, its colour sample runs from 334 to 348, and the next text ends
    // at 322.
    for (int k = 1; k >= 0; --k) {
        const wxSize t = dc.GetTextExtent(legendes[k]);
        x -= t.x;
        dc.SetTextForeground(couleurs[k]);
        dc.DrawText(legendes[k], x, 3);
        dc.SetPen(wxPen(couleurs[k], 2));
        dc.DrawLine(x - 18, 3 + t.y / 2, x - 4, 3 + t.y / 2);
        x -= 30;
    }
}

TBandeVictoires::TBandeVictoires(wxWindow* parent) : TGrapheHistorique(parent, wxSize(420, 130)) {}

void TBandeVictoires::Dessine(wxDC& dc) {
    Titre(dc, Traduit(L"Victoires et défaites"));
    const wxRect zone = Zone();
    const int n = m_historique ? static_cast<int>(m_historique->parties.size()) : 0;
    Axes(dc, zone, n, 100, "%");
    if (m_choisie >= 0 && m_choisie < n) {
        const int x = X(zone, m_choisie, n);
        dc.SetPen(wxPen(CouleurChoisie(), 3));
        dc.DrawLine(x, zone.y, x, zone.GetBottom());
    }
    // Each game a mark: up for a win of the player, down for a loss.
    std::vector<int> rangs, gains;
    for (int i = 0; i < n; ++i) {
        rangs.push_back(i);
        // A win counts 100 and anything else 0, so that the average of these values is already a
        // percentage: 7 wins in 10 give 70.
        gains.push_back(m_historique->parties[static_cast<size_t>(i)].gagnant == 2 ? 100 : 0);
    }
    const std::vector<double> valeurs(gains.begin(), gains.end());
    const int milieu = Y(zone, 50, 100);
    for (const TColonneGraphe& c : ParColonneGraphe(zone, n, rangs, valeurs)) {
        // A column of many games shows both when it holds both.
        if (c.haut > 0) {
            // Thick marks while each game has about four pixels or more: a zone 360 wide keeps
            // them up to 90 games.
            dc.SetPen(wxPen(CouleurVictoire(), n <= zone.width / 4 ? 3 : 1));
            dc.DrawLine(c.x, milieu, c.x, milieu - 8);
        }
        if (c.bas < 100) {
            dc.SetPen(wxPen(CouleurDefaite(), n <= zone.width / 4 ? 3 : 1));
            dc.DrawLine(c.x, milieu, c.x, milieu + 8);
        }
    }
    const std::vector<TColonneGraphe> part = ParColonneGraphe(zone, n, rangs, MoyenneGlissante(gains, LargeurMoyenne));
    if (part.size() >= 2) {
        std::vector<wxPoint> points;
        for (const TColonneGraphe& c : part) points.emplace_back(c.x, Y(zone, c.dernier, 100));
        dc.SetPen(wxPen(CouleurVictoire().ChangeLightness(70), 2));
        dc.DrawLines(static_cast<int>(points.size()), points.data());
    }
    const wxString legende = AvecNombre(L"victoires sur les %1 dernières", wxString::Format("%d", LargeurMoyenne));
    const wxSize t = dc.GetTextExtent(legende);
    dc.SetTextForeground(CouleurVictoire().ChangeLightness(70));
    dc.DrawText(legende, GetClientSize().x - t.x - 8, 3);
}

TCarteClasses::TCarteClasses(wxWindow* parent, bool attendues)
    : TGrapheHistorique(parent, wxSize(215, 240)), m_attendues(attendues) {}

// `c` runs across and `m` down. The margins hold three text lines above, one below and a digit at
// the left; the square side is what fits in both directions, never under 5 pixels, so a very small
// window cuts the map instead of shrinking it further.
wxRect TCarteClasses::Cellule(int c, int m) const {
    const wxSize taille = GetClientSize();
    const int ligne = GetCharHeight();
    const int gauche = GetTextExtent("0").x + 10, haut = 3 * ligne + 12;
    const int cote = std::max(5, std::min(taille.x - gauche - 6, taille.y - haut - ligne - 8) / NbNiveaux);
    return wxRect(gauche + c * cote, haut + m * cote, cote, cote);
}

void TCarteClasses::Dessine(wxDC& dc) {
    Titre(dc, Traduit(m_attendues ? L"Attendu par l'ordinateur" : L"Vos flottes"));
    const int ligne = GetCharHeight();
    // One name a measure, the card's: compactness across, marginality down.
    dc.SetTextForeground(*wxBLACK);
    dc.DrawText(Traduit(L"compacité →"), Cellule(0, 0).x, ligne + 5);
    // Starting from 1 avoids a division by zero below and leaves an empty map white.
    int plus = 1;
    for (int c = 0; c < NbNiveaux; ++c)
        for (int m = 0; m < NbNiveaux; ++m)
            if (m_historique)
                plus = std::max(plus, m_attendues ? m_historique->attendues[c][m] : m_historique->classes[c][m]);
    // Null when there is no history, no choice or an index outside the list, so one test is enough
    // before framing a cell.
    const TPartieLue* choisie =
        m_historique && m_choisie >= 0 && m_choisie < static_cast<int>(m_historique->parties.size())
            ? &m_historique->parties[static_cast<size_t>(m_choisie)]
            : nullptr;
    for (int c = 0; c < NbNiveaux; ++c) {
        const wxRect haut = Cellule(c, 0);
        const wxString chiffre = wxString::Format("%d", c);
        dc.DrawText(chiffre, haut.x + (haut.width - dc.GetTextExtent(chiffre).x) / 2, haut.y - ligne - 2);
        for (int m = 0; m < NbNiveaux; ++m) {
            const wxRect r = Cellule(c, m);
            const int nombre = m_historique ? (m_attendues ? m_historique->attendues[c][m] : m_historique->classes[c][m]) : 0;
            // White for none, deeper blue the more often.
            const int clair = 255 - 190 * nombre / plus;
            dc.SetPen(*wxBLACK_PEN);
            dc.SetBrush(wxBrush(wxColour(static_cast<unsigned char>(clair), static_cast<unsigned char>(clair + (255 - clair) / 3), 255)));
            dc.DrawRectangle(r);
            const wxString valeur = wxString::Format("%d", nombre);
            const wxSize t = dc.GetTextExtent(valeur);
            // Dark cells take white text; the black is set again below, before the digits of the
            // margins.
            dc.SetTextForeground(clair < 140 ? *wxWHITE : *wxBLACK);
            dc.DrawText(valeur, r.x + (r.width - t.x) / 2, r.y + (r.height - t.y) / 2);
        }
        // The same index also labels a row here: digit `c` goes above column c and to the left of
        // row c.
        const wxRect gauche = Cellule(0, c);
        dc.SetTextForeground(*wxBLACK);
        dc.DrawText(chiffre, gauche.x - dc.GetTextExtent(chiffre).x - 4, gauche.y + (gauche.height - ligne) / 2);
    }
    const wxRect bas = Cellule(0, NbNiveaux - 1);
    dc.DrawText(Traduit(L"marginalité ↓"), 4, bas.GetBottom() + 3);
    // The chosen game: its class, or what was expected for it.
    if (choisie && (!m_attendues || choisie->AttenduConnu())) {
        // Framed after all the cells, so that no neighbour covers the thick line.
        wxRect r = m_attendues ? Cellule(choisie->attenduCompacite, choisie->attenduMarginalite)
                                     : Cellule(choisie->compacite2, choisie->marginalite2);
        dc.SetPen(wxPen(CouleurChoisie(), 3));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(r.Deflate(1));
    }
}
