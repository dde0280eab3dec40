// What the match runner writes: UTF-8 text, and files that appear whole or
// not at all.
#pragma once
#include <cstdio>
#include <memory>
#include <string>

#include "i18n/Utf8.h"
#include "personalities/GardeSignaux.h"

void EcritUtf8(std::FILE* flux, const std::wstring& texte);

// A file written beside its final name and renamed over it once complete.
class TFichierProvisoire {
public:
    // Opens the temporary file; false (with errno's reason) if the folder
    // cannot take it.
    bool Ouvre(const std::string& chemin, std::string& erreur);
    std::FILE* Flux() { return flux_; }
    // Flushes, closes and renames; false with the reason if any step failed.
    bool Valide(std::string& erreur);
    ~TFichierProvisoire();  // an unfinished file is removed

private:
    std::string chemin_, provisoire_;
    std::FILE* flux_ = nullptr;
    std::unique_ptr<TGardeProvisoire> garde_;  // a stop removes the unfinished file
};
