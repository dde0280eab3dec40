// The marks a view draws over its squares, once the squares are drawn: the
// last shot that landed on the grid, the keyboard cursor, the fleet the
// human did not find, and the answer the computer refused. Moving a mark repaints only the squares concerned.
#include <algorithm>

#include <wx/dc.h>

#include "model/Grille.h"
#include "views/Tgraphique.h"

namespace {
const wxColour MagentaDernierTir(255, 0, 255);  // stands out on water, ships and marks alike
const wxColour GrisRevele(40, 40, 40);
// Unlike the last shot's magenta, the hit squares' orange and the forbidden
// water's red.
const wxColour JauneContredit(255, 215, 0);

bool DansLaVue(const wxPoint& c, int cote) {
    return c.x >= 0 && c.y >= 0 && c.x < cote && c.y < cote && c.x < TailleMaxGrille &&
           c.y < TailleMaxGrille;
}

// Pixel rectangle of the square, `retrait` pixels inside its outline.
wxRect Interieur(const wxPoint& a, const wxPoint& b, int retrait) {
    return wxRect(a.x + retrait, a.y + retrait, std::max(b.x - a.x - 2 * retrait, 1),
                  std::max(b.y - a.y - 2 * retrait, 1));
}
}  // namespace

wxRect Tgraphique::RectangleCase(const wxPoint& c) const {
    const double s = TailleCase();
    const wxRealPoint coin(BiseauPlateau + c.x * s, BiseauPlateau + c.y * s);
    const wxPoint a = PlateauVersEcran(coin);
    const wxPoint b = PlateauVersEcran(coin + wxRealPoint(s, s));
    // The frames are drawn inside the square; a little more covers rounding.
    return wxRect(a, b).Inflate(2);
}

void Tgraphique::RafraichitCases(const wxPoint& ancienne, const wxPoint& nouvelle) {
    if (m_graphe || !m_visible) return;
    if (DansLaVue(ancienne, m_cote)) RefreshRect(RectangleCase(ancienne), false);
    if (DansLaVue(nouvelle, m_cote) && nouvelle != ancienne)
        RefreshRect(RectangleCase(nouvelle), false);
}

void Tgraphique::MarqueDernierTir(int colonne, int ligne) {
    // Repainted with the squares that changed, at the window's next frame:
    // during machine play a shot lands every few microseconds.
    m_dernierTir = wxPoint(colonne, ligne);
}

void Tgraphique::MontreFlotte(const TGrille* flotte) {
    if (flotte == m_flotteMontree) return;
    m_flotteMontree = flotte;
    Refresh(false);
}

void Tgraphique::MarqueContredite(int colonne, int ligne) {
    const wxPoint ancienne = m_contredite;
    m_contredite = wxPoint(colonne, ligne);
    RafraichitCases(ancienne, m_contredite);
}

void Tgraphique::DessineMarques(wxDC& dc) {
    if (m_graphe || !m_cases) return;
    const int cote = std::min(m_cote, TailleMaxGrille);
    const double s = TailleCase();
    auto coins = [&](int c, int l, wxPoint& a, wxPoint& b) {
        const wxRealPoint coin(BiseauPlateau + c * s, BiseauPlateau + l * s);
        a = PlateauVersEcran(coin);
        b = PlateauVersEcran(coin + wxRealPoint(s, s));
    };
    wxPoint a, b;

    // The computer's ships the human did not find: hatched, outlined, unlike
    // anything the picture itself can hold.
    if (m_flotteMontree) {
        dc.SetBrush(wxBrush(GrisRevele, wxBRUSHSTYLE_BDIAGONAL_HATCH));
        dc.SetPen(wxPen(GrisRevele, 2));
        for (int c = 0; c < cote; ++c)
            for (int l = 0; l < cote; ++l)
                if (m_flotteMontree->Case(c, l).etat == CaseBateau &&
                    m_cases[c][l].etat != CaseTouchee) {
                    coins(c, l, a, b);
                    dc.DrawRectangle(Interieur(a, b, 2));
                }
    }

    // The answer the computer refused: a frame along the square's edge,
    // outside the last shot's.
    if (DansLaVue(m_contredite, cote)) {
        coins(m_contredite.x, m_contredite.y, a, b);
        const int epaisseur = std::max(2, (b.x - a.x) / 8);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(JauneContredit, epaisseur));
        dc.DrawRectangle(Interieur(a, b, 1 + epaisseur / 2));
    }

    // The last shot: a thick frame, whatever the square holds, drawn inside
    // a ship tile's bevel so that intact and hit tiles still tell apart.
    if (DansLaVue(m_dernierTir, cote)) {
        coins(m_dernierTir.x, m_dernierTir.y, a, b);
        const int epaisseur = std::max(2, (b.x - a.x) / 10);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(MagentaDernierTir, epaisseur));
        dc.DrawRectangle(Interieur(a, b, (b.x - a.x) / 5 + epaisseur / 2));
    }

    DessineApercu(dc);

    // The keyboard cursor, while the keys go to this view.
    if (HasFocus() && DansLaVue(m_curseur, cote)) {
        coins(m_curseur.x, m_curseur.y, a, b);
        const int epaisseur = std::max(2, (b.x - a.x) / 12);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(*wxBLACK, epaisseur, wxPENSTYLE_SHORT_DASH));
        dc.DrawRectangle(Interieur(a, b, epaisseur + 3));
        dc.SetPen(wxPen(*wxWHITE, 1));
        dc.DrawRectangle(Interieur(a, b, epaisseur * 2 + 3));
    }
}
