// The toolkit's own texts (the help window's Contents, Index, Search...) in
// the game's language, from the toolkit's standard catalogue, whatever the
// system's language.
#pragma once
#include "i18n/Langue.h"

// Without the toolkit's catalogue installed its texts stay in English.
void ChoisitLangueBoiteAOutils(TLangue langue);
