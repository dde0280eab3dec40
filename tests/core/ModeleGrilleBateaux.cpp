// Squares, grids, ships, neighbourhoods under the three shape rules, fleet
// composition and ship type names.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "i18n/Dictionnaire.h"
#include "model/Bateau.h"
#include "model/Case.h"
#include "model/Composition.h"
#include "model/Dimensions.h"
#include "model/Grille.h"
#include "model/Hasard.h"
#include "model/VueGrille.h"

namespace essais_modele_grille_bateaux {

using Position = std::pair<int, int>;  // (column, row)
using Positions = std::set<Position>;

// Every process-wide rule a model test may change, put back afterwards.
class ReglesSauvees {
public:
    // Copies the values on construction, so an object must exist before the first rule is changed.
    ReglesSauvees()
        : taille_(TailleGrille), largeur_(LargeurGrille), hauteur_(HauteurGrille),
          forme_(FormeBateaux), composition_(CompositionAttendue), nombre_(NombreTailles),
          langue_(TDictionnaire::LangueCourante()) {}
    // Runs when the test object is destroyed, also after a failed ASSERT. The composition is put
    // back from its copy, not worked out again from the size, so a value that was set by hand
    // comes back too.
    ~ReglesSauvees() {
        TailleGrille = taille_;
        LargeurGrille = largeur_;
        HauteurGrille = hauteur_;
        FormeBateaux = forme_;
        CompositionAttendue = composition_;
        NombreTailles = nombre_;
        TDictionnaire::LangueCourante() = langue_;
    }

private:
    int32_t taille_, largeur_, hauteur_;
    TForme forme_;
    // Ships expected by size, the one-square ships first: {4, 3, 2, 1} is four ships of 1 square
    // and one of 4.
    std::array<int32_t, 4> composition_;
    int32_t nombre_;
    TLangue langue_;
};

// 10-square grid, straight ships, French, reproducible draws.
class ModeleGrille : public ::testing::Test {
protected:
    // Sets each rule the tests depend on, so that no test relies on the values another left. A
    // test that wants another size or shape changes it afterwards.
    void SetUp() override {
        Dimensionne(10);
        FormeBateaux = TForme::Droite;
        TDictionnaire::LangueCourante() = TLangue::Francais;
        FixeGraine(1234);
    }
    // What the grid-size command does to the process-wide rules.
    static void Dimensionne(int n) {
        // The three sizes come first because DefinitComposition works from them: 10 gives {4, 3,
        // 2, 1}, 5 gives {2, 1, 1, 0}. Grids already built are left alone, and some tests count on
        // that.
        TailleGrille = n;
        LargeurGrille = n;
        HauteurGrille = n;
        DefinitComposition();
    }
    // The ship keeps pointers to the squares of g, so g must outlive it. Adding a square also sets
    // it to CaseBateau, and the squares stay in the order given.
    static TBateau Navire(TGrille& g, const std::vector<Position>& cases) {
        TBateau b(&g);
        for (const auto& [c, l] : cases) b.AjoutePartie(&g.Case(c, l));
        return b;
    }
    // A set forgets order and repeats: that suits the shuffled lists, but a test that cares about
    // repeats must compare sizes as well.
    static Positions Ensemble(const std::vector<TCase*>& cases) {
        Positions p;
        for (const TCase* c : cases) p.insert({c->colonne, c->ligne});
        return p;
    }
    static Positions Ensemble(const TBateau& b) {
        Positions p;
        for (const TCase* c : b.cases) p.insert({c->colonne, c->ligne});
        return p;
    }
    static Positions EnEtat(const TGrille& g, int32_t etat) {
        Positions p;
        // Goes over the largest grid and not just the size in use, so a mark made outside the
        // playing area shows up too.
        for (int c = 0; c < TailleMaxGrille; ++c)
            for (int l = 0; l < TailleMaxGrille; ++l)
                if (g.Case(c, l).etat == etat) p.insert({c, l});
        return p;
    }

private:
    // As a member it is built before SetUp changes the rules and destroyed after the test body,
    // which is what puts them back.
    ReglesSauvees regles_;
};

// ---- neighbourhood ---------------------------------------------------------

struct CasVoisinage {
    const char* nom;
    int taille;                  // grid size in use
    // 0 is straight, 1 bent and 2 free; the tests cast it to TForme.
    int forme;                   // shape rule
    std::vector<Position> navire;
    std::vector<Position> eau;   // squares set to CaseEau before the look-up
    Positions attendues;
};

// Lets googletest show the name of a case in its messages instead of the bytes of the structure.
std::ostream& operator<<(std::ostream& os, const CasVoisinage& c) { return os << c.nom; }

// ModeleGrille is already a ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ModeleVoisinage : public ModeleGrille, public ::testing::WithParamInterface<CasVoisinage> {};

TEST_P(ModeleVoisinage, DonneExactementLesCasesPermisesParLaRegle) {
    const CasVoisinage& cas = GetParam();
    // Built at 10 squares then shrunk, as the grid-size command leaves it:
    // the squares beyond the size in use are still CaseVide and must not count.
    TGrille g(L"grille", CaseVide);
    Dimensionne(cas.taille);
    const TBateau b = Navire(g, cas.navire);
    // After Navire, so that only the squares around the finished ship are changed.
    for (const auto& [c, l] : cas.eau) g.Case(c, l).etat = CaseEau;

    // Both look-ups must find the same squares; only the order may differ, and the set comparison
    // leaves it out.
    const auto melangees = CasesVoisines(g, b, static_cast<TForme>(cas.forme), CaseVide);
    const auto ordonnees = CasesVoisinesOrdonnees(g, b, static_cast<TForme>(cas.forme), CaseVide);
    EXPECT_EQ(Ensemble(melangees), cas.attendues);
    EXPECT_EQ(Ensemble(ordonnees), cas.attendues);
    // The sets above would hide a square listed twice, for instance one that touches two squares
    // of the ship; the sizes show it.
    EXPECT_EQ(melangees.size(), cas.attendues.size()) << "no square twice";
    EXPECT_EQ(ordonnees.size(), cas.attendues.size()) << "no square twice";
    // The pointers must lead into g itself, as callers change the squares through them; a copy
    // would have the right place but another address.
    for (const TCase* v : melangees) EXPECT_EQ(v, &g.Case(v->colonne, v->ligne));
    EXPECT_EQ(Ensemble(CasesVoisines(g, b, static_cast<TForme>(cas.forme), CaseVide)), cas.attendues)
        << "a second call gives the same set";
}

// A straight ship grows only at its two ends: (3, 4) and (4, 4) allow (2, 4) and (5, 4). A single
// square has no direction yet and allows its four sides. The bent rule takes the four sides of
// each square: in the L, (3, 5) touches both (3, 4) and (4, 5) but counts once. The free rule adds
// the diagonals, eight squares in the middle and three in a corner.
INSTANTIATE_TEST_SUITE_P(
    LesTroisRegles, ModeleVoisinage,
    ::testing::Values(
        CasVoisinage{"DroitHorizontal", 10, 0, {{3, 4}, {4, 4}}, {}, {{5, 4}, {2, 4}}},
        CasVoisinage{"DroitVertical", 10, 0, {{4, 3}, {4, 4}}, {}, {{4, 5}, {4, 2}}},
        CasVoisinage{"DroitUneCaseAuCoin", 10, 0, {{0, 0}}, {}, {{1, 0}, {0, 1}}},
        CasVoisinage{"DroitUneCaseAuMilieu", 10, 0, {{4, 4}}, {},
                     {{3, 4}, {5, 4}, {4, 3}, {4, 5}}},
        CasVoisinage{"DroitContreLeBordDroit", 10, 0, {{8, 0}, {9, 0}}, {}, {{7, 0}}},
        CasVoisinage{"DroitBoutDansLEau", 10, 0, {{3, 4}, {4, 4}, {5, 4}}, {{6, 4}}, {{2, 4}}},
        CasVoisinage{"DroitAuBordDeLaGrilleDeCinq", 5, 0, {{3, 2}, {4, 2}}, {}, {{2, 2}}},
        CasVoisinage{"TorduDeuxCases", 10, 1, {{3, 4}, {4, 4}}, {},
                     {{2, 4}, {5, 4}, {3, 3}, {3, 5}, {4, 3}, {4, 5}}},
        CasVoisinage{"TorduEnL", 10, 1, {{3, 4}, {4, 4}, {4, 5}}, {},
                     {{2, 4}, {3, 3}, {4, 3}, {5, 4}, {3, 5}, {5, 5}, {4, 6}}},
        CasVoisinage{"TorduAuCoinOppose", 10, 1, {{9, 9}}, {}, {{8, 9}, {9, 8}}},
        CasVoisinage{"LibreAuMilieu", 10, 2, {{4, 4}}, {},
                     {{3, 3}, {4, 3}, {5, 3}, {3, 4}, {5, 4}, {3, 5}, {4, 5}, {5, 5}}},
        CasVoisinage{"LibreSansLaCaseDEau", 10, 2, {{4, 4}}, {{5, 5}},
                     {{3, 3}, {4, 3}, {5, 3}, {3, 4}, {5, 4}, {3, 5}, {4, 5}}},
        CasVoisinage{"LibreAuCoin", 10, 2, {{0, 0}}, {}, {{1, 0}, {0, 1}, {1, 1}}},
        CasVoisinage{"LibreAuCoinDeLaGrilleDeCinq", 5, 2, {{4, 4}}, {}, {{3, 4}, {4, 3}, {3, 3}}},
        CasVoisinage{"LibreEnDiagonale", 10, 2, {{0, 0}, {1, 1}}, {},
                     {{1, 0}, {0, 1}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}}}),
    [](const auto& essai) { return std::string(essai.param.nom); });

