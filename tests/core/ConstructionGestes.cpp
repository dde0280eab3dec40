// Whole ships in one gesture on the construction grid, undo and redo of the
// construction, and a fleet begun completed at random.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "PartieEtat.h"
#include "game/CompletionConstruction.h"
#include "game/FlotteToutePrete.h"
#include "game/GesteConstruction.h"
#include "game/HistoriqueConstruction.h"
#include "game/LigneEtat.h"
#include "game/Partie.h"
#include "game/PlanConstruction.h"
#include "model/JugeBateau.h"
#include "model/VueGrille.h"

namespace essais_construction_gestes {

using Chemin = std::vector<TPosition>;

// Starts each test on an empty 10-square grid under the straight rule, open for building. Ouvre
// can be called again within a test to change the rules. Glisse plays one whole gesture, and
// Flotte and VerifieTableau then check what it left in the fleet and in the log.
class ConstructionGestes : public TPartieTest {
protected:
    TVueTemoin vue_;
    ConstructionGestes() {
        Joueur2().luiMeme.grille.vue = &vue_;
        Ouvre(10, TForme::Droite);
    }
    // The construction open, as the launch leaves it with an empty fleet.
    void Ouvre(int taille, TForme forme) {
        // Any gesture still held is dropped before the fleet is emptied under it.
        AbandonneGeste();
        ChoisitRegles(taille, forme);
        Joueur2().Reinitialise();
        modeHumain = true;
        modeSerie = false;
        partiePreparee = true;
        vue_.actif = true;
    }
    // Press on the first square, the pointer over the others, release.
    static void Glisse(const Chemin& chemin) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after the call still run.
        ASSERT_TRUE(CommenceGeste(chemin.front().colonne, chemin.front().ligne));
        // The walk starts on the pressed square itself, which adds nothing: a path of one square
        // therefore remains a press released in place.
        for (const TPosition& p : chemin) PoursuitGeste(p.colonne, p.ligne);
        TermineGeste();
    }
    static std::set<std::set<TPosition>> Flotte() {
        // Sets of sets make the comparison blind to the order of ships and of squares. Tests that
        // care about the order compare PlanFlotteHumain directly.
        std::set<std::set<TPosition>> f;
        for (const auto& b : PlanFlotteHumain()) f.insert(std::set<TPosition>(b.begin(), b.end()));
        return f;
    }
    // The log ends with the table of the fleet as it is, or with its closing lines.
    void VerifieTableau() const {
        const auto lignes = fenetre_.Lignes();
        const auto compte = Histogramme(Joueur2().luiMeme.bateaux);
        // Completing the fleet ends the log with closing lines instead of a table, so there are no
        // counts to read.
        if (FlotteComplete(Joueur2().luiMeme.bateaux)) {
            ASSERT_GE(lignes.size(), 2u);
            EXPECT_EQ(lignes[lignes.size() - 2], L"flottille terminée, maintenant on joue");
            return;
        }
        ASSERT_GE(lignes.size(), 5u);
        for (size_t i = 0; i < 4; ++i) {
            const std::wstring& ligne = lignes[lignes.size() - 4 + i];
            // Characters 11 and 12 hold the number of ships laid: two for the size, then nine
            // spaces. Row i is for ships of i + 1 squares, as is compte[i].
            EXPECT_EQ(std::stoi(ligne.substr(11, 2)), compte[i]) << ligne;
        }
    }
    std::wstring Etat() const { return fenetre_.etats.empty() ? L"" : fenetre_.etats.back(); }
};

