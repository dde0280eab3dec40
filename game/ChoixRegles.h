// The rules in force, the grid size and the shape of the ships, as the two
// rule boxes set them between games. They change here and nowhere else: the
// size, the columns and rows in use, the shape and the fleet's composition.
#pragma once

#include "model/Forme.h"

// The shape box: the next fleets are built and checked under this shape.
void ChoisitForme(TForme forme);
// The size box: the composition follows, and the four grids of the two sides
// (and the views showing them) take the new size, every square empty.
void ChoisitTaille(int taille);
// Both rules at once, the grids emptied even when the size stays.
void ChoisitRegles(int taille, TForme forme);
