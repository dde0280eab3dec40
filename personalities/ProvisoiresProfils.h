// The temporary files a save writes beside its file, and those a crashed or
// killed run left behind. Their names are ours beyond doubt: hidden, and
// ending in ".quelmor-" and six letters or digits, a form no profile, backup
// or copy of the player's takes.
#pragma once
#include <string>

// The name a save's temporary file is made from (mkstemp's model):
// "<folder>/.<name>.quelmor-XXXXXX", the name shortened so that the whole
// stays within the system's limit on a name, whatever the target's length.
std::string ModeleProvisoire(const std::string& cible);
// Whether a file name has the form of our temporary files, whichever file
// they were meant to replace.
bool NomDeProvisoire(const std::string& nom);
// Removes, in the folder, the temporary files of ours that no running save
// holds (a save keeps its own locked) and that are more than a few seconds
// old. Best effort: whatever cannot be looked at is left.
void NettoieProvisoires(const std::string& dossier);