// A fleet of ten ships, each drawn in one gesture, under each rule.
const std::vector<Chemin> DixBateaux[3] = {
    {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{6, 0}, {7, 0}, {8, 0}}, {{0, 4}, {0, 5}, {0, 6}},
     {{3, 4}, {4, 4}}, {{6, 4}, {6, 5}}, {{9, 3}, {9, 4}}, {{2, 8}}, {{4, 8}}, {{6, 8}}, {{8, 8}}},
    {{{0, 0}, {1, 0}, {1, 1}, {2, 1}}, {{6, 0}, {7, 0}, {7, 1}}, {{0, 4}, {0, 5}, {1, 5}},
     {{3, 4}, {4, 4}}, {{6, 4}, {6, 5}}, {{9, 3}, {9, 4}}, {{2, 8}}, {{4, 8}}, {{6, 8}}, {{8, 8}}},
    {{{0, 0}, {1, 1}, {2, 0}, {3, 1}}, {{6, 0}, {7, 1}, {8, 0}}, {{0, 4}, {1, 5}, {0, 6}},
     {{3, 4}, {4, 5}}, {{6, 4}, {7, 5}}, {{9, 2}, {9, 3}}, {{2, 8}}, {{4, 8}}, {{6, 8}}, {{8, 8}}},
};

TEST_F(ConstructionGestes, DixGestesFontUneFlotteSousChaqueForme) {
    for (int forme : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "shape " << forme);
        Ouvre(10, static_cast<TForme>(forme));
        fenetre_.messages.clear();
        for (const Chemin& bateau : DixBateaux[forme]) {
            const size_t avant = Joueur2().luiMeme.bateaux.size();
            // A press released in place would count as a click, so a one-square ship is drawn by
            // going out to the next square and back. For (2, 8) the path is (2, 8), (3, 8), (2,
            // 8), and only (2, 8) is left on release.
            Glisse(bateau.size() == 1 ? Chemin{bateau[0], {bateau[0].colonne + 1, bateau[0].ligne}, bateau[0]}
                                      : bateau);
            ASSERT_EQ(Joueur2().luiMeme.bateaux.size(), avant + 1) << "ship at " << bateau[0].colonne << "," << bateau[0].ligne;
            // The new ship is the last in the list, and has as many squares as the path drawn.
            EXPECT_EQ(Joueur2().luiMeme.bateaux.back().taille, static_cast<int>(bateau.size()));
            VerifieTableau();
        }
        EXPECT_TRUE(FlotteComplete(Joueur2().luiMeme.bateaux));
        EXPECT_TRUE(fenetre_.messages.empty()) << "no box";
        EXPECT_FALSE(vue_.actif);
        // (9, 6) is away from every ship in all three fleets, while (1, 8) is beside the ship at
        // (2, 8).
        EXPECT_EQ(Joueur2().luiMeme.grille.Case(9, 6).etat, CaseVide);
        EXPECT_EQ(Joueur2().luiMeme.grille.Case(1, 8).etat, CaseInterdite);
    }
}

TEST_F(ConstructionGestes, UnTraceRefuseNePoseRienNOuvreAucuneBoiteEtDitPourquoi) {
    Glisse({{2, 2}, {3, 2}, {4, 2}});
    ASSERT_EQ(Joueur2().luiMeme.bateaux.size(), 1u);
    struct Cas {
        const char* nom;
        TForme forme;
        Chemin chemin;
        const wchar_t* raison;
    };
    // Messages name a square by its column letter from a and its row counted from 0, so (4, 2) is
    // e2 and (3, 2) is d2. The first path starts at (5, 3), the corner next to e2.
    const Cas cas[] = {
        {"touches at a corner", TForme::Droite, {{5, 3}, {5, 4}}, L"Il toucherait le bateau en e2"},
        {"through the ship", TForme::Droite, {{3, 0}, {3, 1}, {3, 2}, {3, 3}}, L"La case d2 porte déjà un bateau"},
        {"too long", TForme::Droite, {{0, 9}, {1, 9}, {2, 9}, {3, 9}, {4, 9}}, L"Bateau trop long : 4 cases au plus"},
        {"no size left", TForme::Droite, {{7, 7}, {7, 8}, {7, 9}}, L"Il ne reste aucun bateau de 3 cases à placer"},
    };
    // The second and last three-square ship of the composition. Without it the "no size left" path
    // would be accepted.
    Glisse({{0, 5}, {0, 6}, {0, 7}});
    ASSERT_EQ(Joueur2().luiMeme.bateaux.size(), 2u);
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        const auto flotte = Flotte();
        const size_t lignes = fenetre_.Lignes().size();
        fenetre_.messages.clear();
        ASSERT_TRUE(CommenceGeste(k.chemin.front().colonne, k.chemin.front().ligne));
        for (const TPosition& p : k.chemin) PoursuitGeste(p.colonne, p.ligne);
        // Read while the button is still held: the preview keeps the whole path even though it
        // cannot be laid.
        const TApercuGeste apercu = ApercuGeste();
        EXPECT_FALSE(apercu.verdict.Possible());
        EXPECT_EQ(apercu.cases.size(), k.chemin.size());
        // rfind from position 0 tests only the beginning, so the status may go on after the
        // reason.
        EXPECT_EQ(Etat().rfind(k.raison, 0), 0u) << std::string(Etat().begin(), Etat().end());
        TermineGeste();
        EXPECT_EQ(Flotte(), flotte);
        EXPECT_TRUE(fenetre_.messages.empty());
        EXPECT_EQ(fenetre_.Lignes().size(), lignes) << "the log says nothing";
        for (const TPosition& p : k.chemin)
            if (!(p.colonne == 3 && p.ligne == 2)) {
                // (3, 2) is left out because it belongs to the ship already there. (5, 3) counts
                // as empty too, although it touches that ship: the fleet is unfinished and its
                // surroundings are not yet marked forbidden.
                EXPECT_EQ(Joueur2().luiMeme.grille.Case(p.colonne, p.ligne).etat, CaseVide);
            }
    }
}