TEST_F(ModeleGrille, LesVoisinesViennentDansUnOrdreAuHasard) {
    TGrille g(L"grille", CaseVide);
    FormeBateaux = TForme::Libre;
    const TBateau b = Navire(g, {{4, 4}});
    const auto reference = CasesVoisines(g, b, TForme::Libre, CaseVide);
    bool autreOrdre = false;
    // The vectors are compared pointer by pointer, order included. Eight neighbours have 8! =
    // 40320 orders, so twenty more draws all equal to the first would mean that nothing is
    // shuffled. The loop stops at the first difference.
    for (int i = 0; i < 20 && !autreOrdre; ++i) autreOrdre = CasesVoisines(g, b, TForme::Libre, CaseVide) != reference;
    EXPECT_TRUE(autreOrdre);
}

// ---- ships --------------------------------------------------------------------

struct CasRetrait {
    const char* nom;
    int forme;
    std::vector<Position> navire;
    Position retiree;
    // Equal to `navire` when the removal has to be refused.
    Positions reste;
};

std::ostream& operator<<(std::ostream& os, const CasRetrait& c) { return os << c.nom; }

class ModeleRetrait : public ModeleGrille, public ::testing::WithParamInterface<CasRetrait> {};

TEST_P(ModeleRetrait, NeCoupeJamaisLeBateauEnDeux) {
    const CasRetrait& cas = GetParam();
    // Retire is given no shape, so the rule goes through the process-wide setting, before the ship
    // is built.
    FormeBateaux = static_cast<TForme>(cas.forme);
    TGrille g(L"grille", CaseVide);
    TBateau b = Navire(g, cas.navire);
    TCase* c = &g.Case(cas.retiree.first, cas.retiree.second);

    // True says that the square belongs to the ship, not that it was taken away: a refused removal
    // gives true as well. A square of no concern to the ship gives false, as the test on a foreign
    // square shows.
    EXPECT_TRUE(b.Retire(c));
    EXPECT_EQ(Ensemble(b), cas.reste);
    // The ship holds its size apart from its list of squares, and the two must stay in step.
    EXPECT_EQ(b.taille, static_cast<int32_t>(cas.reste.size()));
    EXPECT_EQ(b.cases.size(), cas.reste.size());
    // Tells a refusal from a removal: a kept square remains CaseBateau, a removed one is free to
    // be used again.
    const bool garde = cas.reste.count(cas.retiree) > 0;
    EXPECT_EQ(c->etat, garde ? CaseBateau : CaseVide);
    for (const TCase* x : b.cases) EXPECT_EQ(x->etat, CaseBateau);
    // Holds for the ship left with no square too, as the last row of the table has it.
    EXPECT_TRUE(b.EstConnexe());
}

