// The strength tool's uniform layouts: every legal fleet equally likely,
// checked against a count of all the fleets of the 5-square grid.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "Placeurs.h"

namespace {

// Squares on the edge of the 5-square grid, by ship size (3, 2, 1).
using TBords = std::array<double, 5>;

int AuBord(const TMasque& m) {
    int n = 0;
    m.PourChaque([&](int i) {
        const int c = TMasque::Colonne(i), l = TMasque::Ligne(i);
        n += c == 0 || l == 0 || c == 4 || l == 4;
    });
    return n;
}

// Every fleet of a three-square ship, a two-square ship and two single
// squares, none touching another: the mean number of edge squares of each size.
TBords BordsExacts(int forme, long& fleets) {
    const TEmplacements& t = Emplacements(5, forme);
    TBords somme{};
    fleets = 0;
    for (const TEmplacement& a : t.parTaille[3])
        for (const TEmplacement& b : t.parTaille[2]) {
            if (b.cases.Croise(a.cases | a.abords)) continue;
            const TMasque pris = a.cases | a.abords | b.cases | b.abords;
            const auto& uns = t.parTaille[1];
            for (size_t i = 0; i < uns.size(); ++i) {
                if (uns[i].cases.Croise(pris)) continue;
                for (size_t j = i + 1; j < uns.size(); ++j) {
                    if (uns[j].cases.Croise(pris | uns[i].abords)) continue;
                    ++fleets;
                    somme[3] += a.auBord;
                    somme[2] += b.auBord;
                    somme[1] += uns[i].auBord + uns[j].auBord;
                }
            }
        }
    for (double& x : somme) x /= static_cast<double>(fleets);
    return somme;
}

TEST(ForcePlaceurs, LesFlottesUniformesOntLeBordDuDenombrement) {
    // The sampler that puts each ship among the places still free leans
    // away from the edge; the edge squares of each size tell it apart.
    constexpr int Tirages = 20000;
    for (int forme : {0, 1, 2}) {
        SCOPED_TRACE(forme);
        long flottes = 0;
        const TBords exact = BordsExacts(forme, flottes);
        ASSERT_GT(flottes, 0);
        TAlea alea(0xF0 + static_cast<uint64_t>(forme));
        TBords somme{}, carres{};
        for (int n = 0; n < Tirages; ++n) {
            const TFlotte f = PlaceurUniforme(5, forme, alea);
            ASSERT_EQ(f.size(), 4u);
            TBords bords{};
            TMasque pris;
            for (const TMasque& m : f) {
                EXPECT_FALSE(m.Croise(pris)) << "ships touch";
                pris |= m | Emplacements(5, forme).Abords(m);
                bords[static_cast<size_t>(m.Compte())] += AuBord(m);
            }
            for (size_t s = 1; s <= 3; ++s) {
                somme[s] += bords[s];
                carres[s] += bords[s] * bords[s];
            }
        }
        for (size_t s = 1; s <= 3; ++s) {
            const double moyenne = somme[s] / Tirages;
            const double erreur = std::sqrt((carres[s] / Tirages - moyenne * moyenne) / Tirages);
            EXPECT_NEAR(moyenne, exact[s], 4 * erreur) << "size " << s << ", " << flottes << " fleets";
        }
    }
}

}  // namespace