TEST_F(ConstructionGestes, UnPasSurPlaceResteUnClicEtLeRetourEnArriereRetireLesCases) {
    // A press released where it was: the click, growth and all.
    Glisse({{4, 4}});
    // Released in place beside the ship at (4, 4), so it acts as a click and lengthens that ship
    // instead of laying another.
    Glisse({{5, 4}});
    ASSERT_EQ(Joueur2().luiMeme.bateaux.size(), 1u);
    EXPECT_EQ(Joueur2().luiMeme.bateaux[0].taille, 2);
    // Out and back: the path keeps only what is still crossed.
    Ouvre(10, TForme::Tordue);
    ASSERT_TRUE(CommenceGeste(1, 1));
    // Stepping back onto a square drops what came after it: the return to (3, 1) drops (3, 2), and
    // the return to (2, 1) drops (3, 1).
    for (const TPosition& p : Chemin{{2, 1}, {3, 1}, {3, 2}, {3, 1}, {2, 1}}) PoursuitGeste(p.colonne, p.ligne);
    EXPECT_EQ(ApercuGeste().cases, (Chemin{{1, 1}, {2, 1}}));
    // A jump across the grid is walked square by square.
    PoursuitGeste(4, 2);
    // From (2, 1) to (4, 2) is two columns and one row, walked side by side as three squares; with
    // the two already there that makes five. A diagonal step would give four.
    EXPECT_EQ(ApercuGeste().cases.size(), 5u);
    AbandonneGeste();
    EXPECT_FALSE(GesteEnCours());
    EXPECT_TRUE(Joueur2().luiMeme.bateaux.empty());
}

