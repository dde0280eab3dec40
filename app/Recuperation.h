// Where the recovery of unsaved learning lies: the records, and beside them
// the path of the profile they belong to. Both in the game's data folder,
// both the game's own files.
#pragma once
#include <string>

std::string CheminRecuperation();
std::string CheminProfilRecupere();
