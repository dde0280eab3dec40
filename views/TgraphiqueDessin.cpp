// Drawing of the board and its squares: every shape is given in board units
// and scaled to the window's current size at each paint.
#include <algorithm>
#include <cmath>

#include <wx/dc.h>
#include <wx/dcclient.h>

#include "views/Tgraphique.h"

namespace {
// Rotation in a frame whose y axis points down.
wxRealPoint Tourne(double x, double y, double angle) {
    // With y pointing down, a positive angle turns clockwise on screen: (h, h), the bottom right
    // corner, goes to (-h, h), the bottom left, after a quarter turn.
    return wxRealPoint(x * std::cos(angle) - y * std::sin(angle),
                       x * std::sin(angle) + y * std::cos(angle));
}

constexpr double Pi = 3.14159265358979323846;
constexpr double QuartDeTour = Pi / 2;
}  // namespace

// Each axis is scaled on its own, so the picture stretches with the window. Adding 0.5 before the
// cast, which truncates, rounds a coordinate that is not negative to the nearest pixel.
wxPoint Tgraphique::VersEcran(double u, double v) const {
    const wxSize taille = GetClientSize();
    return wxPoint(static_cast<int>(u / LargeurVue * taille.x + 0.5),
                   static_cast<int>(v / HauteurVue * taille.y + 0.5));
}

// Shrinks board coordinates to leave MargeVue free on each side: x = 0 lands on MargeVue and x =
// LargeurVue on LargeurVue - MargeVue. What belongs in the margin itself goes straight through
// VersEcran.
wxPoint Tgraphique::PlateauVersEcran(double x, double y) const {
    const double echelleX = (LargeurVue - 2.0 * MargeVue) / LargeurVue;
    const double echelleY = (HauteurVue - 2.0 * MargeVue) / HauteurVue;
    return VersEcran(MargeVue + echelleX * x, MargeVue + echelleY * y);
}

// The squares share what the bevel leaves of the board. The division is done in double so that no
// remainder is left over at the right and bottom edges.
double Tgraphique::TailleCase() const {
    return static_cast<double>(LargeurVue - 2 * BiseauPlateau) / m_cote;
}

wxRealPoint Tgraphique::CoinCase(int colonne, int ligne) const {
    const double s = TailleCase();
    return wxRealPoint(BiseauPlateau + colonne * s, BiseauPlateau + ligne * s);
}

void Tgraphique::DessineCarre(wxDC& dc, const wxRealPoint& coin, double cote,
                              const wxColour& couleur) {
    dc.SetBrush(wxBrush(couleur));
    dc.SetPen(wxPen(m_contour));
    // Both corners are converted and the size is their difference. Scaling the side separately
    // would round it apart from the position and leave gaps or overlaps between neighbours.
    const wxPoint a = PlateauVersEcran(coin);
    const wxPoint b = PlateauVersEcran(coin + wxRealPoint(cote, cote));
    dc.DrawRectangle(a.x, a.y, b.x - a.x, b.y - a.y);
}

void Tgraphique::DessineRectangle(wxDC& dc, const wxRealPoint& centre, double dx, double dy,
                                  const wxColour& couleur) {
    dc.SetBrush(wxBrush(couleur));
    dc.SetPen(wxPen(m_contour));
    // dx and dy are half sizes, measured from the centre: 0.4 and 0.1 of a square give a bar 0.8
    // long and 0.2 thick.
    const wxPoint a = PlateauVersEcran(centre - wxRealPoint(dx, dy));
    const wxPoint b = PlateauVersEcran(centre + wxRealPoint(dx, dy));
    dc.DrawRectangle(a.x, a.y, b.x - a.x, b.y - a.y);
}

