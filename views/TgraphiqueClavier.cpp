// Playing without the mouse: the human's two grids take the keyboard focus,
// the arrow keys move a cursor square, Enter or Space act as a click on it.
#include <algorithm>

#include "game/Partie.h"
#include "views/Tgraphique.h"

bool Tgraphique::AcceptsFocus() const {
    // Only the grids the human clicks: the construction grid and the shooting grid.
    return !m_graphe && !m_machine && m_cases && wxWindow::AcceptsFocus();
}

void Tgraphique::ActionneCase(int colonne, int ligne) {
    if (m_graphe || m_machine || !m_cases || !IsEnabled()) return;
    if (m_propre)
        ClicConstruction(colonne, ligne);
    else
        TirHumain(m_cases[colonne][ligne]);
    Refresh(true);
}

void Tgraphique::OnTouche(wxKeyEvent& event) {
    if (!AcceptsFocus()) {
        event.Skip();
        return;
    }
    if (GesteClavier(event)) return;
    const int dernier = std::max(std::min(m_cote, TailleMaxGrille) - 1, 0);
    wxPoint vers = m_curseur;
    switch (event.GetKeyCode()) {
        case WXK_LEFT:
        case WXK_NUMPAD_LEFT: --vers.x; break;
        case WXK_RIGHT:
        case WXK_NUMPAD_RIGHT: ++vers.x; break;
        case WXK_UP:
        case WXK_NUMPAD_UP: --vers.y; break;
        case WXK_DOWN:
        case WXK_NUMPAD_DOWN: ++vers.y; break;
        case WXK_HOME: vers.x = 0; break;
        case WXK_END: vers.x = dernier; break;
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER:
        case WXK_SPACE:
            ActionneCase(std::clamp(m_curseur.x, 0, dernier), std::clamp(m_curseur.y, 0, dernier));
            return;
        case WXK_TAB:
            // The frame does not move the focus itself: the view hands it on.
            Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward
                                       : wxNavigationKeyEvent::IsForward);
            return;
        default: event.Skip(); return;
    }
    vers.x = std::clamp(vers.x, 0, dernier);
    vers.y = std::clamp(vers.y, 0, dernier);
    const wxPoint avant = m_curseur;
    m_curseur = vers;
    RafraichitCases(avant, m_curseur);
}

void Tgraphique::OnFocus(wxFocusEvent& event) {
    // The cursor shows only while the keys come here; it may have been left
    // outside a smaller grid.
    const int dernier = std::max(std::min(m_cote, TailleMaxGrille) - 1, 0);
    m_curseur.x = std::clamp(m_curseur.x, 0, dernier);
    m_curseur.y = std::clamp(m_curseur.y, 0, dernier);
    RafraichitCases(m_curseur, m_curseur);
    event.Skip();
}
