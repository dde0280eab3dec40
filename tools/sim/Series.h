// Several independent series in one run (--series N): each series starts
// from the same records, in a process of its own, with a seed mixed from the
// run's seed and its number, so that no two series share a game. What one
// series measures carries the noise of its own learning: the spread between
// series shows how far another series would land.
#pragma once

class TFenetreSim;
struct TOptions;

// Plays the series one after the other and prints each one's figures, then
// their mean and spread. Returns the runner's exit code.
int LanceSeries(const TOptions& o, unsigned graine, TFenetreSim& fenetre);
