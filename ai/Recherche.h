// The search phase of the computer's shooting, while no enemy ship is
// damaged: where the largest ship not found yet may still lie.
// Defines TJoueur::ZoneRecherche and TJoueur::PlusGrandRestant.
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

constexpr int SeuilInformatif = 70;  // above it (29 draws in 100) every square stays
