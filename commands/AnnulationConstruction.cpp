/*
 * Puts undo and redo in a menu and ties them to the fleet's construction history: each command
 * changes the history, then MajAnnulation sets both items from what the history still allows.
 */
#include "commands/AnnulationConstruction.h"

#include <wx/menu.h>

#include "app/MainFrame.h"
#include "commands/Identifiants.h"
#include "game/HistoriqueConstruction.h"

void AjouteArticlesAnnulation(wxMenu* outils) {
    // Created in French, relabelled in place like every other item.
    outils->Append(ID_DEFAIRE, wxString::FromUTF8("Défaire") + "\tCtrl+Z", wxString::FromUTF8("Défaire"));
    outils->Append(ID_REFAIRE, "Refaire\tCtrl+Shift+Z", "Refaire");
    outils->Enable(ID_DEFAIRE, false);
    outils->Enable(ID_REFAIRE, false);
    outils->AppendSeparator();
}

void MainFrame::OnDefaire(wxCommandEvent&) {
    AnnuleConstruction();
    // One undo can change both items, so they are refreshed now, not at the next idle time.
    MajAnnulation();
}

void MainFrame::OnRefaire(wxCommandEvent&) {
    RetablitConstruction();
    MajAnnulation();
}

void MainFrame::MajAnnulation() {
    // Only what changed is set: this runs at every idle time.
    wxMenuBar* menus = GetMenuBar();
    // GetMenuBar returns null while the frame has no menu bar.
    if (!menus) return;
    const std::pair<int, bool> etats[] = {{ID_DEFAIRE, AnnulationPossible()},
                                          {ID_REFAIRE, RetablissementPossible()}};
    // With both items grey and only a redo possible, just ID_REFAIRE is touched.
    for (const auto& [id, possible] : etats)
        if (menus->IsEnabled(id) != possible) menus->Enable(id, possible);
}
