// Positions of a machine game for the benchmarks, reached by playing a seeded
// game with the game's own functions.
#pragma once
#include <memory>

#include "game/Joueur.h"

enum class TPhase { Recherche, Chasse };

// Sets the rules, lays out both fleets and plays until Joueur1 is about to
// shoot in the given phase, with about `tirs` of its shots behind it.
// Returns a copy of Joueur1 as it stands then.
std::unique_ptr<TJoueur> PreparePosition(int taille, int forme, TPhase phase, int tirs, unsigned graine);
