// Laying one ship on a grid: a depth-first search through the free squares,
// shared by the computer's own layout and by its search for the enemy ships.
#pragma once
#include <vector>

#include "model/Bateau.h"

// The squares of a new ship of modele.taille squares on modele.grille, set to
// CaseBateau. Throws TErreur_qelmor when no free square can grow into one.
std::vector<TCase*> PoseBateau(const TBateau& modele);
// A whole ship of `taille` squares laid that way on `grille`.
TBateau NouveauBateau(TGrille& grille, int taille);
// The partial ship grown through CaseVide squares to `taille` squares, or the
// last attempt when none reaches it. The squares tried are left as they were.
TBateau EtendBateau(TBateau bateau, int taille);