void Tgraphique::DessineBarre(wxDC& dc, const wxRealPoint& centre, double dx, double dy,
                              const wxColour& couleur, double angle) {
    dc.SetBrush(wxBrush(couleur));
    // The pen takes the fill's colour, not the outline's, so that two crossed bars merge into one
    // shape.
    dc.SetPen(wxPen(couleur));
    const wxRealPoint p = Tourne(dx, dy, angle);
    const wxRealPoint q = Tourne(dx, -dy, angle);
    // The order p, q, -p, -q walks round the outline; swapping two corners would make the polygon
    // cross itself.
    wxPoint points[4] = {PlateauVersEcran(centre + p), PlateauVersEcran(centre + q),
                         PlateauVersEcran(centre - p), PlateauVersEcran(centre - q)};
    dc.DrawPolygon(4, points);
}

void Tgraphique::DessineTriangle(wxDC& dc, const wxRealPoint& coin, double cote,
                                 const wxColour& couleur, int k) {
    // k = 0 covers the bottom side, then clockwise: left, top, right.
    const double h = cote / 2;
    const wxRealPoint centre = coin + wxRealPoint(h, h);
    dc.SetBrush(wxBrush(couleur));
    dc.SetPen(wxPen(m_contour));
    // The apex is the square's centre and the base one whole side, so the four values of k cover
    // the square exactly.
    wxPoint points[3] = {PlateauVersEcran(centre),
                         PlateauVersEcran(centre + Tourne(h, h, k * QuartDeTour)),
                         PlateauVersEcran(centre + Tourne(h, h, k * QuartDeTour + QuartDeTour))};
    dc.DrawPolygon(3, points);
}

void Tgraphique::DessineBiseau(wxDC& dc, const wxRealPoint& coin, double cote, double biseau,
                               const wxColour& face, const wxColour& couleurA,
                               const wxColour& couleurB, bool releve) {
    // Sunk: A on the left and top. Raised: A on the right and bottom.
    static const int creux[4] = {1, 2, 3, 0};
    static const int releveOrdre[4] = {3, 0, 1, 2};
    const int* ordre = releve ? releveOrdre : creux;
    // The first two sides in the order take A, the last two B. Raised, 3 and 0 are the right and
    // the bottom.
    for (int i = 0; i < 4; ++i)
        DessineTriangle(dc, coin, cote, i < 2 ? couleurA : couleurB, ordre[i]);
    // Drawn last: the face hides the middle of the four triangles and leaves only a rim as wide as
    // the bevel.
    DessineCarre(dc, coin + wxRealPoint(biseau, biseau), cote - 2 * biseau, face);
}

void Tgraphique::DessinePlateau(wxDC& dc) {
    // The rim has the width that CoinCase skips, so the squares lie exactly on the water face.
    DessineBiseau(dc, wxRealPoint(0, 0), LargeurVue, BiseauPlateau, m_eau, m_plateauSombre,
                  m_plateauClair, false);
}

void Tgraphique::DessineCase(wxDC& dc, const TCase& c) {
    const double s = TailleCase();
    const wxRealPoint coin = CoinCase(c.colonne, c.ligne);
    const wxRealPoint centre = coin + wxRealPoint(s / 2, s / 2);
    switch (c.etat) {
        case CaseVide:
            DessineCarre(dc, coin, s, m_eau);
            break;
        case CaseEau:
            DessineCarre(dc, coin, s, m_eau);
            DessineRectangle(dc, centre, 0.4 * s, 0.1 * s, m_marqueEau);
            DessineRectangle(dc, centre, 0.1 * s, 0.4 * s, m_marqueEau);
            break;
        case CaseInterdite:
            DessineCarre(dc, coin, s, m_eau);
            // The two angles are a quarter turn apart, which gives a diagonal cross. Its tips
            // reach (0.4 + 0.1) * cos(45°), about 0.35 of a square from the centre, and so stay
            // inside it.
            DessineBarre(dc, centre, 0.4 * s, 0.1 * s, m_marqueInterdite, Pi / 4);
            DessineBarre(dc, centre, 0.4 * s, 0.1 * s, m_marqueInterdite, 3 * Pi / 4);
            break;
        case CaseBateau:
            // The bevel is a fixed number of board units, not a share of the square: more squares
            // to a side leave a smaller face.
            DessineBiseau(dc, coin, s, BiseauBateau, m_faceBateau, m_bateauSombre, m_bateauClair,
                          true);
            break;
        case CaseTouchee:
            // The human's own hit ships stand out in colour.
            DessineBiseau(dc, coin, s, BiseauBateau, m_propre && !m_machine ? m_faceTouchee : m_faceBateau,
                          m_bateauSombre, m_bateauClair, false);
            break;
        default:
            DessineCarre(dc, coin, s, m_autreCase);
            break;
    }
}