TEST_F(ConstructionGestes, UnBateauSeDeplaceEtTourneAutourDeLaCaseSousLePointeur) {
    Glisse({{2, 2}, {3, 2}, {4, 2}});
    Glisse({{8, 8}, {8, 9}});
    // Taken by its middle square, put down two rows lower.
    ASSERT_TRUE(CommenceGeste(3, 2));
    // A press on a square that holds a ship takes the ship up instead of starting a new one.
    EXPECT_EQ(GenreGeste(), TGenreGeste::Deplacement);
    PoursuitGeste(3, 4);
    TermineGeste();
    EXPECT_EQ(Flotte(), (std::set<std::set<TPosition>>{{{2, 4}, {3, 4}, {4, 4}}, {{8, 8}, {8, 9}}}));
    // The squares it left must be empty again, or nothing could be laid there later.
    for (int c = 2; c <= 4; ++c) EXPECT_EQ(Joueur2().luiMeme.grille.Case(c, 2).etat, CaseVide);
    // Turned a quarter around the square under the pointer: upright.
    ASSERT_TRUE(CommenceGeste(3, 4));
    PoursuitGeste(3, 5);
    // The pointer is on (3, 5), so the ship is first carried to row 5, then (2, 5) and (4, 5)
    // swing around it to (3, 4) and (3, 6).
    EXPECT_TRUE(TourneGeste());
    TermineGeste();
    EXPECT_EQ(Flotte(), (std::set<std::set<TPosition>>{{{3, 4}, {3, 5}, {3, 6}}, {{8, 8}, {8, 9}}}));
    // Turned where it stands, without moving.
    ASSERT_TRUE(CommenceGeste(3, 5));
    TourneGeste();
    TermineGeste();
    EXPECT_EQ(Flotte(), (std::set<std::set<TPosition>>{{{2, 5}, {3, 5}, {4, 5}}, {{8, 8}, {8, 9}}}));
    // Moved next to the other ship: nothing moves, no box.
    const auto flotte = Flotte();
    ASSERT_TRUE(CommenceGeste(4, 5));
    // Held by its right end, the ship moves by three columns and two rows to (5, 7), (6, 7), (7,
    // 7), and the last square meets (8, 8), named i8, at a corner.
    PoursuitGeste(7, 7);
    EXPECT_FALSE(ApercuGeste().verdict.Possible());
    EXPECT_EQ(Etat().rfind(L"Il toucherait le bateau en i8", 0), 0u);
    TermineGeste();
    EXPECT_EQ(Flotte(), flotte);
    EXPECT_TRUE(fenetre_.messages.empty());
    // Off the grid: nothing either.
    ASSERT_TRUE(CommenceGeste(4, 5));
    // The pointer itself stays on the grid, but the ship is held by its right end: its other
    // squares would fall in columns -2 and -1.
    PoursuitGeste(0, 5);
    EXPECT_EQ(ApercuGeste().verdict.raison, TRaisonPose::HorsGrille);
    TermineGeste();
    EXPECT_EQ(Flotte(), flotte);
}

TEST_F(ConstructionGestes, DefaireEtRefaireToutUneFlotteJusquALaGrilleVide) {
    // Clicks and gestures mixed, each a step of its own.
    std::vector<std::set<std::set<TPosition>>> etats{Flotte()};
    const auto& bateaux = DixBateaux[0];
    for (size_t i = 0; i < bateaux.size(); ++i) {
        // Ships at even places are drawn in one gesture and make one step each; the others are
        // clicked, one step per square.
        if (i % 2 == 0) Glisse(bateaux[i].size() == 1 ? Chemin{bateaux[i][0], {bateaux[i][0].colonne, bateaux[i][0].ligne + 1}, bateaux[i][0]} : bateaux[i]);
        else
            for (const TPosition& p : bateaux[i]) {
                ClicConstruction(p.colonne, p.ligne);
                etats.push_back(Flotte());
            }
        if (i % 2 == 0) etats.push_back(Flotte());
    }
    ASSERT_TRUE(FlotteComplete(Joueur2().luiMeme.bateaux));
    // Five gestures and nine clicks (3 + 2 + 2 + 1 + 1) make 14 steps, and so 15 fleets in the
    // list.
    ASSERT_EQ(EtatsAnnulables(), static_cast<int>(etats.size()) - 1);
    EXPECT_FALSE(RetablissementPossible());
    // Starts from the fleet before the last one: with 15 entries k runs from 13 down to 0, the
    // empty grid.
    for (size_t k = etats.size() - 1; k-- > 0;) {
        AnnuleConstruction();
        ASSERT_EQ(Flotte(), etats[k]) << k;
        VerifieTableau();
        // Undoing the last step of a complete fleet must open the grid again, or the player could
        // not go on building.
        EXPECT_TRUE(vue_.actif);
    }
    EXPECT_FALSE(AnnulationPossible());
    EXPECT_TRUE(Joueur2().luiMeme.bateaux.empty());
    for (size_t k = 1; k < etats.size(); ++k) {
        RetablitConstruction();
        ASSERT_EQ(Flotte(), etats[k]) << k;
    }
    EXPECT_TRUE(FlotteComplete(Joueur2().luiMeme.bateaux));
    // Redoing the last step closes the fleet as building it did: the water around ships is
    // forbidden again and the grid takes no more clicks.
    EXPECT_EQ(Joueur2().luiMeme.grille.Case(1, 8).etat, CaseInterdite);
    EXPECT_FALSE(vue_.actif);
    // A change after an undo gives up what was undone.
    AnnuleConstruction();
    AnnuleConstruction();
    ASSERT_TRUE(RetablissementPossible());
    // The two undos removed the ships at (8, 8) and (6, 8), so (7, 9) has no neighbour left and
    // can take a one-square ship.
    Glisse({{7, 9}, {7, 8}, {7, 9}});
    EXPECT_FALSE(RetablissementPossible());
    // Once the game is launched, nothing is undone.
    Joueur2().Reinitialise();
    EXPECT_FALSE(AnnulationPossible()) << "the fleet changed behind the list";
}

