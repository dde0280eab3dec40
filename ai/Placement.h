// How the computer lays out its own fleet: a target class drawn from its
// record, then the closest of many random legal fleets.
#pragma once
#include <array>
#include <utility>
#include <vector>

#include "model/Bateau.h"
#include "personalities/Personnalite.h"

// A class of layout: (compact level, marginal level), each 0..4.
using TClasse = std::pair<int, int>;

constexpr int NbEssaisPlacement = 1000;
constexpr int EssaisEntreCessions = 50;   // the window runs every 50 trials
constexpr double DistanceSuffisante = 0.5;
constexpr double ValeurParNiveau = NbNiveaux / (NbNiveaux - 1.0);  // 1.25
constexpr int RelancesFlottille = 10;

// The 100 slots the class is drawn from, each cell of the table getting
// slots in proportion to its score.
std::array<TClasse, 100> TableTirage(const TPersonnalite& p);
// One slot of that table, at random.
TClasse TirageNiveaux(TPersonnalite p);

// The squares of a new ship of modele.taille squares on modele.grille, set to
// CaseBateau. Throws TErreur_qelmor when no free square can grow into one.
std::vector<TCase*> PoseBateau(const TBateau& modele);
// The partial ship grown through CaseVide squares to `taille` squares, or the
// last attempt when none reaches it. The squares tried are left as they were.
TBateau EtendBateau(TBateau bateau, int taille);
