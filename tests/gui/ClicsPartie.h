// Playing in the real main window as the human does: presses on the squares
// of a view, presses of the answer buttons, and a whole legal fleet built by
// clicks on "Votre grille".
#pragma once
#include <utility>
#include <vector>

#include <wx/button.h>

#include "app/MainFrame.h"
#include "commands/Identifiants.h"
#include "tests/gui/Environnement.h"
#include "tests/gui/VuesRendu.h"
#include "views/Tgraphique.h"

using Clics = std::vector<std::pair<int, int>>;

// A legal fleet of the 10 x 10 grid, in an order the building accepts.
inline const Clics Flottille = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {6, 0}, {7, 0}, {8, 0},
                                {0, 4}, {0, 5}, {0, 6}, {3, 4}, {4, 4}, {6, 4}, {6, 5},
                                {9, 3}, {9, 4}, {2, 8}, {4, 8}, {6, 8}, {8, 8}};

// A click of a mouse button on square (c, l), where the human would click
// it: the press, and for the left button its release on the same square
// (the construction grid takes a press that never left its square as a
// click when it is released). A disabled view gets no mouse events at all.
inline bool Clique(Tgraphique* vue, int c, int l, wxEventType bouton = wxEVT_LEFT_DOWN) {
    if (!vue->IsEnabled()) return false;
    const double s = 9600.0 / vue->m_cote;
    const wxSize t = vue->GetClientSize();
    const wxPoint ici(PixelPlateau(200 + (c + 0.5) * s, t.x), PixelPlateau(200 + (l + 0.5) * s, t.y));
    wxMouseEvent clic(bouton);
    clic.SetPosition(ici);
    clic.SetEventObject(vue);
    vue->GetEventHandler()->ProcessEvent(clic);
    if (bouton == wxEVT_LEFT_DOWN) {
        wxMouseEvent relache(wxEVT_LEFT_UP);
        relache.SetPosition(ici);
        relache.SetEventObject(vue);
        vue->GetEventHandler()->ProcessEvent(relache);
    }
    return true;
}

// A press of the button, as long as it is enabled.
inline bool Appuie(wxButton* bouton) {
    if (!bouton->IsEnabled()) return false;
    wxCommandEvent appui(wxEVT_BUTTON, bouton->GetId());
    appui.SetEventObject(bouton);
    bouton->GetEventHandler()->ProcessEvent(appui);
    return true;
}

// A game started and the fleet above built on the human's grid; false when
// a square could not be clicked.
inline bool ConstruitLaFlottille(MainFrame& f) {
    Commande(ID_LANCE);
    bool tous = true;
    for (const auto& [c, l] : Flottille) tous = Clique(f.m_vueVotreGrille, c, l) && tous;
    return tous;
}
