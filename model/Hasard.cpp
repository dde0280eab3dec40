#include "model/Hasard.h"

#include <algorithm>
#include <cstdlib>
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
