// The human builds a fleet on "Votre grille" by clicking squares.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "PartieEtat.h"
#include "game/Partie.h"
#include "model/VueGrille.h"

namespace essais_construction {

using Clics = std::vector<std::pair<int, int>>;

// Plugs a witness view into the human player's grid, so that tests can see whether the grid still
// takes clicks. The player is reached through Joueur2() and not owned here, which is why tests
// that loop over several cases reset it before each one.
class Construction : public TPartieTest {
protected:
    TVueTemoin vue_;
    Construction() { Joueur2().luiMeme.grille.vue = &vue_; }

    static TGrille& Grille() { return Joueur2().luiMeme.grille; }
    static int32_t Etat(int c, int l) { return Grille().Case(c, l).etat; }
    static std::vector<TBateau>& Bateaux() { return Joueur2().luiMeme.bateaux; }
    static void Clique(const Clics& clics) {
        for (const auto& [c, l] : clics) ClicConstruction(c, l);
    }
    // Sizes come in the order the ships stand in the list, so an expected {3, 1, 1} also fixes
    // that order.
    static std::vector<int> Tailles() {
        std::vector<int> t;
        for (const TBateau& b : Bateaux()) t.push_back(b.taille);
        return t;
    }
    std::wstring DerniereLigneAvantTableau() const {
        // The line written by the click itself, before the state of the fleet.
        const auto lignes = fenetre_.Lignes();
        // Goes backwards to reach the latest table. The test lowers i before the body runs, so an
        // unsigned index stops cleanly at 0 and an empty log never enters the loop.
        for (size_t i = lignes.size(); i-- > 0;)
            if (lignes[i].find(L"vous devez construire") != std::wstring::npos)
                return i > 0 ? lignes[i - 1] : L"";
        return L"";
    }
};

// A whole 10-square fleet; the four-square ship takes a shape each rule allows.
const Clics Quatre[3] = {
    {{0, 0}, {1, 0}, {2, 0}, {3, 0}},  // straight
    {{0, 0}, {1, 0}, {1, 1}, {2, 1}},  // bent
    {{0, 0}, {1, 1}, {2, 0}, {3, 1}},  // free: corner to corner
};
// Sixteen squares: two ships of three, three of two and four of one. With the four-square ship
// that makes 20. These ships are all straight, so each shape rule accepts them.
const Clics Reste = {{6, 0}, {7, 0}, {8, 0}, {0, 4}, {0, 5}, {0, 6}, {3, 4}, {4, 4}, {6, 4},
                     {6, 5}, {9, 3}, {9, 4}, {2, 8}, {4, 8}, {6, 8}, {8, 8}};

TEST_F(Construction, UneFlottilleCompleteSousChaqueForme) {
    for (int forme : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "forme " << forme);
        ChoisitRegles(10, static_cast<TForme>(forme));
        Joueur2().Reinitialise();
        fenetre_.messages.clear();
        // Set by hand so that the false expected below can only come from completing the fleet;
        // the round before left it false.
        vue_.actif = true;
        Clique(Quatre[forme]);
        EXPECT_EQ(Tailles(), std::vector<int>{4});
        Clique(Reste);

        EXPECT_TRUE(FlotteComplete(Bateaux()));
        EXPECT_TRUE(fenetre_.messages.empty());
        EXPECT_FALSE(vue_.actif) << "no more clicks once the fleet is complete";
        const auto lignes = fenetre_.Lignes();
        ASSERT_GE(lignes.size(), 2u);
        EXPECT_EQ(lignes[lignes.size() - 2], L"flottille terminée, maintenant on joue");
        EXPECT_EQ(lignes.back(), L"Bouton roue dentée (ou Outils > Lance une partie) pour lancer la partie");
        // The open water around every ship is forbidden, corners included.
        for (const TBateau& b : Bateaux())
            for (TCase* v : CasesVoisinesOrdonnees(Grille(), b, TForme::Libre, CaseVide))
                ADD_FAILURE() << "free square next to a ship at " << v->colonne << "," << v->ligne;
        EXPECT_EQ(Etat(5, 1), CaseInterdite);  // diagonal of (6, 0)
        EXPECT_EQ(Etat(5, 5), CaseInterdite);  // diagonal of (6, 4) and (4, 4)
        // No ship touches this square, so it stays open: only the water next to ships is closed.
        EXPECT_EQ(Etat(4, 6), CaseVide);
    }
}

