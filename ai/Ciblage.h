// How the computer chooses where to shoot.
#pragma once
#include <vector>

struct TCase;
class TGrille;

// Every unknown square of the picture, or only the most informative ones.
// Throws TErreur_qelmor when a ship is missing but no square is left.
std::vector<TCase*> ToutesCasesInconnues(TGrille& grille);
// Most of the time keeps, among the corner, edge and inner squares of the
// list, those with the most unknown squares around them.
std::vector<TCase*> CasesInformatives(TGrille& grille, const std::vector<TCase*>& cases);

constexpr int SeuilInformatif = 70;       // above it (29 draws in 100) every square stays
constexpr int CoulesPourCompacite = 3;    // sunk ships before compactness counts
