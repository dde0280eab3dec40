// Reference shooters the computer player is measured against, each in the
// usual form of its name. They shoot for a side of the game through the
// game's shooter interface and see only what the side knows of the enemy
// fleet, from the answers recorded in its picture.
#pragma once
#include <string>
#include <vector>

#include "ai/Densite.h"

class TTireur;

enum class TTireurReference {
    Hasard,        // any square not shot yet
    ChasseCible,   // at random until a hit, then around it
    Parite,        // the same, searching first a pattern no ship afloat of
                   // two squares or more can avoid: the board's smaller colour
                   // for straight and bent ships
    Densite        // the square most places of the ships afloat cover
};
const char* NomTireur(TTireurReference t);

// The reference shooter as a side's shooter. Its draws come from the game's
// generator, one a shot.
TTireur& TireurReference(TTireurReference t);

// What a shooter knows at the start of a game on these rules.
TConnaissance ConnaissanceInitiale(int cote, int forme);

// The shot of a reference shooter: a square index (TMasque) not shot yet.
int TirReference(TTireurReference t, const TConnaissance& k, TAlea& alea);

// The squares the parity hunt searches first while ships of two squares or
// more are afloat: under the straight and bent rules the board's colour
// with fewer squares; under the free rule, where a ship may stand corner to
// corner, every square but those of even column and even row. Empty when
// only one-square ships are left.
TMasque MotifParite(const TConnaissance& k);

// Scores of the independent density: for each ship afloat, each place it
// could stand on; places through a damaged ship count far more.
std::vector<double> DensiteIndependante(const TConnaissance& k);