TEST_F(Construction, UneFormeQueLaRegleRefuseEstIgnoreeSansUnMot) {
    // Straight rule: off the line, a square that touches the ship is ignored.
    struct Cas {
        int forme;
        Clics clics;
        std::vector<int> tailles;
        // A square that must still be empty after the clicks. In the last case nothing is refused,
        // so a far square that nobody clicks stands in.
        std::pair<int, int> ignoree;
    };
    const Cas cas[] = {
        {0, Quatre[1], {2}, {1, 1}},  // beside a straight ship, off its axis
        {0, {{3, 4}, {4, 4}, {3, 5}}, {2}, {3, 5}},  // below its first square
        {0, Quatre[2], {1, 1}, {1, 1}},  // corner to corner
        {1, Quatre[2], {1, 1}, {1, 1}},
        {2, {{0, 0}, {1, 1}}, {2}, {9, 9}},  // the free rule takes the diagonal
    };
    // First case traced: (0, 0) and (1, 0) make a ship of two; (1, 1) would bend it and (2, 1)
    // meets it only at a corner, so both are ignored and the sizes are {2}. In the third, (1, 1)
    // is ignored, (2, 0) is far enough from (0, 0) to start a second ship, and (3, 1) is ignored
    // in turn: {1, 1}.
    for (const Cas& k : cas) {
        SCOPED_TRACE(testing::Message() << "forme " << k.forme << ", " << k.clics.size() << " clics");
        ChoisitRegles(10, static_cast<TForme>(k.forme));
        Joueur2().Reinitialise();
        // Emptied so that the count of refusals below covers this case alone.
        fenetre_.journal.clear();
        Clique(k.clics);
        EXPECT_EQ(Tailles(), k.tailles);
        EXPECT_EQ(Etat(k.ignoree.first, k.ignoree.second), CaseVide);
        EXPECT_EQ(fenetre_.Occurrences(L"Case interdite"), 0);
        EXPECT_TRUE(fenetre_.messages.empty());
    }
}

// Unlike a badly shaped square beside one ship, which is ignored in silence, a square touching two
// ships gets a line in the log, whatever the shape rule.
TEST_F(Construction, UneCaseQuiToucheDeuxNaviresEstInterdite) {
    for (int forme : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "forme " << forme);
        ChoisitRegles(10, static_cast<TForme>(forme));
        Joueur2().Reinitialise();
        // (3, 2) lies between the two one-square ships and would join them into one.
        Clique({{2, 2}, {4, 2}, {3, 2}});  // would extend either one
        EXPECT_EQ(DerniereLigneAvantTableau(), L"Case interdite");
        EXPECT_EQ(Etat(3, 2), CaseVide);
        EXPECT_EQ(Tailles(), (std::vector<int>{1, 1}));
        Clique({{3, 3}});  // diagonal to both
        EXPECT_EQ(DerniereLigneAvantTableau(), L"Case interdite");
        EXPECT_EQ(Etat(3, 3), CaseVide);
    }
}

TEST_F(Construction, UnSecondClicRetireLaCase) {
    Clique({{5, 5}});
    Clique({{5, 5}});
    EXPECT_EQ(DerniereLigneAvantTableau(), L"Déjà occupée");
    EXPECT_TRUE(Bateaux().empty()) << "the emptied ship is gone";
    EXPECT_EQ(Etat(5, 5), CaseVide);

    Clique({{2, 2}, {3, 2}, {4, 2}});
    Clique({{3, 2}});  // the middle: each end would be alone
    // The log says the same whether or not the square is then removed, so the size and the
    // square's state below tell the two outcomes apart.
    EXPECT_EQ(DerniereLigneAvantTableau(), L"Déjà occupée");
    EXPECT_EQ(Tailles(), std::vector<int>{3});
    EXPECT_EQ(Etat(3, 2), CaseBateau);

    Clique({{4, 2}});  // an end
    EXPECT_EQ(Tailles(), std::vector<int>{2});
    EXPECT_EQ(Etat(4, 2), CaseVide);
    EXPECT_TRUE(fenetre_.messages.empty());
}

