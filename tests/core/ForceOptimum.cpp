// The best a shooter can do on the 5-square grid: every legal fleet listed
// once, and the exact search on small sets of fleets whose answer is known.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <set>
#include <tuple>
#include <utility>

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

// The plain search the fast one must agree with: every square some fleet
// still has a ship left on, no bound, no shot forced, no turn of the grid;
// the fleets still possible as bits of a word.
class TSansElagage {
public:
    explicit TSansElagage(const std::vector<TFlotteCinq>& f) : flottes(f) {}

    double Valeur(uint32_t possibles, uint32_t touches) {
        if (__builtin_popcount(possibles) == 1)
            return __builtin_popcount(flottes[static_cast<size_t>(__builtin_ctz(possibles))].navires & ~touches);
        const uint64_t cle = uint64_t{possibles} << 25 | touches;
        if (const auto it = connues.find(cle); it != connues.end()) return it->second;
        uint32_t quelquePart = 0;
        for (uint32_t p = possibles; p; p &= p - 1) quelquePart |= flottes[static_cast<size_t>(__builtin_ctz(p))].navires & ~touches;
        double meilleure = std::numeric_limits<double>::infinity();
        for (int x = 0; x < 25; ++x) {
            const uint32_t bit = uint32_t{1} << x;
            if (!(quelquePart & bit)) continue;
            uint32_t reponses[3] = {0, 0, 0};
            for (uint32_t p = possibles; p; p &= p - 1) {
                const int f = __builtin_ctz(p);
                reponses[Reponse(flottes[static_cast<size_t>(f)], touches, bit)] |= uint32_t{1} << f;
            }
            double v = 1;
            for (size_t a = 0; a < 3; ++a)
                if (reponses[a])
                    v += __builtin_popcount(reponses[a]) * Valeur(reponses[a], a ? touches | bit : touches) /
                         __builtin_popcount(possibles);
            meilleure = std::min(meilleure, v);
        }
        connues[cle] = meilleure;
        return meilleure;
    }

private:
    // 0 water, 1 hit, 2 sunk.
    static size_t Reponse(const TFlotteCinq& f, uint32_t touches, uint32_t bit) {
        if (!(f.navires & bit)) return 0;
        for (uint32_t b : f.bateaux)
            if (b & bit) return (b & ~(touches | bit)) ? 1 : 2;
        return 1;
    }
    const std::vector<TFlotteCinq>& flottes;
    std::unordered_map<uint64_t, double> connues;
};

TEST(ForceOptimum, LaRechercheRapideCommeLaRechercheSansElagage) {
    // Fleets picked evenly from each rule's list, bent ones with ships of
    // every form: bounds, forced shots, turns of the grid and threads
    // sharing their memory must change nothing of the value.
    struct Cas {
        int forme;
        size_t pas;
    };
    for (const Cas& r : {Cas{0, 290}, Cas{1, 830}, Cas{1, 1237}}) {
        SCOPED_TRACE(testing::Message() << "shape " << r.forme << ", one fleet in " << r.pas);
        const auto toutes = FlottesCinqCases(r.forme);
        std::vector<TFlotteCinq> flottes;
        for (size_t i = 0; i < toutes.size(); i += r.pas) flottes.push_back(toutes[i]);
        ASSERT_LE(flottes.size(), 32u);
        const double attendu = TSansElagage(flottes).Valeur(static_cast<uint32_t>((uint64_t{1} << flottes.size()) - 1), 0);
        for (int fils : {1, 3}) {
            TReglagesOptimum reglages;
            reglages.fils = fils;
            reglages.octets = size_t{1} << 20;
            const TOptimum o = OptimumParmi(flottes, reglages);
            EXPECT_NEAR(o.tirs, attendu, 1e-9) << fils << " threads";
            EXPECT_EQ(o.total, std::lround(attendu * static_cast<double>(flottes.size())));
            EXPECT_GE(o.politique, attendu - 1e-9);
        }
    }
}

}  // namespace essais_force_optimum
