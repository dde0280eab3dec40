// The best a shooter can do on the 5-square grid: every legal fleet listed
// once, and the exact search on small sets of fleets whose answer is known.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "Optimum.h"

namespace essais_force_optimum {

uint32_t Case(int c, int l) { return uint32_t{1} << (c * 5 + l); }

TEST(ForceOptimum, ChaqueFlotteLegaleUneFois) {
    // Three, two and two one-square ships, none touching another, corners
    // included: 8,712 fleets with straight ships, 24,760 with bent ones.
    struct Cas {
        int forme;
        size_t flottes;
    };
    for (const Cas& r : {Cas{0, 8712}, Cas{1, 24760}}) {
        SCOPED_TRACE(r.forme);
        const auto flottes = FlottesCinqCases(r.forme);
        EXPECT_EQ(flottes.size(), r.flottes);
        std::set<std::tuple<uint32_t, uint32_t, uint32_t, uint32_t>> vues;
        for (const TFlotteCinq& f : flottes) {
            const uint32_t u = std::min(f.bateaux[2], f.bateaux[3]), v = std::max(f.bateaux[2], f.bateaux[3]);
            EXPECT_TRUE(vues.insert({f.bateaux[0], f.bateaux[1], u, v}).second) << "a fleet twice";
            EXPECT_EQ(__builtin_popcount(f.navires), 7);
        }
    }
}

TEST(ForceOptimum, LaRechercheExacteSurQuelquesFlottes) {
    // The same ships but one single square, at one of `places`, each fleet
    // as likely: the six squares common to all are shot first, then the
    // places one by one, the last never needed: 7 + (0 + 1 + ... + (n-1)) / n.
    const uint32_t places[] = {Case(4, 0), Case(4, 2), Case(2, 4)};
    for (size_t n = 1; n <= 3; ++n) {
        std::vector<TFlotteCinq> flottes;
        for (size_t i = 0; i < n; ++i) {
            TFlotteCinq f;
            f.bateaux = {Case(0, 0) | Case(1, 0) | Case(2, 0), Case(0, 2) | Case(0, 3), Case(4, 4), places[i]};
            for (uint32_t b : f.bateaux) f.navires |= b;
            flottes.push_back(f);
        }
        EXPECT_DOUBLE_EQ(OptimumParmi(flottes).tirs, 7 + (static_cast<double>(n) - 1) / 2) << n << " fleets";
    }
}

}  // namespace essais_force_optimum
