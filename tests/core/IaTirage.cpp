// The draw of a class from a personality's table: 100 slots shared by score.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <vector>

#include "ai/Tirage.h"
#include "model/Hasard.h"

namespace essais_ia_tirage {

struct Cellule {
    int c, k;
    float valeur;
};

// How many of the 100 slots each class holds, (0, 0) included.
std::map<TClasse, int> Parts(const std::vector<Cellule>& cellules, float fond = 0) {
    TPersonnalite p(L"x");
    for (auto& ligne : p.preference)
        for (float& v : ligne) v = fond;
    for (const Cellule& x : cellules) p.preference[x.c][x.k] = x.valeur;
    std::map<TClasse, int> parts;
    for (const TClasse& classe : TableTirage(p)) ++parts[classe];
    return parts;
}

struct CasTirage {
    const char* nom;
    std::vector<Cellule> cellules;
    float fond;
    std::map<TClasse, int> attendu;  // classes not listed hold no slot
};

class IaTableTirage : public ::testing::TestWithParam<CasTirage> {};

TEST_P(IaTableTirage, PartsDesCentCases) {
    EXPECT_EQ(Parts(GetParam().cellules, GetParam().fond), GetParam().attendu);
}

std::map<TClasse, int> Uniforme() {
    std::map<TClasse, int> parts;
    for (int c = 0; c < 5; ++c)
        for (int k = 0; k < 5; ++k) parts[{c, k}] = 4;
    return parts;
}

std::map<TClasse, int> VingtQuatreEtLePerdant() {
    // 24 cells at 100 / 24 take 4 slots each; the 4 slots left keep (0, 0).
    return Uniforme();
}

INSTANTIATE_TEST_SUITE_P(
    Tables, IaTableTirage,
    ::testing::Values(
        CasTirage{"Neuve", {}, 0, Uniforme()},
        CasTirage{"ToutesEgalesNegatives", {}, -3, Uniforme()},
        CasTirage{"UneSeuleCellule", {{2, 3, 1}}, 0, {{{2, 3}, 100}}},
        // 200/3 and 100/3: 67 and 33 slots.
        CasTirage{"DeuxTiersUnTiers", {{0, 0, 2}, {1, 1, 1}}, 0, {{{0, 0}, 67}, {{1, 1}, 33}}},
        CasTirage{"LePerdantGardeSesQuatre", {{0, 0, -1}}, 0, VingtQuatreEtLePerdant()},
        // Exactly 4.5 gives 4 slots; the one slot left unwritten draws (0, 0).
        CasTirage{"QuatreEtDemi", {{1, 1, 4.5f}, {2, 2, 4.5f}, {3, 3, 91}}, 0,
                  {{{0, 0}, 1}, {{1, 1}, 4}, {{2, 2}, 4}, {{3, 3}, 91}}},
        // Just above 4.5 gives 5.
        CasTirage{"QuatreCinquanteEtUn", {{1, 1, 4.51f}, {3, 3, 95.49f}}, 0, {{{1, 1}, 5}, {{3, 3}, 95}}},
        // 20 cells of 4.6 fill the first 100 slots; the four cells of 2 that
        // come after them overwrite the last slot in turn: the last one keeps it.
        CasTirage{"LaDerniereCaseGardeLaCentieme",
                  {{0, 1, 4.6f}, {0, 2, 4.6f}, {0, 3, 4.6f}, {0, 4, 4.6f}, {1, 0, 4.6f}, {1, 1, 4.6f},
                   {1, 2, 4.6f}, {1, 3, 4.6f}, {1, 4, 4.6f}, {2, 0, 4.6f}, {2, 1, 4.6f}, {2, 2, 4.6f},
                   {2, 3, 4.6f}, {2, 4, 4.6f}, {3, 0, 4.6f}, {3, 1, 4.6f}, {3, 2, 4.6f}, {3, 3, 4.6f},
                   {3, 4, 4.6f}, {4, 0, 4.6f}, {4, 1, 2}, {4, 2, 2}, {4, 3, 2}, {4, 4, 2}},
                  0,
                  [] {
                      std::map<TClasse, int> parts;
                      for (int i = 1; i <= 20; ++i) parts[{i / 5, i % 5}] = 5;
                      parts[{4, 0}] = 4;  // its fifth slot went to the cells after it
                      parts[{4, 4}] = 1;
                      return parts;
                  }()}),
    [](const auto& essai) { return std::string(essai.param.nom); });

TEST(IaTirage, LeTirageSuitLesParts) {
    TPersonnalite p(L"x");
    p.preference[0][0] = 2;
    p.preference[1][1] = 1;
    FixeGraine(17);
    int premiers = 0;
    constexpr int n = 20000;
    for (int i = 0; i < n; ++i) {
        const TClasse classe = TirageNiveaux(p);
        ASSERT_TRUE(classe == TClasse(0, 0) || classe == TClasse(1, 1));
        premiers += classe == TClasse(0, 0);
    }
    EXPECT_NEAR(premiers / double(n), 0.67, 0.015);
}

TEST(IaTirage, DixVictoiresDUneClasseLaFontToujoursTirer) {
    TPersonnalite p(L"x");
    for (int i = 0; i < 10; ++i) p.Renforce(3, 1, true);
    EXPECT_EQ(p.nbParties, 10);
    EXPECT_EQ(p.nbGagnees, 10);
    EXPECT_EQ(p.preference[3][1], 10.0f);
    for (const TClasse& classe : TableTirage(p)) EXPECT_EQ(classe, TClasse(3, 1));
}

TEST(IaTirage, DesValeursInfiniesNeBloquentPasLeTirage) {
    // A table read from any file: the draw must still end.
    TPersonnalite p(L"x");
    p.preference[2][2] = std::numeric_limits<float>::infinity();
    p.preference[3][3] = -std::numeric_limits<float>::infinity();
    p.preference[4][4] = std::numeric_limits<float>::quiet_NaN();
    FixeGraine(1);
    const TClasse classe = TirageNiveaux(p);
    EXPECT_GE(classe.first, 0);
    EXPECT_LT(classe.first, 5);
}

}  // namespace essais_ia_tirage
