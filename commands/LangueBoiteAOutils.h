// The toolkit's own texts (the help window's Contents, Index, Search...) in
// the game's language, from the toolkit's standard catalogue, whatever the
// system's language.
#pragma once

// 0 French, 1 English, 2 Spanish, as the game's catalogue counts them.
// Without the toolkit's catalogue installed its texts stay in English.
void ChoisitLangueBoiteAOutils(int langue);
