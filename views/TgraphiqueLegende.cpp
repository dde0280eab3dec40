// The grid's name beneath its board, so that a player tells the four grids
// apart without hovering over them. It takes the margin below the board
// where the view shows it: the windows laid over the view (the control
// panel over the large grids' lowest pixels, a large grid over the small
// ones' right edge) and the parent's edge are taken off. The font shrinks
// to fit that room, down to a size still read; when even that does not
// fit, the name is not written and its tooltip stays.
#include <algorithm>

#include <wx/control.h>
#include <wx/dc.h>
#include <wx/tooltip.h>

#include "views/Tgraphique.h"

namespace {
constexpr int PlusPetitePolice = 6;  // points
}

void Tgraphique::FixeLegende(bool legende) {
    m_avecLegende = legende;
    MajLegende();
}

void Tgraphique::MajLegende() {
    const wxString legende = m_avecLegende && GetToolTip() ? GetToolTip()->GetTip() : wxString();
    if (legende == m_legende) return;
    m_legende = legende;
    Refresh(false);
}

wxRect Tgraphique::ZoneLegende() const {
    const wxSize taille = GetClientSize();
    const int haut = PlateauVersEcran(0, LargeurVue).y + 1;
    int gauche = 0, droite = taille.x, bas = taille.y;
    if (const wxWindow* parent = GetParent()) {
        // The parent's client area ends the view on the right.
        const wxPoint ici = GetPosition();
        droite = std::min(droite, parent->GetClientSize().x - ici.x);
        // Siblings created later are drawn over this view.
        bool apres = false;
        for (const wxWindow* autre : parent->GetChildren()) {
            if (autre == this) {
                apres = true;
                continue;
            }
            if (!apres || !autre->IsShown() || autre->IsTopLevel()) continue;
            wxRect r = autre->GetRect();
            r.Offset(-ici.x, -ici.y);
            const wxRect bande(gauche, haut, std::max(droite - gauche, 0), std::max(bas - haut, 0));
            if (!r.Intersects(bande)) continue;
            if (r.GetTop() <= haut && r.GetBottom() >= bas - 1) {
                // Beside the band: it narrows it.
                if (r.GetLeft() > (gauche + droite) / 2) droite = std::min(droite, r.GetLeft());
                else gauche = std::max(gauche, r.GetRight() + 1);
            } else if (r.GetTop() > haut) {
                bas = std::min(bas, r.GetTop());  // from below
            } else {
                bas = haut;  // over its top: no room
            }
        }
    }
    return wxRect(gauche, haut, std::max(droite - gauche, 0), std::max(bas - haut, 0));
}

wxFont Tgraphique::PoliceLegende(const wxRect& zone, const wxString& texte) const {
    wxFont police = GetFont();
    if (!police.IsOk() || texte.empty() || zone.IsEmpty()) return wxFont();
    // A few pixels on each side, so that the name does not touch the edge.
    const int largeur = zone.width - 4;
    for (int points = police.GetPointSize(); points >= PlusPetitePolice; --points) {
        police.SetPointSize(points);
        int l = 0, h = 0;
        GetTextExtent(texte, &l, &h, nullptr, nullptr, &police);
        if (h > zone.height) continue;
        if (l <= largeur || points == PlusPetitePolice) return police;
    }
    return wxFont();
}

wxRect Tgraphique::RectangleLegende() const {
    if (!m_avecLegende || m_graphe || !m_visible || m_legende.empty()) return wxRect();
    const wxRect zone = ZoneLegende();
    const wxFont police = PoliceLegende(zone, m_legende);
    if (!police.IsOk()) return wxRect();
    int l = 0, h = 0;
    GetTextExtent(m_legende, &l, &h, nullptr, nullptr, &police);
    l = std::min(l, zone.width - 4);
    // Centred under the board, within the part of the margin shown.
    const int centre = (PlateauVersEcran(0, 0).x + PlateauVersEcran(LargeurVue, 0).x) / 2;
    const int x = std::max(zone.x + 2, std::min(centre - l / 2, zone.GetRight() - 1 - l));
    return wxRect(x, zone.y + (zone.height - h) / 2, l, h);
}

void Tgraphique::DessineLegende(wxDC& dc) {
    const wxRect place = RectangleLegende();
    if (place.IsEmpty()) return;
    wxString texte = m_legende;
    const wxFont police = PoliceLegende(ZoneLegende(), m_legende);
    const wxFont avant = dc.GetFont();
    dc.SetFont(police);
    // Too long even in the smallest font: it ends with an ellipsis, the
    // tooltip has it whole.
    if (dc.GetTextExtent(texte).x > place.width)
        texte = wxControl::Ellipsize(texte, dc, wxELLIPSIZE_END, place.width, wxELLIPSIZE_FLAGS_NONE);
    dc.DrawText(texte, place.x, place.y);
    dc.SetFont(avant);
}
