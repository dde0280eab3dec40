// The rules in force, the grid size and the shape of the ships, as the two
// rule boxes set them between games.
#pragma once

// The four grids of the two sides (and the views showing them) take the
// grid size in force.
void AppliqueTailleAuxGrilles();

// Both rules at once: the fleet's composition and the four grids follow.
void ChoisitRegles(int taille, int forme);
