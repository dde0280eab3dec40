// quelmor-force --habits: what the expert gains, game after game, against
// players who keep a habit, and what it loses against one who keeps none.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Placeurs.h"
#include "ai/Habitudes.h"

// A player with a habit: each call lays out their next fleet.
struct TPlaceurHabituel {
    std::string nom;
    virtual ~TPlaceurHabituel() = default;
    virtual TFlotte Suivante(TAlea& alea) = 0;
};
// "repeat", "repeat3", "class", "edge", "uniform" on these rules; the fleets
// a repeating player keeps are drawn from `alea`; `c`, `m`: the class of
// "class". nullptr for an unknown name.
std::unique_ptr<TPlaceurHabituel> PlaceurHabituel(const std::string& nom, int cote, int forme, int c, int m,
                                                  TAlea& alea);

// The class of a whole fleet, as the learning measures it.
std::pair<int, int> ClasseDeFlotte(const TFlotte& flotte, int cote, int forme);

// The habits of a player who laid out `passees` (oldest first) in a fresh
// history.
THabitudes HabitudesDe(const std::vector<TFlotte>& passees, int cote, int forme);

// The class the "class" placer keeps by default under these rules.
std::pair<int, int> ClasseHabituelle(int cote, int forme);

// Runs the measure with the options after --habits; the exit code.
int MesureHabitudes(int argc, char** argv);
