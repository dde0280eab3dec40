// Placing windows in thousandths of their parent's client area, so that the
// layout follows any size the user gives the window.
#pragma once
#include <wx/gdicmn.h>

class wxWindow;

// x = trunc(a * largeur / 1000), y = trunc(b * hauteur / 1000).
wxPoint PositionPourMille(int a, int b, int largeur, int hauteur);
// largeur / 1000 and hauteur / 1000 are taken to single precision first;
// each side is then rounded half away from zero.
wxSize TaillePourMille(int a, int b, int largeur, int hauteur);

// The same, on the window's client size at this moment.
wxPoint PositionPourMille(int a, int b, const wxWindow* fenetre);
wxSize TaillePourMille(int a, int b, const wxWindow* fenetre);

// The main window's rectangle at start; the card stands at its left.
const wxRect& RectangleParDefaut();
