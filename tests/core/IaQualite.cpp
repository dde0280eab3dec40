// The two layout measures, compactness and marginality, and their scale.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "PartieEtat.h"
#include "ai/Qualite.h"
#include "model/Flottille.h"

namespace essais_ia_qualite {

class IaQualite : public TPartieTest {
protected:
    // A fleet of the given ships, each a list of (column, row), laid as
    // CaseBateau squares on an otherwise empty grid.
    TFlottille& Flotte(const std::vector<std::vector<std::pair<int, int>>>& bateaux) {
        TFlottille& f = Joueur1().luiMeme;
        f.Vide(CaseVide);
        for (const auto& cases : bateaux) {
            TBateau b(&f.grille);
            for (auto [c, l] : cases) b.AjoutePartie(&f.grille.Case(c, l));
            f.bateaux.push_back(b);
        }
        return f;
    }
};

constexpr double Adouci0 = 0.5 - 0.5 / 6;  // v = 0 squeezed toward the band

struct CasMesure {
    const char* nom;
    int taille, forme;
    std::vector<std::vector<std::pair<int, int>>> bateaux;
    double compacte, marginale;  // to two decimals
    int niveauCompact, niveauMarginal;
};

class IaMesures : public IaQualite, public ::testing::WithParamInterface<CasMesure> {};

TEST_P(IaMesures, ValeursEtNiveauxDesExemples) {
    const CasMesure& cas = GetParam();
    ChoisitRegles(cas.taille, static_cast<TForme>(cas.forme));
    const TFlottille& f = Flotte(cas.bateaux);
    EXPECT_NEAR(f.ValeurCompacte(), cas.compacte, 0.005);
    EXPECT_NEAR(f.ValeurMarginale(), cas.marginale, 0.005);
    EXPECT_EQ(NiveauQualite(f.ValeurCompacte()), cas.niveauCompact);
    EXPECT_EQ(NiveauQualite(f.ValeurMarginale()), cas.niveauMarginal);
}

INSTANTIATE_TEST_SUITE_P(
    Exemples, IaMesures,
    ::testing::Values(
        CasMesure{"FlotteVide10", 10, 0, {}, Adouci0, 0.5 / 4.001 * 5, 0, 0},
        // On 5 squares marginality starts at 2: an empty fleet is just above 0.
        CasMesure{"FlotteVide5", 5, 0, {}, Adouci0, 0.5 - (0.5 + 1.5 / 3.001 * 5) / 6, 0, 0},
        CasMesure{"VedetteAuMilieu", 10, 0, {{{4, 4}}}, 0.29, 0.62, 0, 0},
        CasMesure{"VedetteAuCoin", 10, 0, {{{0, 0}}}, 0.21, 4.89, 0, 4},
        // Class 4 rather than 3 under the bent rule, and its own bounds.
        CasMesure{"VedetteAuMilieuTordus", 10, 1, {{{4, 4}}}, 0.33, 0.28, 0, 0}),
    [](const auto& essai) { return std::string(essai.param.nom); });

TEST_F(IaQualite, LeHaloCompteChaqueCaseUneFoisEtJamaisUnBateau) {
    // Two one-square ships two rows apart share three water squares.
    EXPECT_EQ(Flotte({{{2, 2}}, {{2, 4}}}).Halo(), 13);
    // Two ships side by side: neither counts the other's square.
    EXPECT_EQ(Flotte({{{2, 2}}, {{3, 2}}}).Halo(), 10);
    // A square of the ship answered "water" by a human is still the ship's.
    TFlottille& f = Flotte({{{4, 4}, {5, 4}}});
    f.grille.Case(5, 4).etat = CaseEau;
    EXPECT_EQ(f.Halo(), 10);
    // Water of every kind counts: empty, shot and forbidden.
    f.grille.Case(3, 4).etat = CaseInterdite;
    f.grille.Case(6, 4).etat = CaseEau;
    EXPECT_EQ(f.Halo(), 10);
    // A hit square of another ship does not.
    f.grille.Case(3, 3).etat = CaseTouchee;
    EXPECT_EQ(f.Halo(), 9);
    EXPECT_EQ(Flotte({}).Halo(), 0);
}

TEST_F(IaQualite, HalosAttendusEntreLesquelsSePlaceLeHaloReel) {
    TFlottille& f = Flotte({{{4, 4}, {5, 4}}});  // class 3: inside, straight
    EXPECT_DOUBLE_EQ(f.HaloEtale(), (2 + 1.68) * 3 * 0.85);
    EXPECT_DOUBLE_EQ(f.HaloSerre(), (2 + 0.48) * 3 * 0.7);
    // With the real halo equal to the spread one the raw measure is 0, equal
    // to the close one it is 5: both are then scaled for 10 squares (0..4).
    const auto brute = [&](double halo) {
        const double a = f.HaloEtale(), b = f.HaloSerre();
        return 5 * b * (a - halo) / ((a - b + 0.001) * (halo + 0.001));
    };
    EXPECT_NEAR(brute(f.HaloEtale()), 0, 1e-12);
    EXPECT_NEAR(brute(f.HaloSerre()), 5, 0.01);
    EXPECT_NEAR(f.ValeurCompacte(), EchelleQualite(1, TForme::Droite, true, brute(f.Halo())), 1e-12);
}

TEST_F(IaQualite, UneCaseDeCoinCompteUneFoisCommeBord) {
    // Three edge squares out of three, one of them a corner.
    const TFlottille& f = Flotte({{{0, 0}, {1, 0}, {2, 0}}});
    EXPECT_NEAR(f.ValeurMarginale(), EchelleQualite(1, TForme::Droite, false, 3 / 3.001 * 5 + 0.5), 1e-12);
}

struct CasAdoucit {
    double v, attendu;
};

class IaAdoucit : public ::testing::TestWithParam<CasAdoucit> {};

TEST_P(IaAdoucit, AuxLimitesDeLaBande) {
    EXPECT_NEAR(AdoucitBornes(GetParam().v), GetParam().attendu, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Bande, IaAdoucit,
                         ::testing::Values(CasAdoucit{0.5, 0.5}, CasAdoucit{4.5, 4.5}, CasAdoucit{2.0, 2.0},
                                           CasAdoucit{0.49, 0.5 - 0.01 / 6}, CasAdoucit{4.51, 4.5 + 0.01 / 6},
                                           CasAdoucit{-1, 0.25}, CasAdoucit{7.5, 5.0},
                                           CasAdoucit{0, Adouci0}));

TEST(IaEchelle, ResteDansZeroCinqMoinsUnMillieme) {
    for (int taille = 0; taille < 3; ++taille)
        for (int forme = 0; forme < 3; ++forme)
            for (bool compacte : {true, false}) {
                // Far below: squeezed under 0 and clamped; far above: clamped under 5.
                EXPECT_EQ(EchelleQualite(taille, static_cast<TForme>(forme), compacte, -1000), 0.0);
                EXPECT_EQ(EchelleQualite(taille, static_cast<TForme>(forme), compacte, 1000), ValeurMaxQualite);
                EXPECT_EQ(NiveauQualite(EchelleQualite(taille, static_cast<TForme>(forme), compacte, 1000)), 4);
            }
}

// The bounds of each measure, by grid size and shape rule.
struct CasBornes {
    int taille, forme;
    int basC, hautC, basM, hautM;
};

class IaBornes : public ::testing::TestWithParam<CasBornes> {};

TEST_P(IaBornes, LaMesureSeRepartitEntreSesBornes) {
    const CasBornes& b = GetParam();
    const int indice = b.taille == 5 ? 0 : b.taille == 10 ? 1 : 2;
    // The low bound lands on v = 0, the high bound just under v = 5.
    const auto haut = [](int bas, int hautB) {
        const double v = (hautB - bas) / (hautB - bas + 0.001) * 5;
        return 4.5 + (v - 4.5) / 6;
    };
    EXPECT_NEAR(EchelleQualite(indice, static_cast<TForme>(b.forme), true, b.basC), Adouci0, 1e-12);
    EXPECT_NEAR(EchelleQualite(indice, static_cast<TForme>(b.forme), true, b.hautC), haut(b.basC, b.hautC), 1e-12);
    EXPECT_NEAR(EchelleQualite(indice, static_cast<TForme>(b.forme), false, b.basM), Adouci0, 1e-12);
    EXPECT_NEAR(EchelleQualite(indice, static_cast<TForme>(b.forme), false, b.hautM), haut(b.basM, b.hautM), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Tableau, IaBornes,
                         ::testing::Values(CasBornes{5, 0, 0, 5, 2, 5}, CasBornes{5, 1, 0, 5, 2, 5},
                                           CasBornes{5, 2, 0, 5, 2, 5}, CasBornes{10, 0, 0, 4, 0, 4},
                                           CasBornes{10, 1, 1, 5, 1, 4}, CasBornes{10, 2, 0, 5, 1, 4},
                                           CasBornes{12, 0, 0, 2, 0, 5}, CasBornes{12, 1, 1, 4, 0, 5},
                                           CasBornes{12, 2, 0, 4, 0, 5}));

TEST_F(IaQualite, LIndiceDeTailleSuitLaGrille) {
    for (auto [taille, indice] : {std::pair{5, 0}, std::pair{10, 1}, std::pair{12, 2}}) {
        ChoisitRegles(taille, TForme::Droite);
        EXPECT_EQ(IndiceTailleGrille(), indice) << taille;
    }
}

}  // namespace essais_ia_qualite
