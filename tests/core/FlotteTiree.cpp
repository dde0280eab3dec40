// The fleet drawn at random for the human: every legal fleet, each as likely.
#include <map>
#include <set>

#include "model/FlotteTiree.h"
#include "model/Hasard.h"

namespace essais_flotte_tiree {

using Flotte = std::set<std::set<TPosition>>;

// Sets drop the order of ships and of squares within a ship, so two plans covering the same
// squares compare equal and can share one key in the counts below.
Flotte Ensemble(const TPlanFlotte& plan) {
    Flotte f;
    for (const auto& b : plan) f.insert(std::set<TPosition>(b.begin(), b.end()));
    return f;
}

// The counts can be worked out by hand. Four in line on 10 squares: 7 starts x 10 lines x 2
// directions = 140. Two squares: 9 x 10 x 2 = 180 side by side, plus 9 x 9 x 2 = 162 by a corner =
// 342.
TEST(FlotteTiree, LesEmplacementsSontCeuxDeChaqueForme) {
    struct Cas {
        int taille, cote;
        TForme forme;
        size_t nombre;
    };
    // Lines, dominoes side by side or corner to corner too, and the trominoes
    // of a 3 x 3 grid: 2 x 3 straight ones and 4 x 4 bent ones.
    const Cas cas[] = {{1, 10, TForme::Droite, 100}, {4, 10, TForme::Droite, 140},
                       {2, 10, TForme::Tordue, 180}, {2, 10, TForme::Libre, 342},
                       {3, 3, TForme::Tordue, 22},   {1, 5, TForme::Libre, 25}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(testing::Message() << k.taille << " on " << k.cote << " shape " << Numero(k.forme));
        const auto emplacements = EmplacementsBateau(k.taille, k.cote, k.forme);
        EXPECT_EQ(emplacements.size(), k.nombre);
        for (const auto& e : emplacements) {
            ASSERT_EQ(e.size(), static_cast<size_t>(k.taille));
            // Index s - 1 holds the number of ships of size s. For size 3 this gives {0, 0, 1, 0},
            // a fleet made of this one ship.
            std::array<int32_t, 4> seul{};
            seul[static_cast<size_t>(k.taille - 1)] = 1;
            EXPECT_TRUE(PlanLegal({e}, k.cote, k.forme, seul));
        }
    }
}

TEST(FlotteTiree, ChaqueFlotteLegaleAutantDeChances) {
    // Two one-square ships on 3 x 3, never touching: 16 fleets.
    FixeGraine(11);
    std::map<Flotte, int> vues;
    // An average of 1000 draws for each of the 16 fleets. The bounds below are 800 and 1200, over
    // six standard deviations (about 31) away, so chance alone hardly explains a miss.
    const int tirages = 16000;
    for (int i = 0; i < tirages; ++i) {
        const TPlanFlotte plan = TireFlotte(3, TForme::Droite, {2, 0, 0, 0});
        ASSERT_TRUE(PlanLegal(plan, 3, TForme::Droite, {2, 0, 0, 0}));
        ++vues[Ensemble(plan)];
    }
    // A fleet never drawn has no entry in the map, so the loop below could not notice it; this
    // count does.
    ASSERT_EQ(vues.size(), 16u);
    for (const auto& [flotte, n] : vues) {
        EXPECT_GT(n, tirages / 16 * 8 / 10);
        EXPECT_LT(n, tirages / 16 * 12 / 10);
    }
}

TEST(FlotteTiree, LesPlansIllegauxSontRefuses) {
    // One two-square ship here, two single squares in the next: a plan must match these numbers
    // exactly as well as the shape.
    const std::array<int32_t, 4> deux = {0, 1, 0, 0};
    const std::array<int32_t, 4> uns = {2, 0, 0, 0};
    EXPECT_TRUE(PlanLegal({{{0, 0}, {1, 0}}}, 5, TForme::Droite, deux));
    EXPECT_FALSE(PlanLegal({{{0, 0}, {1, 1}}}, 5, TForme::Tordue, deux)) << "corner to corner";
    EXPECT_TRUE(PlanLegal({{{0, 0}, {1, 1}}}, 5, TForme::Libre, deux));
    EXPECT_FALSE(PlanLegal({{{0, 0}, {2, 0}}}, 5, TForme::Libre, deux)) << "a gap";
    EXPECT_FALSE(PlanLegal({{{0, 0}, {0, 0}}}, 5, TForme::Droite, deux)) << "one square twice";
    EXPECT_FALSE(PlanLegal({{{4, 0}, {5, 0}}}, 5, TForme::Droite, deux)) << "off the grid";
    EXPECT_FALSE(PlanLegal({{{0, 0}}, {{1, 1}}}, 5, TForme::Droite, uns)) << "touching";
    EXPECT_TRUE(PlanLegal({{{0, 0}}, {{2, 0}}}, 5, TForme::Droite, uns));
    EXPECT_FALSE(PlanLegal({{{0, 0}}}, 5, TForme::Droite, uns)) << "a ship missing";
    EXPECT_FALSE(PlanLegal({{{0, 0}, {1, 0}, {1, 1}}}, 5, TForme::Droite, {0, 0, 1, 0})) << "bent";
    EXPECT_TRUE(PlanLegal({{{0, 0}, {1, 0}, {1, 1}}}, 5, TForme::Tordue, {0, 0, 1, 0}));
}

// Setting the same seed again must give the same fleet, and the five seeds must give five
// different ones, which a draw that ignored its seed would fail.
TEST(FlotteTiree, LaGraineDecideDeLaFlotte) {
    std::set<Flotte> flottes;
    for (unsigned graine = 1; graine <= 5; ++graine) {
        FixeGraine(graine);
        const Flotte premiere = Ensemble(TireFlotte(10, TForme::Libre, {4, 3, 2, 1}));
        FixeGraine(graine);
        EXPECT_EQ(Ensemble(TireFlotte(10, TForme::Libre, {4, 3, 2, 1})), premiere);
        flottes.insert(premiere);
    }
    EXPECT_EQ(flottes.size(), 5u);
}

}  // namespace essais_flotte_tiree
