// The match runner's command line.
#pragma once
#include <string>

#include "i18n/Langue.h"

struct TOptions {
    int parties = 100;
    int grille = 10;
    int forme = 0;
    bool graineDonnee = false;
    unsigned graine = 0;
    TLangue langue = TLangue::Francais;
    bool journal = false;  // print the log as the window shows it
    std::string profil;    // personalities to start from
    std::string sauve;     // where to save them after the run
    std::string csv;       // one row per game
    bool expert = false;   // Machine1 plays at the expert level
    std::string renfort;   // reinforcement during the game: "A" or "A,B" (Machine1, Machine2)
    int series = 1;        // independent series of `parties` games each
    std::string historique;  // the history database each game's row goes to
};

// Reads argv into options; false with a one-line reason on a bad option.
// `aide` is set when the usage was asked for.
bool LitOptions(int argc, char** argv, TOptions& options, std::string& erreur, bool& aide);

extern const char* const UsageSim;
