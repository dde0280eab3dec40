// How the computer chooses where to shoot.
// Defines TJoueur::Reflechit, ChoisitTir and SimuleTouche; the search phase
// is in ai/Recherche.h, the shooters of each level in ai/Tireur.h, the
// expert's choice in ai/Expert.h.
#pragma once
#include <vector>

struct TCase;
class TJoueur;

constexpr int CoulesPourCompacite = 3;  // sunk ships before compactness counts

// The squares the game's targeting weighs for side p: the hunt list while
// hunting, else the search zone of the largest ship not found yet. Raises
// TErreur_qelmor, with p as winner, when the answers leave no room.
std::vector<TCase*> CandidatsDuJeu(TJoueur& p, bool chasse);
