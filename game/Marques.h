// What the grid views mark over the squares for the player: the last shot
// of each side, and at the end of a game against a human the computer's
// ships the human did not find.
#pragma once

class TJoueur;
struct TCase;

// The shot of `tireur` at c: marked on the target's own grid and on the
// shooter's picture of it, the mark leaving its last square.
void MarqueTir(TJoueur& tireur, const TCase& c);
// No last shot on any grid.
void EffaceMarques();
// The computer's ships not hit yet drawn on the human's picture of its fleet, or no more.
void RevelerFlotte(bool revele);
