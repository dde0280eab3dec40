// Reference shooters the computer player is measured against, and what a
// shooter knows: they see only the answers, as the game's sides do.
#pragma once
#include <string>
#include <vector>

#include "ai/Densite.h"

enum class TTireurReference {
    Hasard,        // any square not shot yet
    ChasseCible,   // at random until a hit, then around it
    Parite,        // the same, searching one colour of the board first
    Densite        // the square most places of the ships afloat cover
};
const char* NomTireur(TTireurReference t);

// What a shooter knows at the start of a game on these rules.
TConnaissance ConnaissanceInitiale(int cote, int forme);

// The shot of a reference shooter: a square index (TMasque) not shot yet.
int TirReference(TTireurReference t, const TConnaissance& k, TAlea& alea);

// The answer to a shot at square i of a fleet (one mask per ship):
// 0 water, 4 hit, 5 sunk, as the game's results.
int Reponse(const std::vector<TMasque>& flotte, const TMasque& touchees, int i);
// Writes an answer into what the shooter knows; the sunk ship is given by
// the fleet (a sunk ship is the hit piece it belongs to).
void NoteReponse(TConnaissance& k, const std::vector<TMasque>& flotte, int i, int code);

// Scores of the independent density: for each ship afloat, each place it
// could stand on; places through a damaged ship count far more.
std::vector<double> DensiteIndependante(const TConnaissance& k);
