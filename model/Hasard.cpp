#include "model/Hasard.h"

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <ctime>
#include <utility>

namespace {
bool ensemence = false;     // the generator has been seeded in this process
bool graineFixee = false;   // reproducible run: seeds come from a sequence
unsigned prochaineGraine = 0;
}  // namespace

int EntierAuHasard(int a, int b) {
    const int m = std::max(a, b);
    if (m <= a) return a;  // no range to draw from
    return a + std::rand() % (m - a);
}

void SemeHasard() {
    if (graineFixee) std::srand(prochaineGraine++);
    else std::srand(static_cast<unsigned>(std::time(nullptr)));
    ensemence = true;
}

void FixeGraine(unsigned graine) {
    graineFixee = true;
    std::srand(graine);
    prochaineGraine = graine + 1;
    ensemence = true;
}

void Melange(std::vector<TCase*>& cases) {
    if (!ensemence) SemeHasard();
    const int n = static_cast<int>(cases.size());
    for (int i = 0; i < n; ++i)
        std::swap(cases[static_cast<size_t>(i)], cases[static_cast<size_t>(EntierAuHasard(i, n))]);
}

unsigned GraineSerie(unsigned graine, unsigned serie) {
    // splitmix64's finaliser over the pair.
    uint64_t z = ((static_cast<uint64_t>(graine) << 32) | serie) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<unsigned>((z ^ (z >> 31)) >> 32);
}