TEST_F(ConstructionGestes, AuHasardCompleteUneFlotteEntameeSousLesNeufRegles) {
    for (const int taille : {5, 10, 12})
        for (const TForme forme : {TForme::Droite, TForme::Tordue, TForme::Libre})
            for (unsigned graine : {1u, 2u}) {
                SCOPED_TRACE(testing::Message() << taille << " squares, shape " << Numero(forme) << ", seed " << graine);
                Ouvre(taille, forme);
                // A fixed seed, shown in the trace, lets a failing round be played again exactly.
                FixeGraine(graine);
                Glisse({{0, 0}, {1, 0}});
                // The far corner stays clear of the first ship even on five squares, which gives
                // the two ships that the log line counts.
                ClicConstruction(taille - 1, taille - 1);
                const TPlanFlotte posee = PlanFlotteHumain();
                // Cleared so that the first line read below is the one written by FlotteAuHasard.
                fenetre_.journal.clear();
                FlotteAuHasard();
                const TPlanFlotte plan = PlanFlotteHumain();
                EXPECT_TRUE(PlanLegal(plan, taille, forme, CompositionAttendue));
                // Needed before std::equal, which walks plan for as long as posee and would read
                // past the end of a shorter one.
                ASSERT_GE(plan.size(), posee.size());
                EXPECT_TRUE(std::equal(posee.begin(), posee.end(), plan.begin())) << "the ships laid stay";
                EXPECT_TRUE(FlotteComplete(Joueur2().luiMeme.bateaux));
                const auto lignes = fenetre_.Lignes();
                ASSERT_FALSE(lignes.empty());
                EXPECT_EQ(lignes.front(), L"Flotte complétée au hasard autour de vos 2 bateaux");
                VerifieTableau();
                // Undone in one step.
                AnnuleConstruction();
                // However many ships were added, they form a single step, and the plan compares
                // equal in its order too.
                EXPECT_EQ(PlanFlotteHumain(), posee);
            }
}

TEST_F(ConstructionGestes, SansPlaceLaFlotteEntameeResteCommeElleEst) {
    // Five squares: the three-square ship across the middle and the two
    // one-square ships above and below it leave no room for the two-square one.
    Ouvre(5, TForme::Droite);
    // With its surroundings this ship closes rows 1 to 3 entirely. The ships at (2, 0) and (2, 4)
    // then close columns 1 to 3 of the outer rows, leaving only the four corners, no two of them
    // side by side.
    Glisse({{1, 2}, {2, 2}, {3, 2}});
    ClicConstruction(2, 0);
    ClicConstruction(2, 4);
    const TPlanFlotte posee = PlanFlotteHumain();
    ASSERT_EQ(posee.size(), 3u);
    FlotteAuHasard();
    EXPECT_EQ(PlanFlotteHumain(), posee);
    EXPECT_TRUE(fenetre_.messages.empty());
    const auto lignes = fenetre_.Lignes();
    // The line is searched for in the whole log, which was not cleared after the ships were laid.
    EXPECT_NE(std::find(lignes.begin(), lignes.end(), L"Pas de place pour compléter la flotte autour de vos 3 bateaux"),
              lignes.end());
    VerifieTableau();
}