// The bend shows the difference between the rules. Without (4, 4), the squares (3, 4) and (4, 5)
// touch only by a corner: two pieces under the bent rule, still one ship under the free rule.
INSTANTIATE_TEST_SUITE_P(
    LesTroisRegles, ModeleRetrait,
    ::testing::Values(
        CasRetrait{"MilieuDUnDroitRefuse", 0, {{3, 4}, {4, 4}, {5, 4}}, {4, 4},
                   {{3, 4}, {4, 4}, {5, 4}}},
        CasRetrait{"BoutDUnDroit", 0, {{3, 4}, {4, 4}, {5, 4}}, {5, 4}, {{3, 4}, {4, 4}}},
        CasRetrait{"PremiereCaseDUnDroit", 0, {{3, 4}, {4, 4}, {5, 4}}, {3, 4}, {{4, 4}, {5, 4}}},
        CasRetrait{"CoudeDUnTorduRefuse", 1, {{3, 4}, {4, 4}, {4, 5}}, {4, 4},
                   {{3, 4}, {4, 4}, {4, 5}}},
        CasRetrait{"CoudeDUnLibre", 2, {{3, 4}, {4, 4}, {4, 5}}, {4, 4}, {{3, 4}, {4, 5}}},
        CasRetrait{"SeuleCase", 0, {{2, 2}}, {2, 2}, {}}),
    [](const auto& essai) { return std::string(essai.param.nom); });

