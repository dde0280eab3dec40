// Whether an Esc press is meant for the play in this window, and the open
// menus that decide it.
#include <wx/dialog.h>
#include <wx/menu.h>

#include "app/MainFrame.h"

bool MainFrame::EchapPourLaPartie(const wxKeyEvent& touche) const {
    // An open menu takes Esc to close itself.
    if (m_menusOuverts > 0) return false;
    // A key goes to the window that has the focus: this one or one of its
    // controls, not the card, the About or the help window.
    auto* cible = dynamic_cast<wxWindow*>(touche.GetEventObject());
    if (!cible || wxGetTopLevelParent(cible) != this) return false;
    // Nor while a dialog of the program waits for an answer.
    for (const wxWindow* fenetre : wxTopLevelWindows) {
        const auto* dialogue = dynamic_cast<const wxDialog*>(fenetre);
        if (dialogue && dialogue->IsShown() && dialogue->IsModal()) return false;
    }
    return true;
}

void MainFrame::OnMenuOuvert(wxMenuEvent& event) {
    ++m_menusOuverts;
    event.Skip();
}

void MainFrame::OnMenuFerme(wxMenuEvent& event) {
    if (m_menusOuverts > 0) --m_menusOuverts;
    event.Skip();
}
