// Mouse input: a click becomes a square, and the square goes to the game
// (fleet building, a shot) or to the chart's table.
#include <algorithm>
#include <cmath>

#include "game/Joueur.h"
#include "game/Partie.h"
#include "game/PersonnalitesEnJeu.h"
#include "personalities/Personnalite.h"
#include "views/Tgraphique.h"

namespace {
// Truncation towards zero, then into 0..cote-1, so that margins and bevels
// land on the nearest edge square.
int Borne(double x, int cote) {
    if (!std::isfinite(x)) return 0;
    const double t = std::trunc(x);
    if (t < 0) return 0;
    if (t > cote - 1) return std::max(cote - 1, 0);
    return static_cast<int>(t);
}
}  // namespace

wxPoint Tgraphique::EcranVersCase(int x, int y) const {
    const wxSize taille = GetClientSize();
    const double u = static_cast<double>(x) / taille.x * LargeurVue;
    const double v = static_cast<double>(y) / taille.y * HauteurVue;
    // Multiplying before dividing keeps exact the points that fall on a
    // square's edge.
    const double bx = (u - MargeVue) * LargeurVue / (LargeurVue - 2 * MargeVue);
    const double by = (v - MargeVue) * HauteurVue / (HauteurVue - 2 * MargeVue);
    const double s = TailleCase();
    return wxPoint(Borne((bx - BiseauPlateau) / s, m_cote), Borne((by - BiseauPlateau) / s, m_cote));
}

void Tgraphique::OnDoubleClic(wxMouseEvent& event) {
    // Only charts: on a grid the second press means nothing more.
    if (m_graphe) OnClic(event);
}

void Tgraphique::OnClic(wxMouseEvent& event) {
    if (GesteSouris(event)) return;
    const wxPoint p = EcranVersCase(event.GetX(), event.GetY());
    const int colonne = p.x, ligne = p.y;
    if (m_graphe) {
        if (colonne < NbNiveaux && ligne < NbNiveaux) {
            const bool droit = event.GetEventType() == wxEVT_RIGHT_DOWN || event.GetEventType() == wxEVT_RIGHT_DCLICK;
            const float delta = droit ? -1.0f : 1.0f;
            ModifiePreference(m_machine ? Joueur1() : Joueur2(), colonne, ligne, delta);
            // The card's sentences say what the record now means.
            if (GetParent()) GetParent()->Refresh(false);
        }
    } else if (!m_machine && m_cases) {
        RafraichitCases(m_curseur, p);
        m_curseur = p;  // the keys go on from the clicked square
        if (m_propre) ClicConstruction(colonne, ligne);
        else TirHumain(m_cases[colonne][ligne]);
    }
    Refresh(true);
}