TEST_F(Construction, UnChangementHorsCompositionEstDefaitAvecUnConseil) {
    const auto conseils = ListeConseils();
    ASSERT_EQ(conseils.size(), 3u);
    EXPECT_EQ(conseils[0], L"Il est plus facile de construire la flottille des grands vers les petits bateaux");
    EXPECT_EQ(conseils[1], L"Un second clic sur une case la supprime");
    EXPECT_EQ(conseils[2], L"La structure attendue est récapitulée ci-contre");

    ChoisitRegles(5, TForme::Droite);
    Clique({{0, 0}, {2, 0}});
    // The click is undone as a whole: the square is empty again, the two earlier ships stay and
    // one box opens.
    Clique({{4, 0}});  // a third one-square ship: the 5-square fleet has two
    EXPECT_EQ(Etat(4, 0), CaseVide);
    EXPECT_EQ(Tailles(), (std::vector<int>{1, 1}));
    ASSERT_EQ(fenetre_.messages.size(), 1u);
    EXPECT_EQ(fenetre_.messages[0].titre, L"Message");

    // Each refusal shows the next hint, round and round.
    Joueur2().Reinitialise();
    fenetre_.messages.clear();
    // A three-square ship and two one-square ships, all within what a 5-square grid expects, so no
    // box opens.
    Clique({{2, 2}, {2, 3}, {2, 4}, {0, 0}, {4, 0}});
    EXPECT_TRUE(fenetre_.messages.empty());
    // (0, 2) can come back at the end because its first refusal left it empty. Four refusals for
    // three hints make the cycle wrap once.
    Clique({{0, 2}, {4, 4}, {4, 2}, {0, 2}});  // four isolated squares: one too many each time
    ASSERT_EQ(fenetre_.messages.size(), 4u);
    // The refusal earlier in this test has already moved the cycle on, so the starting hint is
    // looked up, not assumed. Starting from 1, the expected order is 1, 2, 0, 1.
    size_t premier = 0;
    while (premier < 3 && conseils[premier] != fenetre_.messages[0].texte) ++premier;
    // Reaching 3 means the text is none of the known hints; stopping here keeps the comparison
    // below meaningful.
    ASSERT_LT(premier, 3u);
    for (size_t i = 0; i < fenetre_.messages.size(); ++i)
        EXPECT_EQ(fenetre_.messages[i].texte, conseils[(premier + i) % 3]) << i;
    for (auto [c, l] : Clics{{0, 2}, {4, 4}, {4, 2}}) EXPECT_EQ(Etat(c, l), CaseVide);
    EXPECT_EQ(Tailles(), (std::vector<int>{3, 1, 1}));
}

TEST_F(Construction, UnNavireNeDepassePasLaPlusGrandeTaille) {
    ChoisitRegles(5, TForme::Tordue);
    Clique({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    // The fourth square would make a ship of four, and a 5-square grid expects none, so the ship
    // stays at three and a box opens.
    EXPECT_EQ(Tailles(), std::vector<int>{3});
    EXPECT_EQ(Etat(3, 0), CaseVide);
    EXPECT_EQ(fenetre_.messages.size(), 1u);
}

TEST_F(Construction, LeTableauDeLaFlottille) {
    struct Cas {
        int taille;
        Clics clics;
        std::vector<std::wstring> lignes;
    };
    // Nine spaces part the columns, each number being two characters wide: size, ships laid, ships
    // expected.
    const std::wstring neuf(9, L' ');
    const Cas cas[] = {
        {10, {{0, 0}, {2, 0}, {5, 5}, {6, 5}},
         {L" 1" + neuf + L" 2" + neuf + L" 4", L" 2" + neuf + L" 1" + neuf + L" 3",
          L" 3" + neuf + L" 0" + neuf + L" 2", L" 4" + neuf + L" 0" + neuf + L" 1"}},
        // Four rows on 5 squares too, the last expecting nothing.
        {5, {{0, 0}},
         {L" 1" + neuf + L" 1" + neuf + L" 2", L" 2" + neuf + L" 0" + neuf + L" 1",
          L" 3" + neuf + L" 0" + neuf + L" 1", L" 4" + neuf + L" 0" + neuf + L" 0"}},
    };
    // In the first case (0, 0) and (2, 0) are two ships of one, out of four expected, and (5, 5)
    // with (6, 5) is one of two, out of three.
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.taille);
        ChoisitRegles(k.taille, TForme::Droite);
        Joueur2().Reinitialise();
        Clique(k.clics);
        const auto lignes = fenetre_.Lignes();
        ASSERT_GE(lignes.size(), 6u);
        // The table takes the last six lines: the heading, the column titles and four rows.
        // Earlier clicks wrote their own tables above it.
        const size_t d = lignes.size() - 6;
        EXPECT_EQ(lignes[d], L"Machine2 vous devez construire votre flottille");
        EXPECT_EQ(lignes[d + 1], L"taille   nb actuel attendus");
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(lignes[d + 2 + i], k.lignes[i]);
    }
}

TEST_F(Construction, LeTableauSuitLaLangue) {
    TDictionnaire::LangueCourante() = TLangue::Anglais;
    // False because the fleet is still empty; the table is written all the same.
    EXPECT_FALSE(AfficheEtatFlottille());
    EXPECT_TRUE(vue_.actif) << "the grid is opened for building";
    const auto lignes = fenetre_.Lignes();
    ASSERT_EQ(lignes.size(), 6u);
    EXPECT_EQ(lignes[0], L"Machine2 " + Traduit(L"vous devez construire votre flottille"));
    EXPECT_EQ(lignes[1], Traduit(L"taille") + L"   " + Traduit(L"nb actuel") + L" " + Traduit(L"attendus"));
    // The lines above compare with Traduit's own answer, and would pass if it gave the French
    // back. This one proves that the language changed something.
    EXPECT_NE(lignes[1], L"taille   nb actuel attendus");
}

}  // namespace essais_construction
