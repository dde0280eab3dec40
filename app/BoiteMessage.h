// The game's message boxes: a text, a title and an OK button, the box at
// least as wide as its title needs, so the title is never cut short.
#pragma once
#include <wx/string.h>

class wxWindow;

int BoiteMessage(wxWindow* parent, const wxString& texte, const wxString& titre);
