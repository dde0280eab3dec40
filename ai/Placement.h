// How the computer lays out its own fleet: a target class drawn from its
// record, then the closest of many random legal fleets.
// Defines TJoueur::PlaceFlottille and TJoueur::FlottilleAleatoire; the class
// is drawn by ai/Tirage.h, each ship laid by ai/PoseBateau.h.
#pragma once
#include "ai/Tirage.h"

constexpr int NbEssaisPlacement = 1000;
constexpr int EssaisEntreCessions = 50;   // the window runs every 50 trials
constexpr double DistanceSuffisante = 0.5;
constexpr int RelancesFlottille = 10;
