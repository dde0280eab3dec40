/*
 * Puts the two ready-made fleet commands in the menu and on the toolbar, runs them, and keeps them
 * greyed or live. Item and tool share one identifier, so one loop can set both. Each handler acts
 * first and then refreshes that state at once; idle time refreshes it again, which catches changes
 * made elsewhere.
 */
#include "commands/FlotteToutePrete.h"

#include <wx/menu.h>
#include <wx/toolbar.h>

#include "app/MainFrame.h"
#include "commands/Identifiants.h"
#include "commands/Images.h"
#include "game/FlotteToutePrete.h"

namespace {
const char* const Reprendre = "Reprendre ma dernière flotte";
const char* const Hasard = "Flotte au hasard";
}  // namespace

void AjouteArticlesFlotte(wxMenu* outils) {
    // Created in French, relabelled in place like every other item; greyed
    // until a fleet may be laid out.
    outils->Append(ID_REPRENDRE_FLOTTE, wxString::FromUTF8(Reprendre) + "\tCtrl+R",
                   wxString::FromUTF8(Reprendre));
    outils->Append(ID_FLOTTE_HASARD, wxString::FromUTF8(Hasard) + "\tCtrl+H", wxString::FromUTF8(Hasard));
    outils->Enable(ID_REPRENDRE_FLOTTE, false);
    outils->Enable(ID_FLOTTE_HASARD, false);
    outils->AppendSeparator();
}

void AjouteOutilsFlotte(wxToolBar* barre) {
    const wxBitmap reprendre = ImageOutil(Dessin::ReprendreFlotte);
    const wxBitmap hasard = ImageOutil(Dessin::FlotteHasard);
    barre->AddTool(ID_REPRENDRE_FLOTTE, wxString::FromUTF8(Reprendre), reprendre, wxNullBitmap,
                   wxITEM_NORMAL, wxString::FromUTF8(Reprendre));
    barre->AddTool(ID_FLOTTE_HASARD, wxString::FromUTF8(Hasard), hasard, wxNullBitmap, wxITEM_NORMAL,
                   wxString::FromUTF8(Hasard));
    barre->EnableTool(ID_REPRENDRE_FLOTTE, false);
    barre->EnableTool(ID_FLOTTE_HASARD, false);
    barre->AddSeparator();
}

void MainFrame::OnReprendreFlotte(wxCommandEvent&) {
    ReprendDerniereFlotte();
    MajFlotteToutePrete();
}

void MainFrame::OnFlotteHasard(wxCommandEvent&) {
    FlotteAuHasard();
    MajFlotteToutePrete();
}

void MainFrame::OnRepos(wxIdleEvent& event) {
    // Skip passes the event on, so the toolkit's own idle work still runs after this handler.
    event.Skip();
    MajFlotteToutePrete();
    MajAnnulation();
}

void MainFrame::MajFlotteToutePrete() {
    // Only what changed is set: this runs at every idle time, yields included.
    wxMenuBar* menus = GetMenuBar();
    wxToolBar* outils = GetToolBar();
    // Both getters return null while the window has no such bar.
    if (!menus || !outils) return;
    const std::pair<int, bool> etats[] = {{ID_REPRENDRE_FLOTTE, DerniereFlottePossible()},
                                          {ID_FLOTTE_HASARD, FlotteToutePretePossible()}};
    for (const auto& [id, possible] : etats) {
        // Menu and toolbar are compared separately: if the item is greyed, the tool live and the
        // command possible, only the item is set. Setting both every time would repeat toolkit
        // work at each idle moment.
        if (menus->IsEnabled(id) != possible) menus->Enable(id, possible);
        if (outils->GetToolEnabled(id) != possible) outils->EnableTool(id, possible);
    }
}
