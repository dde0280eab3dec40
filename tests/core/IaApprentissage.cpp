// What a fleet teaches its record after a game.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "PartieEtat.h"

namespace essais_ia_apprentissage {

// One game's lesson: the ships found, the result, and the one cell preference[c][m] expected to
// move. In the cases below, m is 4 when each ship found lies on the edge, 3 when half do and 0
// when none does. With appris false the test returns before it reads c and m.
struct CasApprend {
    const char* nom;
    std::vector<std::pair<int, int>> vedettes;  // one-square ships
    bool gagne;
    bool appris;
    int c, m;  // the cell that moves
};

class IaApprend : public TPartieTest, public ::testing::WithParamInterface<CasApprend> {};

TEST_P(IaApprend, UnePartieDePlusEtLaClasseDeLaFlotte) {
    const CasApprend& cas = GetParam();
    // A picture of the opponent: its ships are hit groups.
    TFlottille& f = Joueur1().adversaire;
    for (auto [c, l] : cas.vedettes) {
        TBateau b(&f.grille);
        b.AjouteAvecEtat(&f.grille.Case(c, l), CaseTouchee);
        f.bateaux.push_back(b);
    }
    const TPersonnalite avant = f.personnalite;
    EXPECT_EQ(f.Apprend(cas.gagne), cas.appris);
    // With no ship found the game must not count at all, so the record is compared byte for byte
    // with the copy taken before Apprend.
    if (!cas.appris) {
        EXPECT_EQ(std::memcmp(&avant, &f.personnalite, sizeof avant), 0) << "counters included";
        return;
    }
    EXPECT_EQ(f.personnalite.nbParties, 1);
    EXPECT_EQ(f.personnalite.nbGagnees, cas.gagne ? 1 : 0);
    // Walks the full 5 by 5 table, so a change that spills into another cell shows up. CoinPerdu,
    // for example, must leave -1 in [0][4] and 0 elsewhere.
    for (int c = 0; c < 5; ++c)
        for (int m = 0; m < 5; ++m)
            EXPECT_EQ(f.personnalite.preference[c][m], c == cas.c && m == cas.m ? (cas.gagne ? 1.0f : -1.0f) : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Flottes, IaApprend,
                         ::testing::Values(CasApprend{"RienTrouve", {}, true, false, 0, 0},
                                           CasApprend{"CoinPerdu", {{0, 0}}, false, true, 0, 4},
                                           CasApprend{"MilieuGagne", {{4, 4}}, true, true, 0, 0},
                                           // Two ships far apart, half on the edge.
                                           CasApprend{"BordEtMilieuGagne", {{0, 5}, {5, 5}}, true, true, 0, 3}),
                         [](const auto& essai) { return std::string(essai.param.nom); });

}  // namespace essais_ia_apprentissage
