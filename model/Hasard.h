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
