// Loads the help module (commands/ModuleAide.h) the first time the help is asked
// for, and keeps it to the end.
#pragma once
#include <string>

#include "commands/ModuleAide.h"

struct TModuleAide {
    TCreeAide cree = nullptr;
    TMontreAide montre = nullptr;
    TDetruitAide detruit = nullptr;
};

// The module's functions; null, with the reason in `raison`, when it cannot
// be found or loaded.
const TModuleAide* ModuleAide(std::wstring& raison);
// Deletes a controller the module made (and its window); null after.
void DetruitAide(wxHtmlHelpController*& aide);