void Tgraphique::DessineReperes(wxDC& dc, bool lignes) {
    // The step has to be shrunk as PlateauVersEcran does, because the labels are placed through
    // VersEcran, which knows nothing of the margin.
    const double pas = TailleCase() * (LargeurVue - 2.0 * MargeVue) / LargeurVue;
    const wxPoint depart = lignes ? VersEcran(0, MargeVue + pas / 2) : VersEcran(MargeVue + pas / 2, 0);
    const wxPoint avance = lignes ? VersEcran(0, pas) : VersEcran(pas, 0);
    wxCoord w = 0, h = 0;
    dc.GetTextExtent("a", &w, &h);
    if (!m_reperes || m_cote <= 0) return;
    for (int i = 0; i < m_cote; ++i) {
        // 48 is the code of '0' and 97 that of 'a': index 3 is labelled 3 on a row and d on a
        // column.
        const wxChar repere = static_cast<wxChar>((lignes ? 48 : 97) + i);
        // One component of avance is zero, so the same two formulas run down the rows or along the
        // columns. DrawText takes the text's top left corner, hence the half height taken off y.
        const int x = static_cast<int>(depart.x + w / 2.0 + i * avance.x);
        const int y = static_cast<int>(depart.y - h / 2.0 + 5 + i * avance.y);
        dc.DrawText(wxString(repere), x, y);
    }
}

void Tgraphique::Dessine(wxDC& dc) {
    if (!m_visible) return;
    // The board comes first because its face would paint over squares already drawn.
    DessinePlateau(dc);
    if (m_graphe) {
        DessineReperes(dc, true);
        DessineReperes(dc, false);
        DessineLegende(dc);
    } else {
        // As the repaints draw them: beside the squares only.
        dc.SetDeviceClippingRegion(HorsDesCases(wxRegion(wxRect(GetClientSize()))));
        DessineReperes(dc, true);
        DessineReperes(dc, false);
        DessineLegende(dc);
        // The clipping must go before the loop below, or the squares, which lie outside that
        // region, would not appear.
        dc.DestroyClippingRegion();
    }
    // The grid's storage is 12 x 12 whatever the side in use.
    const int cote = m_graphe ? m_cote : std::min(m_cote, TailleMaxGrille);
    for (int c = 0; c < cote; ++c)
        for (int l = 0; l < cote; ++l) {
            // The chart's side needs no cap above, since DessineCellule ignores cells from
            // NbNiveaux on. A grid with no squares attached shows the bare board.
            if (m_graphe) DessineCellule(dc, c, l);
            else if (m_cases) DessineCaseSeule(dc, m_cases[c][l]);
        }
}

void Tgraphique::OnPaint(wxPaintEvent&) {
    // Created even when nothing will be drawn: wxWidgets requires a wxPaintDC in each paint
    // handler, otherwise the window may stay marked as needing a repaint.
    wxPaintDC dc(this);
    if (!m_graphe && m_cases) {
        // Only the invalidated part is redrawn, which is what makes RefreshRect on a single square
        // cheap.
        DessineZone(dc, GetUpdateRegion());
        // The marks go over the squares just drawn, within the same region.
        if (m_visible) {
            dc.SetDeviceClippingRegion(GetUpdateRegion());
            DessineMarques(dc);
            dc.DestroyClippingRegion();
        }
        // Leaving here keeps a grid from the Clear below, which would wipe the view at each paint.
        return;
    }
    // A chart is drawn whole; the view paints its own background.
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    // Done for a hidden view too, so that its former picture gives way to the plain background.
    dc.Clear();
    if (m_visible) Dessine(dc);
}
