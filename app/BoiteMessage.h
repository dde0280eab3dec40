// The game's message boxes: a text, a title and an OK button, the box at
// least as wide as its title needs, so the title is never cut short.
#pragma once
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxWindow;

// Room left beside the title for the title bar's buttons, in pixels.
constexpr int MargeTitre = 160;

int BoiteMessage(wxWindow* parent, const wxString& texte, const wxString& titre);
// The size the box takes, laid out but never shown.
wxSize TailleBoiteMessage(wxWindow* parent, const wxString& texte, const wxString& titre);
