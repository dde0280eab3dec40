/*
 * Starts the shared grid dimensions at a 10 x 10 board.
 */
#include "model/Dimensions.h"

int32_t TailleGrille = 10;
int32_t LargeurGrille = 10;
int32_t HauteurGrille = 10;
