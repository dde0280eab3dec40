// The seeds of independent series: the measuring tools run several series
// from one seed, and the series must share no game, nor with the series of a
// run seeded one higher.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "model/Hasard.h"

namespace essais_graines_series {

TEST(GrainesSeries, LesPartiesDUneSerieSuiventSaGraine) {
    // What the ranges below rest on: a series seeded with g plays its games
    // on the seeds g + 1, g + 2, ... in turn.
    for (unsigned g : {7u, GraineSerie(1, 0)}) {
        FixeGraine(g);
        for (unsigned partie = 1; partie <= 3; ++partie) {
            SemeHasard();
            const int tire = std::rand();
            std::srand(g + partie);
            EXPECT_EQ(tire, std::rand()) << g << " game " << partie;
        }
    }
}

TEST(GrainesSeries, DesGrainesVoisinesNePartagentAucunePartie) {
    // Seeds 0 to 4, ten series each, 10 000 games a series (the strength page's
    // measures play 3 000): no two ranges of game seeds meet, nor wrap around.
    // Seeds are 32 bits: series far longer than that may meet by chance.
    constexpr uint64_t Parties = 10000;
    std::vector<std::pair<uint64_t, uint64_t>> plages;
    for (unsigned graine = 0; graine <= 4; ++graine)
        for (unsigned serie = 0; serie < 10; ++serie) {
            const uint64_t debut = GraineSerie(graine, serie);
            EXPECT_LE(debut + Parties, uint64_t{0xFFFFFFFF}) << graine << "/" << serie;
            plages.push_back({debut, debut + Parties});
        }
    std::sort(plages.begin(), plages.end());
    for (size_t i = 1; i < plages.size(); ++i)
        EXPECT_LT(plages[i - 1].second, plages[i].first) << "series seeds " << plages[i - 1].first << " and "
                                                         << plages[i].first;
    // The same pair gives the same seed from one build to the next: a run
    // written down can be played again.
    EXPECT_EQ(GraineSerie(3, 2), 161079510u);
}

}  // namespace essais_graines_series
