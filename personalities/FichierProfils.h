// Profile files: a headerless sequence of 140-byte personality records.
#pragma once
#include <string>

// Loads the file into the personality list and hands the records to the two
// sides. On failure logs the error line (naming `nomFichier`), leaves the
// list untouched and returns false.
bool ChargeProfils(const std::string& chemin, const std::wstring& nomFichier);
// Writes the list to the file, replacing it whole only once the new content
// is safely on disk. On failure logs the error line and returns false.
bool EnregistreProfils(const std::string& chemin, const std::wstring& nomFichier);
