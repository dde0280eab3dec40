// The launch with a chosen number of machine games: what "Lance une partie"
// does with one game or a series, open to the match runner.
#pragma once

// Lance() with `nombre` games when the mode is machine against machine.
void LanceParties(int nombre);
// The two sides set up for the next game, unless they are already: the
// launch, and the commands that lay out the human's fleet before it.
void PrepareCamps();
