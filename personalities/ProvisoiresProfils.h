// The temporary files a save writes beside its profile file, and those a
// crashed or killed run left behind.
#pragma once
#include <string>

// The name a save's temporary file is made from (mkstemp's model).
std::string ModeleProvisoire(const std::string& cible);
// Whether a file name is one of ours: a profile's or `cible`'s name followed
// by a dot and six letters or digits.
bool NomDeProvisoire(const std::string& nom, const std::string& baseCible);
// Removes, in the folder, the temporary files of ours that no running save
// holds (a save keeps its own locked) and that are more than a few seconds
// old. Best effort: whatever cannot be looked at is left.
void NettoieProvisoires(const std::string& dossier, const std::string& baseCible);