TEST_F(ConstructionGestes, UneFlotteReposeeSousUnBateauTenuLeLache) {
    // A ship held while the fleet is laid again in one step, or undone: the
    // release finds no ship of its own, and lays nothing.
    Glisse({{2, 2}, {3, 2}, {4, 2}});
    Glisse({{8, 8}, {8, 9}});
    const TPlanFlotte deux = PlanFlotteHumain();
    ASSERT_TRUE(CommenceGeste(8, 9));
    PoursuitGeste(8, 6);
    // Undoes the laying of the very ship being held, so the gesture has to end with it.
    AnnuleConstruction();
    EXPECT_FALSE(GesteEnCours());
    TermineGeste();
    // Only the first ship is left: the late release did not bring the second one back.
    EXPECT_EQ(PlanFlotteHumain(), TPlanFlotte(deux.begin(), deux.begin() + 1));
    ASSERT_TRUE(CommenceGeste(3, 2));
    PoursuitGeste(3, 6);
    FixeGraine(4);
    // This time the held ship stays in the fleet, but the fleet is laid again around it, and that
    // alone must end the gesture.
    FlotteAuHasard();
    EXPECT_FALSE(GesteEnCours());
    const TPlanFlotte complete = PlanFlotteHumain();
    TermineGeste();
    EXPECT_EQ(PlanFlotteHumain(), complete);
    EXPECT_TRUE(FlotteComplete(Joueur2().luiMeme.bateaux));
}

TEST_F(ConstructionGestes, LesJugementsDUnBateauEntier) {
    const TPlanFlotte autres = {{{4, 4}, {5, 4}}};
    // Entry i is the number of ships of i + 1 squares: four of one, three of two, two of three,
    // one of four.
    const std::array<int32_t, 4> composition = {4, 3, 2, 1};
    struct Cas {
        Chemin bateau;
        TForme forme;
        TRaisonPose raison;
    };
    // The same diagonal pair is refused under the bent rule and allowed under the free one. The
    // ship on (5, 4) and (5, 5) both covers and touches the other ship, and it is the covering
    // that gets reported. Columns run from 0 to 9, so (10, 9) is outside.
    const Cas cas[] = {
        {{{0, 0}, {0, 1}, {0, 2}, {0, 3}}, TForme::Droite, TRaisonPose::Possible},
        {{{0, 0}, {0, 2}}, TForme::Droite, TRaisonPose::Forme},  // a gap
        {{{0, 0}, {1, 1}}, TForme::Tordue, TRaisonPose::Forme},
        {{{0, 0}, {1, 1}}, TForme::Libre, TRaisonPose::Possible},
        {{{0, 0}, {1, 0}, {1, 1}}, TForme::Tordue, TRaisonPose::Possible},
        {{{6, 5}}, TForme::Droite, TRaisonPose::Touche},
        {{{5, 4}, {5, 5}}, TForme::Droite, TRaisonPose::Occupee},
        {{{9, 9}, {10, 9}}, TForme::Droite, TRaisonPose::HorsGrille},
    };
    for (const Cas& k : cas) {
        const TVerdictPose v = JugeBateau(k.bateau, autres, 10, k.forme, composition);
        EXPECT_EQ(v.raison, k.raison) << k.bateau.size() << " squares from " << k.bateau[0].colonne << "," << k.bateau[0].ligne;
    }
    // The verdict also names the square of the other ship that is touched: here (5, 4), at the
    // corner of (6, 5).
    EXPECT_EQ(JugeBateau({{6, 5}}, autres, 10, TForme::Droite, composition).contact, (TPosition{5, 4}));
    // The composition allows one two-square ship and the other fleet already has it, so a second
    // is refused though its place and shape are good.
    EXPECT_EQ(JugeBateau({{0, 0}, {0, 1}}, autres, 10, TForme::Droite, {4, 1, 2, 1}).raison, TRaisonPose::PlusDeTaille);
}

}  // namespace essais_construction_gestes
