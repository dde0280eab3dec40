// The one whole-fleet draw by rejection, shared by the human's "au hasard"
// fleet and the strength tool's uniform layouts: each ship at any of the
// places of its size alike, the whole fleet thrown away as soon as a ship
// meets one drawn before it. Every legal fleet comes out with the same
// chance: a fleet is kept only if every ship of it was drawn, each draw is
// uniform, and the ships of one size are told apart only by their order,
// the same for all fleets.
#pragma once
#include <cstddef>
#include <vector>

// `places[t]` lists the places of size t; `occupation` answers Vide(),
// Libre(place) and Pose(place); `tirage(n)` gives a whole number 0..n-1.
// `tailles` lists the ships, largest first (a try that fails tends to fail
// early). Fills `choix` in the order of `tailles`; false after `essais`
// fleets thrown away.
template <class TPlaces, class TOccupation, class FTirage, class TPlace>
bool TireFlotteParRejet(const std::vector<int>& tailles, const TPlaces& places, TOccupation& occupation,
                        FTirage&& tirage, int essais, std::vector<const TPlace*>& choix) {
    for (int essai = 0; essai < essais; ++essai) {
        occupation.Vide();
        choix.clear();
        for (int t : tailles) {
            const auto& liste = places[static_cast<size_t>(t)];
            const TPlace& place = liste[static_cast<size_t>(tirage(static_cast<int>(liste.size())))];
            if (!occupation.Libre(place)) break;
            occupation.Pose(place);
            choix.push_back(&place);
        }
        if (choix.size() == tailles.size()) return true;
    }
    return false;
}
