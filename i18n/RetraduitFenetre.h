// Puts a window and everything in it into the current language, in place.
#pragma once

class wxWindow;

// Frames get their title retranslated, other windows their label; tooltips
// too. Text controls are left alone with all they hold (the log keeps its
// lines as written). Children follow their parent, depth first, top-level
// windows created with this one as parent included.
void RetraduitFenetre(wxWindow* fenetre);
