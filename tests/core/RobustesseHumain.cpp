// Hundreds of machine-against-human games with a human who builds, shoots
// and answers at random, truthfully or not, under every grid size and shape
// rule: every game ends once, through its closing lines, with the records
// learned once and a caught lie won by the computer.
#include <gtest/gtest.h>

#include <string>

#include "PartieEtat.h"
#include "tests/support/HumainAuHasard.h"

namespace essais_robustesse_humain {

using robustesse::TBilan;

class RobustesseHumain : public TPartieTest {
protected:
    // `parties` games under each rule, the conduct changing from game to game.
    TBilan Joue(int taille, int forme, int parties, unsigned graine) {
        ChoisitRegles(taille, static_cast<TForme>(forme));
        TBilan bilan;
        for (int i = 0; i < parties && bilan.erreurs.empty(); ++i) {
            FixeGraine(graine + 7919u * static_cast<unsigned>(i));
            robustesse::JouePartie(fenetre_, robustesse::ConduiteNumero(i), bilan,
                                   std::to_string(taille) + "/" + std::to_string(forme) + " game " +
                                       std::to_string(i));
        }
        return bilan;
    }

    static void Affiche(const TBilan& b) {
        for (const std::string& e : b.erreurs) ADD_FAILURE() << e;
    }
};

TEST_F(RobustesseHumain, ChaquePartieFinitUneFoisSousToutesLesRegles) {
    struct Regle {
        int taille, forme, parties;
    };
    const Regle regles[] = {{5, 0, 36}, {5, 1, 36}, {5, 2, 36}, {10, 0, 24}, {10, 1, 24},
                            {10, 2, 24}, {12, 0, 24}, {12, 1, 24}, {12, 2, 24}};
    TBilan total;
    int parties = 0;
    for (const Regle& r : regles) {
        SCOPED_TRACE("grid " + std::to_string(r.taille) + ", shape " + std::to_string(r.forme));
        const TBilan b = Joue(r.taille, r.forme, r.parties, 4242u + static_cast<unsigned>(r.taille * 3 + r.forme));
        Affiche(b);
        parties += r.parties;
        EXPECT_EQ(b.parties, r.parties);
        EXPECT_EQ(b.gagneesMachine1 + b.gagneesMachine2, b.parties);
        EXPECT_LE(b.plusGrandeRecherche, NombreTailles) << "a search for a ship no fleet has";
        total.gagneesMachine1 += b.gagneesMachine1;
        total.gagneesMachine2 += b.gagneesMachine2;
        total.mensonges += b.mensonges;
        total.veridiques += b.veridiques;
        total.mensongesDemasques += b.mensongesDemasques;
        total.reparations += b.reparations;
        total.reconstructions += b.reconstructions;
        total.tirsRejoues += b.tirsRejoues;
        total.abandons += b.abandons;
        total.relancesRefusees += b.relancesRefusees;
    }
    // Each list entry learned every game, once.
    TListePersonnalites& liste = TListePersonnalites::Instance();
    for (const wchar_t* nom : {L"Machine1", L"Machine2"}) {
        const int i = liste.Indice(nom);
        ASSERT_GE(i, 0);
        EXPECT_EQ(liste.Element(i).nbParties, parties);
    }
    EXPECT_EQ(liste.Element(liste.Indice(L"Machine1")).nbGagnees, total.gagneesMachine1);
    // The mix really came round: both sides won, lies were told and caught,
    // fleets were spoiled, mended and rebuilt, squares shot twice, games given up.
    EXPECT_GT(total.gagneesMachine1, 0);
    EXPECT_GT(total.gagneesMachine2, 0);
    EXPECT_GT(total.veridiques, 0);
    EXPECT_GT(total.mensonges, 0);
    EXPECT_GT(total.mensongesDemasques, 0);
    EXPECT_GT(total.reparations, total.reconstructions);
    EXPECT_GT(total.reconstructions, 0);
    EXPECT_GT(total.tirsRejoues, 0);
    EXPECT_GT(total.abandons, 0);
    EXPECT_GT(total.relancesRefusees, 0);
}

}  // namespace essais_robustesse_humain
