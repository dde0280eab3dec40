// The game's one source of chance: the C library generator.
#pragma once
#include <vector>

struct TCase;

// a + (rand() mod (max(a, b) - a)); callers pass b > a.
int EntierAuHasard(int a, int b);
// Seeds from the clock on first use, then swaps item i with EntierAuHasard(i, n).
void Melange(std::vector<TCase*>& cases);
// The start of every game: seeds from the clock, or from the fixed sequence
// when FixeGraine was called (tests and the match runner).
void SemeHasard();
// Makes every later draw reproducible: seeds now, and each SemeHasard then
// takes the next seed of a sequence that starts from `graine`.
void FixeGraine(unsigned graine);

// The seed of series `serie` (0, 1, ...) of a run seeded with `graine`, for
// the tools that measure over several independent series. Each game of a
// series takes the next seed after its series' one: the seeds are mixed
// hard so that no two series, of one run or of runs with neighbouring seeds,
// fall near each other and share games.
unsigned GraineSerie(unsigned graine, unsigned serie);
