// How compact a fleet layout is and how much of it lies on the edge of the
// grid: a value on [0, 5) for each, whose integer part is the level 0..4.
#pragma once
#include <array>
#include <cstdint>
#include <utility>

#include "model/Forme.h"

// (low, high) of each measure, by grid size, shape rule, then compact/marginal.
extern const std::array<std::pair<int32_t, int32_t>, 18> BornesQualite;

// 0 for the 5-square grid, 1 for 10, 2 for 12: what the grid-size box shows.
int IndiceTaille(int cote);
int IndiceTailleGrille();  // of the grid in use

// The highest value a measure can take: level 4, never 5.
constexpr double ValeurMaxQualite = 5 - 0.001;

// The halo a ship of this size and position class (TBateau::ClassePosition)
// is expected to have when the ships stand apart, and when they stand close.
double HaloEtaleBateau(int taille, int classe);
double HaloSerreBateau(int taille, int classe);
// The raw measures, before their scale: compactness places the real halo
// of the fleet between the sums of the two expected ones; marginality is
// the share of the ships' squares on the edge.
double CompacteBrute(double etale, double serre, double halo);
double MarginaleBrute(int auBord, int taille);

// Puts a raw measure on the 0..5 scale of its grid size and shape rule.
double EchelleQualite(int indiceTaille, TForme forme, bool compacte, double x);
// Squeezes what lies outside 0.5 .. 4.5 toward that band.
double AdoucitBornes(double v);

// The level of a value: its integer part.
inline int NiveauQualite(double valeur) { return static_cast<int>(valeur); }
