// The grid side chosen by the player and the columns and rows in use.
#pragma once
#include <cstdint>

constexpr int TailleMaxGrille = 12;  // storage is always 12 x 12

// All three are written only by the rule choice (game/ChoixRegles.h), together.
extern int32_t TailleGrille;   // 5, 10 or 12
extern int32_t LargeurGrille;  // columns in use, always equal to HauteurGrille
extern int32_t HauteurGrille;  // rows in use
