// The reference shooters the strength tool measures the game against, on
// small cases whose answer is known.
#include <gtest/gtest.h>

#include "Tireurs.h"

namespace essais_force_tireurs {

int Indice(int c, int l) { return TMasque::Indice(c, l); }

TEST(ForceTireurs, LaDensiteTireLaOuLePlusDEmplacementsCouvrent) {
    // One three-square straight ship left on the 5-square grid: the middle
    // square lies under 6 places (3 across, 3 down), more than any other.
    TConnaissance k = ConnaissanceInitiale(5, 0);
    k.restants = {0, 0, 0, 1, 0};
    TAlea alea(1);
    EXPECT_EQ(TirReference(TTireurReference::Densite, k, alea), Indice(2, 2));
    EXPECT_EQ(DensiteIndependante(k)[static_cast<size_t>(Indice(2, 2))], 6);
    EXPECT_EQ(DensiteIndependante(k)[static_cast<size_t>(Indice(0, 0))], 2);

    // Water in the middle: the four squares diagonal to it keep 4 places each.
    k.inconnu.Retire(Indice(2, 2));
    for (int essai = 0; essai < 20; ++essai) {
        const int i = TirReference(TTireurReference::Densite, k, alea);
        EXPECT_TRUE(i == Indice(1, 1) || i == Indice(3, 1) || i == Indice(1, 3) || i == Indice(3, 3)) << i;
    }
}

TEST(ForceTireurs, LaDensiteFinitLeBateauTouche) {
    // A hit at (0, 2) with (1, 2) water: the ship goes on up or down.
    TConnaissance k = ConnaissanceInitiale(5, 0);
    k.restants = {0, 0, 1, 0, 0};
    k.inconnu.Retire(Indice(0, 2));
    k.touche.Ajoute(Indice(0, 2));
    k.inconnu.Retire(Indice(1, 2));
    TAlea alea(2);
    for (int essai = 0; essai < 20; ++essai) {
        const int i = TirReference(TTireurReference::Densite, k, alea);
        EXPECT_TRUE(i == Indice(0, 1) || i == Indice(0, 3)) << i;
    }
}

TEST(ForceTireurs, LaPariteNeTireLesDeuxCouleursQueQuandIlLeFaut) {
    // Ships of two and three squares, every answer water: the 13 squares of
    // one colour first, then only the other.
    TConnaissance k = ConnaissanceInitiale(5, 0);
    k.restants = {0, 0, 1, 1, 0};
    const std::vector<TMasque> aucune;
    TAlea alea(3);
    for (int tir = 0; tir < 25; ++tir) {
        const int i = TirReference(TTireurReference::Parite, k, alea);
        ASSERT_TRUE(k.inconnu.Contient(i));
        const int couleur = (TMasque::Colonne(i) + TMasque::Ligne(i)) % 2;
        EXPECT_EQ(couleur, tir < 13 ? 0 : 1) << "shot " << tir;
        NoteReponse(k, aucune, i, Reponse(aucune, TMasque(), i));
    }
}

TEST(ForceTireurs, ChasseCibleSuitLaLigneDesTouches) {
    // Straight ships: two hits in a row, only the two ends are shot.
    TConnaissance k = ConnaissanceInitiale(10, 0);
    for (int c : {4, 5}) {
        k.inconnu.Retire(Indice(c, 4));
        k.touche.Ajoute(Indice(c, 4));
    }
    TAlea alea(4);
    for (TTireurReference t : {TTireurReference::ChasseCible, TTireurReference::Parite})
        for (int essai = 0; essai < 20; ++essai) {
            const int i = TirReference(t, k, alea);
            EXPECT_TRUE(i == Indice(3, 4) || i == Indice(6, 4)) << i;
        }
}

TEST(ForceTireurs, ChaqueTireurCouleTouteLaFlotteSansRetirer) {
    // A whole 10-square fleet sunk by each shooter, never a square twice.
    const std::vector<TMasque> flotte = [] {
        std::vector<TMasque> f;
        const int bateaux[][3] = {{0, 0, 4}, {0, 2, 3}, {5, 2, 3}, {0, 4, 2}, {3, 4, 2},
                                  {6, 4, 2}, {0, 6, 1}, {2, 6, 1}, {4, 6, 1}, {6, 6, 1}};
        for (const auto& b : bateaux) {
            TMasque m;
            for (int i = 0; i < b[2]; ++i) m.Ajoute(Indice(b[0] + i, b[1]));
            f.push_back(m);
        }
        return f;
    }();
    for (TTireurReference t : {TTireurReference::Hasard, TTireurReference::ChasseCible, TTireurReference::Parite,
                               TTireurReference::Densite}) {
        SCOPED_TRACE(NomTireur(t));
        TConnaissance k = ConnaissanceInitiale(10, 0);
        TMasque touchees;
        TAlea alea(5);
        int tirs = 0;
        while (k.coules.size() < flotte.size() && tirs < 100) {
            const int i = TirReference(t, k, alea);
            ASSERT_TRUE(k.inconnu.Contient(i));
            const int code = Reponse(flotte, touchees, i);
            if (code) touchees.Ajoute(i);
            NoteReponse(k, flotte, i, code);
            ++tirs;
        }
        EXPECT_EQ(k.coules.size(), flotte.size());
    }
}

}  // namespace essais_force_tireurs
