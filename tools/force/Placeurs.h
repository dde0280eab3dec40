// Where the fleets the shooters are measured on come from, and the game's
// own targeting and expert level shooting at one of them.
#pragma once
#include <vector>

#include "ai/Densite.h"
#include "personalities/Personnalite.h"

class TTireur;

using TFlotte = std::vector<TMasque>;  // one mask per ship

// Uniform random legal fleets: every legal fleet equally likely (whole
// fleets drawn and thrown away until one has no two ships touching).
TFlotte PlaceurUniforme(int cote, int forme, TAlea& alea);
// The game's placement with this record as the placer's own.
TFlotte PlaceurJeu(const TPersonnalite& record);
// A record whose draw always gives the class (c, m), whatever it learns.
TPersonnalite RecordHabituel(int c, int m);

// Shots `tireur` takes, as the first side's shooter, to sink the fleet, with
// `modele` as its opponent model, kept as it is: nothing is learned during
// the measure. Rules and generator as set by the caller. Each decision's CPU
// time in milliseconds goes to `durees` when given.
int TirsDuJeu(const TFlotte& flotte, const TPersonnalite& modele, TTireur& tireur,
              std::vector<double>* durees = nullptr);

// The opponent model Machine1 builds over a series of `parties` machine
// games against a player placing with `record`, starting from a fresh model.
TPersonnalite ModeleEntraine(const TPersonnalite& record, int parties);
