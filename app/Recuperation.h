// Where the recoveries of unsaved learning lie: the game's data folder, one
// file per window and profile, the game's own files.
#pragma once
#include <string>

// The data folder, as the system names it.
std::string DossierRecuperations();
// The current main window's own recovery for its profile (empty without one).
std::string CheminRecuperation();
