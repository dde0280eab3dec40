// The reference shooters the strength tool measures the game against, on
// small cases whose answer is known.
#include <gtest/gtest.h>

#include <string>

#include "PartieEtat.h"
#include "Tireurs.h"
#include "ai/Reponses.h"
#include "ai/Tireur.h"
#include "model/Tir.h"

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

TEST(ForceTireurs, LaPariteNeTireLeResteQueQuandIlLeFaut) {
    // Ships of two and three squares, every answer water: first every square
    // of the pattern a ship of two squares cannot avoid, then only the rest.
    // Straight and bent: the colour without the corners (12 of 25 squares);
    // free, corner to corner too: all but the 9 of even column and row.
    struct Cas {
        int forme, motif;
        bool (*dansLeMotif)(int c, int l);
    };
    const Cas cas[] = {{0, 12, [](int c, int l) { return (c + l) % 2 == 1; }},
                       {1, 12, [](int c, int l) { return (c + l) % 2 == 1; }},
                       {2, 16, [](int c, int l) { return c % 2 == 1 || l % 2 == 1; }}};
    for (const Cas& r : cas) {
        SCOPED_TRACE(r.forme);
        TConnaissance k = ConnaissanceInitiale(5, r.forme);
        k.restants = {0, 0, 1, 1, 0};
        EXPECT_EQ(MotifParite(k).Compte(), r.motif);
        TAlea alea(3);
        for (int tir = 0; tir < 25; ++tir) {
            const int i = TirReference(TTireurReference::Parite, k, alea);
            ASSERT_TRUE(k.inconnu.Contient(i));
            EXPECT_EQ(r.dansLeMotif(TMasque::Colonne(i), TMasque::Ligne(i)), tir < r.motif) << "shot " << tir;
            k.inconnu.Retire(i);  // water
        }
        // Only one-square ships left: no square is worth more than another.
        k = ConnaissanceInitiale(5, r.forme);
        k.restants = {0, 2, 0, 0, 0};
        EXPECT_TRUE(MotifParite(k).Vide());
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

class ForceTireursEnJeu : public TPartieTest {
protected:
    ~ForceTireursEnJeu() override { Joueur1().PrendTireur(TireurSelonNiveau()); }
};

TEST_F(ForceTireursEnJeu, ChaqueTireurCouleTouteLaFlotteSansRetirer) {
    // Each reference shooter, as the first side's shooter, sinks whole fleets
    // under every shape rule, never shooting a square it knows, its answers
    // recorded and checked by the game.
    for (int forme = 0; forme < 3; ++forme)
        for (TTireurReference t : {TTireurReference::Hasard, TTireurReference::ChasseCible, TTireurReference::Parite,
                                   TTireurReference::Densite}) {
            SCOPED_TRACE(std::string(NomTireur(t)) + ", shape " + std::to_string(forme));
            ChoisitRegles(10, static_cast<TForme>(forme));
            FixeGraine(50u + static_cast<unsigned>(forme));
            TJoueur& p = Joueur1();
            p.Reinitialise();
            Joueur2().Reinitialise();
            p.FlottilleAleatoire();
            Joueur2().FlottilleAleatoire();
            p.PrendTireur(TireurReference(t));
            int tirs = 0;
            while (!FlotteComplete(p.adversaire.bateaux) && tirs < 100) {
                const TCase c = p.Reflechit();
                ASSERT_EQ(p.adversaire.grille.Case(c.colonne, c.ligne).etat, CaseVide) << "shot " << tirs;
                ++tirs;
                ASSERT_NO_THROW(
                    EnregistreReponse(p, c, ResoudTir(c.colonne, c.ligne, Joueur2().luiMeme, p.adversaire)));
            }
            EXPECT_TRUE(FlotteComplete(p.adversaire.bateaux)) << tirs << " shots";
        }
}

}  // namespace essais_force_tireurs
