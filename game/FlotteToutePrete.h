// The human's fleet in one step, while it is built: the fleet last completed
// again, or one drawn at random. Either is laid out as the clicks would have
// left it, complete, so that the next launch starts the game.
#pragma once

// The human may have a fleet laid out now: machine against human, and no
// game, launch or machine play going on. Before the first launch of a game
// the command opens its construction itself, as the launch would.
bool FlotteToutePretePossible();
// ... and a fleet was completed in this session under the rules in force.
bool DerniereFlottePossible();

void ReprendDerniereFlotte();  // "Reprendre ma dernière flotte"
void FlotteAuHasard();         // "Flotte au hasard"

// The construction found the human's fleet complete: it is the last one now.
void NoteFlotteTerminee();
// A new window starts a new session: no last fleet.
void OublieDerniereFlotte();
