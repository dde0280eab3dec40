// The runner's choices of how the computer plays: the expert level for
// Machine1, the reinforcement of each side's model during a game.
#pragma once
#include <string>

struct TOptions;

// Applies them; false with the reason when --reinforce is not understood.
bool AppliqueNiveau(const TOptions& o, std::string& erreur);

// The share of wins with its 95 % interval (Wilson), as "51.0 % (49.2–52.8)".
std::string PartAvecIntervalle(int gagnees, int parties);
