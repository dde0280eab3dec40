// A top-level window's first layout at its own size, not at the toolkit's
// placeholder.
#pragma once

class wxTopLevelWindow;

// To be called just before a window is shown for the first time.
void DonneTailleAvantAffichage(wxTopLevelWindow& fenetre);