TEST_F(ModeleGrille, RetirerUneCaseEtrangereNeChangeRien) {
    TGrille g(L"grille", CaseVide);
    TBateau b = Navire(g, {{3, 4}, {4, 4}});
    // (7, 7) is empty and outside the ship, so neither the ship nor the square may change.
    EXPECT_FALSE(b.Retire(&g.Case(7, 7)));
    EXPECT_EQ(b.taille, 2);
    EXPECT_EQ(g.Case(7, 7).etat, CaseVide);
}

TEST_F(ModeleGrille, UnBateauNEstCouleQueSansPartieIntacte) {
    struct Cas {
        int32_t a, b;
        bool coule;
    };
    // A ship is afloat as long as one of its squares is CaseBateau. Any other state counts as
    // lost, which is why water beside a hit square still gives a sunk ship.
    const Cas cas[] = {
        {CaseTouchee, CaseTouchee, true},
        {CaseTouchee, CaseBateau, false},
        {CaseBateau, CaseTouchee, false},
        {CaseEau, CaseBateau, false},  // water answered over a ship square
        {CaseEau, CaseTouchee, true},
    };
    TGrille g(L"grille", CaseVide);
    const TBateau b = Navire(g, {{3, 4}, {4, 4}});
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.a << "," << c.b);
        // The ship points at these squares, so writing to the grid changes what EstCoule sees,
        // even though b is const.
        g.Case(3, 4).etat = c.a;
        g.Case(4, 4).etat = c.b;
        EXPECT_EQ(b.EstCoule(), c.coule);
    }
    // With no square there is none intact, so the answer is true; a caller that lists sunk ships
    // has to expect it for an empty one.
    EXPECT_TRUE(TBateau(&g).EstCoule()) << "a ship with no square";
}

