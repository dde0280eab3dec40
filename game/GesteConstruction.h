// A whole ship in one gesture on the construction grid: drawn from an empty
// square across the squares the pointer (or Shift and the arrows) crosses,
// or a ship laid already taken from one of its squares, moved and turned.
// The view forwards the presses, the moves and the release; the gesture
// decides what they lay, shows why not on the status line, and leaves a
// press that never left its square to the click of the construction.
#pragma once
#include <vector>

#include "model/FlotteTiree.h"
#include "model/JugeBateau.h"

enum class TGenreGeste { Aucun, Trace, Deplacement };

bool GesteEnCours();
TGenreGeste GenreGeste();

// A press on (colonne, ligne): a ship is drawn from an empty square, moved
// from one of its squares. False, and nothing started, elsewhere or while
// the construction is closed.
bool CommenceGeste(int colonne, int ligne);
// The pointer or the cursor is on (colonne, ligne) now. True when the
// preview changed.
bool PoursuitGeste(int colonne, int ligne);
// A quarter turn, clockwise, of the ship being moved, around the square
// under the pointer. True when it turned.
bool TourneGeste();
// The release: the ship is laid when the preview is green, nothing is laid
// (and no box opens) when it is red; a press that never left its square and
// turned nothing is a click.
void TermineGeste();
// Esc, or the pointer taken away: nothing changes.
void AbandonneGeste();

// What the view colours now: the squares the ship would take, and whether
// it may be laid there.
struct TApercuGeste {
    std::vector<TPosition> cases;
    TVerdictPose verdict;
};
TApercuGeste ApercuGeste();
