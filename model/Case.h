// A square of a board: its state and where it stands.
#pragma once
#include <cstdint>

class TGrille;

// The numbers are stored and compared as such.
enum EtatCase : int32_t {
    CaseVide = 1,       // nothing there / nothing known yet
    CaseEau = 2,        // a shot fell on open water
    CaseInterdite = 3,  // water next to a ship: no ship may stand here
    CaseBateau = 6,     // an intact part of a ship
    CaseTouchee = 7     // a part of a ship that has been hit
};

// Small value type, copied freely; a copy keeps pointing at its grid.
struct TCase {
    int32_t etat = 0;
    int32_t colonne = 0;
    int32_t ligne = 0;
    TGrille* grille = nullptr;

    bool EstDansUnCoin() const;
    bool EstAuBord() const;
};
