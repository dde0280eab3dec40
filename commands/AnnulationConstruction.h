// "Défaire" and "Refaire": undo and redo of the human's fleet while it is
// built, from the Outils menu and Ctrl+Z, Ctrl+Shift+Z.
#pragma once

class wxMenu;

// The two items and a separator after them, greyed until there is
// something to undo or redo.
void AjouteArticlesAnnulation(wxMenu* outils);
