// The draw of the class of layout the computer aims at: its own fleet's class
// when it lays it out, the class it predicts for the opponent when it shoots.
#pragma once
#include <array>
#include <utility>

#include "personalities/Personnalite.h"

// A class of layout: (compact level, marginal level), each 0..4.
using TClasse = std::pair<int, int>;

// The value of a fleet's measure that a level stands for.
constexpr double ValeurParNiveau = NbNiveaux / (NbNiveaux - 1.0);  // 1.25

// The 100 slots the class is drawn from, each cell of the table getting
// slots in proportion to its score.
std::array<TClasse, 100> TableTirage(const TPersonnalite& p);
// One slot of that table, at random.
TClasse TirageNiveaux(TPersonnalite p);
