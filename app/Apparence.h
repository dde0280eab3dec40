// What the game's windows share in looks: background, small font, colours.
#pragma once
#include <array>

#include <wx/colour.h>

class wxWindow;

// The system's active-border colour, read once.
const wxColour& CouleurFond();
// The window's own font at 8 points.
void AppliquePolicePetite(wxWindow* fenetre);
// grey, cream, cyan, silver, red, black, yellow, green
const std::array<wxColour, 8>& Palette();
