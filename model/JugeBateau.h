// Whether a ship of given squares may join a fleet on the grid: the rules
// that the clicks enforce square by square, judged on a whole ship at once
// (a ship drawn by dragging, or a ship moved), with the reason when not.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "model/FlotteTiree.h"
#include "model/Forme.h"

enum class TRaisonPose {
    Possible,
    HorsGrille,   // a square off the grid in use
    Occupee,      // a square holds a ship already (in `contact`)
    Forme,        // not one ship under the shape rule
    TropLong,     // longer than the largest size expected (in `taille`)
    PlusDeTaille, // every ship of that size is laid already (in `taille`)
    Touche,       // next to another ship, corners included (its square in `contact`)
};

struct TVerdictPose {
    TRaisonPose raison = TRaisonPose::Possible;
    int taille = 0;
    TPosition contact;
    bool Possible() const { return raison == TRaisonPose::Possible; }
};

// The squares form one ship under the rule: in one row or column without a
// gap (straight), joined side by side (bent), or corner to corner too (free).
bool FormeRespectee(const std::vector<TPosition>& cases, TForme forme);

// `autres`: the ships already laid, which the new one must not touch.
TVerdictPose JugeBateau(const std::vector<TPosition>& bateau, const TPlanFlotte& autres, int cote,
                        TForme forme, const std::array<int32_t, 4>& composition);
