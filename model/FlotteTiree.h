// A whole fleet drawn at random under the rules in force, for the human's
// grid: every legal fleet equally likely, as far as a quick draw allows.
// The computer's own placer (ai/) is never used for it: that one follows
// what it has learned and would give a player the computer's habits.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "model/Forme.h"

struct TPosition {
    int colonne = 0;
    int ligne = 0;
    bool operator==(const TPosition& p) const { return colonne == p.colonne && ligne == p.ligne; }
    bool operator<(const TPosition& p) const {
        return colonne != p.colonne ? colonne < p.colonne : ligne < p.ligne;
    }
};

// A fleet as squares: one list per ship, each list in an order where every
// square after the first extends the squares before it under the shape rule.
using TPlanFlotte = std::vector<std::vector<TPosition>>;

// Every place a ship of `taille` squares may take on a cote x cote grid
// under `forme`, each a distinct set of squares, in growth order.
std::vector<std::vector<TPosition>> EmplacementsBateau(int taille, int cote, TForme forme);

// Ships of sizes 4 down to 1 as `composition` asks (index = size - 1), no
// two touching, not even corner to corner. Draws through the game's
// generator. Empty only if no fleet fits at all.
TPlanFlotte TireFlotte(int cote, TForme forme, const std::array<int32_t, 4>& composition);

// A fleet partly laid, completed at random around the ships already there:
// the ships of `posee` first, unchanged and in their order, then the ships
// the composition still asks for, largest first, none touching another,
// drawn through the game's generator. Empty when they do not fit around the
// ships laid, or when those already break the rules.
TPlanFlotte CompleteFlotte(const TPlanFlotte& posee, int cote, TForme forme,
                           const std::array<int32_t, 4>& composition);

// The plan is a fleet the player could have clicked: on the grid, ships of
// the right shapes and sizes, none touching another.
bool PlanLegal(const TPlanFlotte& plan, int cote, TForme forme,
               const std::array<int32_t, 4>& composition);
