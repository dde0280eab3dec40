// What the grid views mark over the squares for the player: the last shot
// of each side, and at the end of a game against a human the computer's
// ships the human did not find and the human's answer that could not be true.
#pragma once

class TJoueur;
struct TCase;

// The shot of `tireur` at c: marked on the target's own grid and on the
// shooter's picture of it, the mark leaving its last square.
void MarqueTir(TJoueur& tireur, const TCase& c);
// No last shot on any grid, no answer marked as refused.
void EffaceMarques();
// The human's answer `code` to the shot at c could not be true: its square is
// marked on the human's grid until the next launch.
void MarqueContredite(const TCase& c, int code);
// The answer marked so, if one is.
bool ReponseContredite(TCase& c, int& code);
// The computer's ships not hit yet drawn on the human's picture of its fleet, or no more.
void RevelerFlotte(bool revele);