TEST_F(ModeleGrille, ClassePositionDuCoinAuMilieu) {
    struct Cas {
        const char* nom;
        int taille, forme;
        std::vector<Position> navire;
        int classe;
    };
    // One corner square is enough for class 1, whatever its place in the ship, and it wins over an
    // edge; one edge square gives 2. In the middle the class depends on the shape rule: 3 when
    // straight, 4 when bent or free. At size 5, column 4 is the edge, so (4, 2) gives 2.
    const Cas cas[] = {
        {"coin puis bord", 10, 0, {{0, 0}, {1, 0}}, 1},
        {"bord puis coin", 10, 0, {{1, 0}, {0, 0}}, 1},
        {"coin oppose", 10, 1, {{9, 8}, {9, 9}}, 1},
        {"bord", 10, 0, {{0, 4}, {0, 5}}, 2},
        {"milieu droit", 10, 0, {{4, 4}, {4, 5}}, 3},
        {"milieu tordu", 10, 1, {{4, 4}, {4, 5}}, 4},
        {"milieu libre", 10, 2, {{4, 4}, {5, 5}}, 4},
        {"coin de la grille de cinq", 5, 0, {{4, 3}, {4, 4}}, 1},
        {"bord de la grille de cinq", 5, 2, {{3, 3}, {4, 2}}, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Both rules are set before the ship is built, since the class depends on the size in use
        // and on the shape.
        Dimensionne(c.taille);
        FormeBateaux = static_cast<TForme>(c.forme);
        TGrille g(L"grille", CaseVide);
        EXPECT_EQ(Navire(g, c.navire).ClassePosition(), c.classe);
    }
}

// ---- squares and grids -----------------------------------------------------

TEST_F(ModeleGrille, CoinsEtBordsSuiventLaTailleEnUsage) {
    struct Cas {
        int taille, colonne, ligne;
        bool coin, bord;
    };
    // The same square changes with the size: (4, 0) is a corner at 5 and a plain edge at 10, and
    // (9, 9) is a corner at 10 but inside at 12. A corner is on the edge as well, so coin never
    // goes without bord.
    const Cas cas[] = {
        {5, 4, 0, true, true},   {5, 2, 0, false, true}, {5, 2, 2, false, false},
        {5, 0, 4, true, true},   {5, 4, 2, false, true},         {5, 1, 1, false, false},
        {10, 4, 0, false, true}, {10, 4, 4, false, false},       {10, 9, 9, true, true},
        {12, 9, 9, false, false}, {12, 11, 0, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.taille << ": (" << c.colonne << "," << c.ligne << ")");
        Dimensionne(c.taille);
        TGrille g(L"grille", CaseVide);
        EXPECT_EQ(g.Case(c.colonne, c.ligne).EstDansUnCoin(), c.coin);
        EXPECT_EQ(g.Case(c.colonne, c.ligne).EstAuBord(), c.bord);
    }
}

// Counts the calls to ReprendCote, the one notice from the grid that the size test looks at.
class VueEspionne : public TVueGrille {
public:
    int reprises = 0;
    void ReprendCote() override { ++reprises; }
    void FixeActif(bool) override {}
    void FixeVisible(bool) override {}
    void Rafraichit() override {}
};

TEST_F(ModeleGrille, LeChangementDeTailleNeToucheQueLesCasesEnUsage) {
    TGrille g(L"grille", CaseVide);
    VueEspionne vue;
    g.vue = &vue;
    // Water, unlike the CaseVide that AppliqueTaille writes, lets the test tell a square that was
    // reset from one left alone.
    g.Initialise(CaseEau);  // the last game's 10 x 10 squares
    TailleGrille = 5;  // only the size is chosen: the columns and rows in use follow it
    g.AppliqueTaille();

    EXPECT_EQ(LargeurGrille, 5);
    EXPECT_EQ(HauteurGrille, 5);
    // One size change has to reach the view exactly once.
    EXPECT_EQ(vue.reprises, 1);
    for (int c = 0; c < 10; ++c)
        for (int l = 0; l < 10; ++l) {
            const TCase& x = g.Case(c, l);
            // The 25 squares in use are emptied and keep their place and their link to the grid;
            // the 75 others must still hold the water of the last game.
            if (c < 5 && l < 5) {
                EXPECT_EQ(x.etat, CaseVide);
                EXPECT_EQ(x.colonne, c);
                EXPECT_EQ(x.ligne, l);
                EXPECT_EQ(x.grille, &g);
            } else {
                EXPECT_EQ(x.etat, CaseEau) << c << "," << l;
            }
        }
}

TEST_F(ModeleGrille, LesAbordsDUnBateauDeviennentInterdits) {
    struct Cas {
        const char* nom;
        std::vector<Position> navire;
        std::vector<std::pair<Position, int32_t>> autour;  // states set beforehand
        Positions interdites;
    };
    // Only empty squares turn to CaseInterdite. In the last row three of the eight neighbours
    // already have a state and keep it, so five are marked.
    const Cas cas[] = {
        {"une case au coin", {{0, 0}}, {}, {{1, 0}, {0, 1}, {1, 1}}},
        {"une case au milieu",
         {{4, 4}},
         {},
         {{3, 3}, {4, 3}, {5, 3}, {3, 4}, {5, 4}, {3, 5}, {4, 5}, {5, 5}}},
        // Under the straight rule, the corners and the sides of a ship are
        // still forbidden: the water around every ship is marked in 8 directions.
        {"deux cases au coin", {{0, 0}, {1, 0}}, {}, {{2, 0}, {0, 1}, {1, 1}, {2, 1}}},
        {"deux cases au milieu",
         {{4, 4}, {5, 4}},
         {},
         {{3, 3}, {4, 3}, {5, 3}, {6, 3}, {3, 4}, {6, 4}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}},
        {"cases deja occupees",
         {{4, 4}},
         {{{3, 3}, CaseEau}, {{5, 5}, CaseBateau}, {{4, 5}, CaseTouchee}},
         {{4, 3}, {5, 3}, {3, 4}, {5, 4}, {3, 5}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TGrille g(L"grille", CaseVide);
        const TBateau b = Navire(g, c.navire);
        // Set after the ship and before MarqueAbords, so that the marking meets squares already
        // taken.
        for (const auto& [p, etat] : c.autour) g.Case(p.first, p.second).etat = etat;
        g.MarqueAbords(b);
        // Compares every forbidden square of the grid, so one mark too many fails as surely as one
        // missing.
        EXPECT_EQ(EnEtat(g, CaseInterdite), c.interdites);
        for (const auto& [p, etat] : c.autour) EXPECT_EQ(g.Case(p.first, p.second).etat, etat);
        for (const TCase* x : b.cases) EXPECT_EQ(x->etat, CaseBateau);
    }
}

TEST_F(ModeleGrille, CasesLibresDonneToutesLesCasesVidesEnUsage) {
    TGrille g(L"grille", CaseVide);
    Dimensionne(5);  // squares 5..9 are still CaseVide but no longer in use
    g.Case(0, 0).etat = CaseEau;
    g.Case(2, 3).etat = CaseBateau;
    g.Case(4, 4).etat = CaseInterdite;
    // Starts from all 25 squares in use and takes out the three that were filled, one for each
    // state other than empty used here: 22 remain.
    Positions attendues;
    for (int c = 0; c < 5; ++c)
        for (int l = 0; l < 5; ++l) attendues.insert({c, l});
    attendues.erase({0, 0});
    attendues.erase({2, 3});
    attendues.erase({4, 4});

    const auto premier = CasesLibres(g);
    // A second call must find the same squares: listing them may not use them up or change them.
    const auto second = CasesLibres(g);
    // The set comparison would not see a square given twice; the size does.
    EXPECT_EQ(premier.size(), attendues.size());
    EXPECT_EQ(Ensemble(premier), attendues);
    EXPECT_EQ(Ensemble(second), attendues);
    for (const TCase* x : premier) EXPECT_EQ(x, &g.Case(x->colonne, x->ligne));
}

// ---- composition ---------------------------------------------------------------

TEST_F(ModeleGrille, LaCompositionSuitLaTailleDeLaGrille) {
    struct Cas {
        int taille;
        std::array<int32_t, 4> composition;
        int32_t nombreTailles;
    };
    // Size 5 has no four-square ship, so its last count is 0 and only three sizes are in use. The
    // fleets cover 4 + 6 + 6 + 4 = 20 squares at 10 and 2 + 2 + 3 = 7 at 5.
    const Cas cas[] = {{10, {4, 3, 2, 1}, 4}, {12, {4, 3, 2, 1}, 4}, {5, {2, 1, 1, 0}, 3}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.taille);
        Dimensionne(c.taille);
        EXPECT_EQ(CompositionAttendue, c.composition);
        EXPECT_EQ(NombreTailles, c.nombreTailles);
    }
}

// Builds ships with a size but no grid and no squares; they suit only functions that read
// `taille`.
std::vector<TBateau> Flotte(const std::vector<int>& tailles) {
    std::vector<TBateau> flotte;
    for (int t : tailles) {
        TBateau b;
        b.taille = t;  // the composition checks count by size only
        flotte.push_back(b);
    }
    return flotte;
}

TEST_F(ModeleGrille, CompositionRespecteeEtFlotteComplete) {
    struct Cas {
        const char* nom;
        int taille;
        std::vector<int> navires;
        // Two separate questions: respectee means that no size goes over its count, complete that
        // each expected size has reached it. A fleet still being built is respected but not
        // complete.
        bool respectee, complete;
    };
    // An empty fleet breaks nothing but lacks everything: true, false. The full fleet with a ship
    // of 5 added is the reverse, since nothing is missing but no ship of 5 is allowed. A size past
    // the expected ones is refused even alone, as with 5 or 12, and must not be looked up outside
    // the four counts.
    const Cas cas[] = {
        {"cinq: vide", 5, {}, true, false},
        {"cinq: cuirasse de trop", 5, {4}, false, false},
        {"cinq: complete", 5, {3, 2, 1, 1}, true, true},
        {"cinq: vedette en trop", 5, {1, 1, 1}, false, false},
        {"cinq: sans destroyer", 5, {2, 1, 1}, true, false},
        {"dix: complete", 10, {1, 1, 1, 1, 2, 2, 2, 3, 3, 4}, true, true},
        {"dix: une vedette de moins", 10, {1, 1, 1, 2, 2, 2, 3, 3, 4}, true, false},
        {"dix: une vedette de plus", 10, {1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4}, false, false},
        {"dix: deux cuirasses", 10, {4, 4}, false, false},
        {"dix: porte avions", 10, {5}, false, false},
        {"dix: complete et trop long", 10, {1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 5}, false, true},
        {"dix: groupe de douze", 10, {12}, false, false},
        {"douze: complete", 12, {4, 3, 3, 2, 2, 2, 1, 1, 1, 1}, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Sets the expected composition that both checks compare with, so it has to come before
        // them.
        Dimensionne(c.taille);
        const auto flotte = Flotte(c.navires);
        EXPECT_EQ(CompositionRespectee(flotte), c.respectee);
        EXPECT_EQ(FlotteComplete(flotte), c.complete);
    }
}

TEST_F(ModeleGrille, HistogrammeResteDansSesDixCompteurs) {
    using H = std::array<int32_t, 10>;
    // Size t goes into counter t - 1: two ships of 1 give 2 in the first counter, and the ship of
    // 10 falls in the last.
    EXPECT_EQ(Histogramme(Flotte({1, 1, 2, 4, 10})), (H{2, 1, 0, 1, 0, 0, 0, 0, 0, 1}));
    // A group of hit squares grown past every ship after false answers.
    const H douze = Histogramme(Flotte({12, 3}));
    // 12 would be index 11, past the end, so it is counted in the last of the ten, index 9, with
    // the size 10.
    EXPECT_EQ(douze, (H{0, 0, 1, 0, 0, 0, 0, 0, 0, 1}));
}

TEST_F(ModeleGrille, NomsDesTypesDeBateaux) {
    struct Cas {
        int langue, taille;
        std::wstring nom;
    };
    // Languages are 0 French, 1 English and 2 Spanish. Sizes 1 to 5 have a name; -1, 0 and 6 fall
    // outside and give the word for unknown in the current language.
    const Cas cas[] = {
        {0, -1, L"Inconnu"},       {0, 0, L"Inconnu"},       {0, 1, L"Vedette"},
        {0, 2, L"Escorteur"},      {0, 3, L"Destroyer"},     {0, 4, L"Cuirassé"},
        {0, 5, L"Porte avions"},   {0, 6, L"Inconnu"},       {1, 0, L"Unknown"},
        {1, 1, L"Torpedo boat"},   {1, 4, L"Iron clad"},     {2, 3, L"Destructor"},
        {2, 6, L"Desconocido"},
        {1, 5, L"Porte avions"},  // no row for it: shown in French
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "langue " << c.langue << ", taille " << c.taille);
        // The name is looked up in the current language at each call, so the language is set
        // first; the fixture puts it back after the test.
        TDictionnaire::LangueCourante() = static_cast<TLangue>(c.langue);
        EXPECT_EQ(NomTypeBateau(c.taille), c.nom);
    }
}

}  // namespace essais_modele_grille_bateaux
