// The file calls the history database makes, behind a seam as the profiles'
// are: tests make them fail (a read-only file, a full disk) to see what each
// failure leaves; the game never does.
#pragma once
#include <functional>

enum class TAppelHistorique { Ouverture, Ecriture, Synchro };

// Given the call, SQLite's code to fail it with, or 0 to let it through; an
// opening that fails with SQLITE_READONLY opens the file read-only, as a
// file the user may not write is opened.
using TEchecsHistorique = std::function<int(TAppelHistorique)>;
TEchecsHistorique& EchecsHistorique();

// The name of the file layer the history opens its database through.
const char* VfsHistorique();
