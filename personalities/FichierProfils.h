// Profile files: a headerless sequence of 140-byte personality records.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "personalities/Personnalite.h"

// Loads the file into the personality list and hands the records to the two
// sides (DonneProfilsAuxJoueurs, game/PersonnalitesEnJeu.h). On failure logs the error line (naming `nomFichier`), leaves the
// list untouched and returns false.
bool ChargeProfils(const std::string& chemin, const std::wstring& nomFichier);
// Writes the list to the file, replacing it whole only once the new content
// is safely on disk. On failure logs the error line and returns false.
bool EnregistreProfils(const std::string& chemin, const std::wstring& nomFichier);

// Gives up to `taille` bytes of the source: how many it gave, 0 when it has
// no more, a negative number on a read error.
using TLecture = std::function<long(char* tampon, std::size_t taille)>;
// The records of a source announced `longueur` bytes long, read 140 bytes at
// a time into one buffer record: a short last read keeps the rest of what the
// buffer held before. Stops early when the source gives nothing or fails.
std::vector<TPersonnalite> LitProfils(long long longueur, const TLecture& lit);
