// File names are bytes on Linux, not always UTF-8 ones: a folder named in
// another encoding (an old disk, XDG_DATA_HOME set by another program) must
// reach the system exactly as it was given.
#pragma once
#include <wx/string.h>

// From here on the toolkit's file-name conversion carries any bytes through
// a round trip, where the locale is UTF-8. Called once at start.
void PrendCheminsEnOctets();
// An environment variable as a file name, its bytes kept; empty when unset.
wxString CheminEnvironnement(const char* variable);
