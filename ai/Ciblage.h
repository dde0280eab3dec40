// How the computer chooses where to shoot.
// Defines TJoueur::Reflechit, ChoisitTir and SimuleTouche; the search phase
// is in ai/Recherche.h, the expert's choice in ai/Expert.h.
#pragma once

constexpr int CoulesPourCompacite = 3;  // sunk ships before compactness counts
