// Whole ships on the construction grid: the view forwards the press, the
// moves, the release and the keys to the gesture of the game
// (game/GesteConstruction.h), and colours the squares it would take.
#include <algorithm>

#include <wx/dc.h>

#include "game/GesteConstruction.h"
#include "views/Tgraphique.h"

namespace {
const wxColour VertApercu(0, 255, 0);   // the palette's green: it may be laid
const wxColour RougeApercu(255, 0, 0);  // the palette's red: it may not
}  // namespace

bool Tgraphique::GesteSouris(wxMouseEvent& event) {
    if (m_graphe || m_machine || !m_propre || !m_cases) return false;
    if (event.GetEventType() == wxEVT_RIGHT_DOWN) {
        // A ship held turns; otherwise the right button clicks, as ever.
        if (!GesteEnCours()) return false;
        if (TourneGeste()) Refresh(false);
        return true;
    }
    if (event.GetEventType() != wxEVT_LEFT_DOWN) return false;
    const wxPoint p = EcranVersCase(event.GetX(), event.GetY());
    AbandonneGeste();  // one drawn at the keyboard gives way
    if (!CommenceGeste(p.x, p.y)) return false;
    RafraichitCases(m_curseur, p);
    m_curseur = p;  // the keys go on from the pressed square
    m_gesteSouris = true;
    if (!HasCapture()) CaptureMouse();
    // R turns the ship held: the keys come here.
    if (AcceptsFocus() && !HasFocus()) SetFocus();
    Refresh(false);
    return true;
}

void Tgraphique::OnGlisse(wxMouseEvent& event) {
    event.Skip();
    if (!m_gesteSouris || !GesteEnCours()) return;
    const wxPoint p = EcranVersCase(event.GetX(), event.GetY());
    if (!PoursuitGeste(p.x, p.y)) return;
    m_curseur = p;
    Refresh(false);
}

void Tgraphique::OnRelache(wxMouseEvent& event) {
    event.Skip();
    if (!m_gesteSouris) return;
    m_gesteSouris = false;
    if (HasCapture()) ReleaseMouse();
    if (!GesteEnCours()) return;
    const wxPoint p = EcranVersCase(event.GetX(), event.GetY());
    PoursuitGeste(p.x, p.y);
    TermineGeste();
    Refresh(true);
}

void Tgraphique::OnCapturePerdue(wxMouseCaptureLostEvent&) {
    // Another window took the pointer (a box, the window manager).
    if (!m_gesteSouris) return;
    m_gesteSouris = false;
    AbandonneGeste();
    Refresh(false);
}

bool Tgraphique::GesteClavier(wxKeyEvent& event) {
    if (!m_propre || m_machine || m_graphe || !m_cases) return false;
    const int code = event.GetKeyCode();
    if (m_gesteSouris) {
        // The pointer holds the ship: R turns it, Esc drops it.
        if (code == WXK_ESCAPE) {
            m_gesteSouris = false;
            if (HasCapture()) ReleaseMouse();
            AbandonneGeste();
            Refresh(false);
            return true;
        }
        if (code == 'R' || code == 'r') {
            if (TourneGeste()) Refresh(false);
            return true;
        }
        return false;
    }
    int dc = 0, dl = 0;
    switch (code) {
        case WXK_LEFT:
        case WXK_NUMPAD_LEFT: dc = -1; break;
        case WXK_RIGHT:
        case WXK_NUMPAD_RIGHT: dc = 1; break;
        case WXK_UP:
        case WXK_NUMPAD_UP: dl = -1; break;
        case WXK_DOWN:
        case WXK_NUMPAD_DOWN: dl = 1; break;
        default: break;
    }
    if (dc != 0 || dl != 0) {
        // Shift starts a ship at the cursor; once one is held, every arrow
        // takes it further.
        if (!GesteEnCours()) {
            if (!event.ShiftDown() || !CommenceGeste(m_curseur.x, m_curseur.y)) return false;
        }
        const int dernier = std::max(std::min(m_cote, TailleMaxGrille) - 1, 0);
        const wxPoint avant = m_curseur;
        m_curseur.x = std::clamp(m_curseur.x + dc, 0, dernier);
        m_curseur.y = std::clamp(m_curseur.y + dl, 0, dernier);
        PoursuitGeste(m_curseur.x, m_curseur.y);
        RafraichitCases(avant, m_curseur);
        Refresh(false);
        return true;
    }
    if (!GesteEnCours()) return false;
    switch (code) {
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER:
            TermineGeste();
            Refresh(true);
            return true;
        case WXK_ESCAPE:
            AbandonneGeste();
            Refresh(false);
            return true;
        case 'R':
        case 'r':
            if (TourneGeste()) Refresh(false);
            return true;
        default: return false;
    }
}

void Tgraphique::DessineApercu(wxDC& dc) {
    if (!m_propre || m_machine || m_graphe || !GesteEnCours()) return;
    const TApercuGeste apercu = ApercuGeste();
    const int cote = std::min(m_cote, TailleMaxGrille);
    const double s = TailleCase();
    dc.SetBrush(wxBrush(apercu.verdict.Possible() ? VertApercu : RougeApercu));
    dc.SetPen(wxPen(m_contour, 1));
    for (const TPosition& c : apercu.cases) {
        if (c.colonne < 0 || c.ligne < 0 || c.colonne >= cote || c.ligne >= cote) continue;
        const wxRealPoint coin(BiseauPlateau + c.colonne * s, BiseauPlateau + c.ligne * s);
        const wxPoint a = PlateauVersEcran(coin);
        const wxPoint b = PlateauVersEcran(coin + wxRealPoint(s, s));
        const int retrait = std::max(2, (b.x - a.x) / 10);
        dc.DrawRectangle(a.x + retrait, a.y + retrait, std::max(b.x - a.x - 2 * retrait, 1),
                         std::max(b.y - a.y - 2 * retrait, 1));
    }
}
