// "Reprendre ma dernière flotte" and "Flotte au hasard": the human's fleet in
// one step while it is built, from the Outils menu and the toolbar.
#pragma once

class wxMenu;
class wxToolBar;

// The two items and a separator after them, with their accelerators.
void AjouteArticlesFlotte(wxMenu* outils);
// The two tools and a separator after them.
void AjouteOutilsFlotte(wxToolBar* barre);
