// Every legal fleet equally likely: the strength tool's uniform layouts and
// the expert's weighted draws, checked against a count of all the fleets of
// the 5-square grid.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "Placeurs.h"
#include "ai/Densite.h"

namespace essais_flottes_uniformes {

// Squares on the edge of the 5-square grid, by ship size (3, 2, 1).
using TBords = std::array<double, 5>;

int AuBord(const TMasque& m) {
    int n = 0;
    m.PourChaque([&](int i) {
        const int c = TMasque::Colonne(i), l = TMasque::Ligne(i);
        n += c == 0 || l == 0 || c == 4 || l == 4;
    });
    return n;
}

// Every fleet of a three-square ship, a two-square ship and two single
// squares, none touching another and none on a square of `interdit`: calls
// f(ships) for each.
template <class F>
long ChaqueFlotte(int forme, const TMasque& interdit, F f) {
    const TEmplacements& t = Emplacements(5, forme);
    long flottes = 0;
    for (const TEmplacement& a : t.parTaille[3]) {
        if (a.cases.Croise(interdit)) continue;
        for (const TEmplacement& b : t.parTaille[2]) {
            if (b.cases.Croise(a.cases | a.abords | interdit)) continue;
            const TMasque pris = a.cases | a.abords | b.cases | b.abords | interdit;
            const auto& uns = t.parTaille[1];
            for (size_t i = 0; i < uns.size(); ++i) {
                if (uns[i].cases.Croise(pris)) continue;
                for (size_t j = i + 1; j < uns.size(); ++j) {
                    if (uns[j].cases.Croise(pris | uns[i].abords)) continue;
                    ++flottes;
                    f(std::array<const TEmplacement*, 4>{&a, &b, &uns[i], &uns[j]});
                }
            }
        }
    }
    return flottes;
}

// The mean number of edge squares of each size over every fleet.
TBords BordsExacts(int forme, long& flottes) {
    TBords somme{};
    flottes = ChaqueFlotte(forme, TMasque(), [&](const std::array<const TEmplacement*, 4>& f) {
        for (const TEmplacement* e : f) somme[static_cast<size_t>(e->taille)] += e->auBord;
    });
    for (double& x : somme) x /= static_cast<double>(flottes);
    return somme;
}

// What is known of the 5-square grid's fleet before any shot.
TConnaissance GrilleNeuve(int forme) {
    TConnaissance k;
    k.cote = 5;
    k.forme = forme;
    k.inconnu = Emplacements(5, forme).grille;
    k.restants = {0, 2, 1, 1, 0};
    return k;
}

// Each square's count of fleets with a ship on it, among the fleets f
// counts; their number.
template <class F>
long CompteExact(int forme, const TMasque& interdit, std::array<double, 144>& exact, F compte) {
    long flottes = 0;
    ChaqueFlotte(forme, interdit, [&](const std::array<const TEmplacement*, 4>& f) {
        if (!compte(f)) return;
        ++flottes;
        for (const TEmplacement* e : f) e->cases.PourChaque([&](int i) { exact[static_cast<size_t>(i)] += 1; });
    });
    return flottes;
}

const auto Toutes = [](const std::array<const TEmplacement*, 4>&) { return true; };

// Each unknown square's share of the weight is its share of the fleets.
void CommeLeCompte(const TConnaissance& k, const TDensite& d, const std::array<double, 144>& exact, long flottes) {
    ASSERT_GT(flottes, 0);
    ASSERT_GT(d.total, 0);
    k.inconnu.PourChaque([&](int i) {
        const double p = exact[static_cast<size_t>(i)] / static_cast<double>(flottes);
        EXPECT_NEAR(d.score[static_cast<size_t>(i)] / d.total, p, 0.02)
            << "square " << TMasque::Colonne(i) << "," << TMasque::Ligne(i);
    });
}

TEST(FlottesUniformes, LePlaceurUniformeALeBordDuDenombrement) {
    // The sampler that puts each ship among the places still free leans
    // away from the edge; the edge squares of each size tell it apart.
    constexpr int Tirages = 20000;
    for (int forme : {0, 1, 2}) {
        SCOPED_TRACE(forme);
        long flottes = 0;
        const TBords exact = BordsExacts(forme, flottes);
        ASSERT_GT(flottes, 0);
        TAlea alea(0xF0 + static_cast<uint64_t>(forme));
        TBords somme{}, carres{};
        for (int n = 0; n < Tirages; ++n) {
            const TFlotte f = PlaceurUniforme(5, forme, alea);
            ASSERT_EQ(f.size(), 4u);
            TBords bords{};
            TMasque pris;
            for (const TMasque& m : f) {
                EXPECT_FALSE(m.Croise(pris)) << "ships touch";
                pris |= m | Emplacements(5, forme).Abords(m);
                bords[static_cast<size_t>(m.Compte())] += AuBord(m);
            }
            for (size_t s = 1; s <= 3; ++s) {
                somme[s] += bords[s];
                carres[s] += bords[s] * bords[s];
            }
        }
        for (size_t s = 1; s <= 3; ++s) {
            const double moyenne = somme[s] / Tirages;
            const double erreur = std::sqrt((carres[s] / Tirages - moyenne * moyenne) / Tirages);
            EXPECT_NEAR(moyenne, exact[s], 4 * erreur) << "size " << s << ", " << flottes << " fleets";
        }
    }
}

TEST(FlottesUniformes, LaDensiteDeLExpertEstCelleDeToutesLesFlottes) {
    // Weighted, the expert's draws stand for every fleet alike: each
    // square's share of the weight is the share of the fleets with a ship
    // on it, on an empty grid and with water already found.
    for (int forme : {0, 1, 2})
        for (bool eau : {false, true}) {
            SCOPED_TRACE(std::to_string(forme) + (eau ? ", water" : ""));
            TConnaissance k = GrilleNeuve(forme);
            TMasque interdit;
            if (eau)
                for (int i : {TMasque::Indice(0, 0), TMasque::Indice(2, 2), TMasque::Indice(4, 1)}) {
                    k.inconnu.Retire(i);
                    interdit.Ajoute(i);
                }
            std::array<double, 144> exact{};
            const long flottes = CompteExact(forme, interdit, exact, Toutes);
            TAlea alea(0xD0 + static_cast<uint64_t>(forme));
            CommeLeCompte(k, DensiteEchantillonnee(k, PoidsNeutres(), 60000, alea), exact, flottes);
        }
}

TEST(FlottesUniformes, AutourDUnNavireTouchePlusDePlacesPesentPlus) {
    // With a ship hit, the draws put a ship of any size through it and lay
    // the others out among the places left: the fleets with a long ship on
    // the hit and many places left for the short ones must count for as many
    // fleets as they are, whichever size the hit ship is.
    for (int forme : {0, 1, 2}) {
        SCOPED_TRACE(forme);
        const int touche = TMasque::Indice(1, 2);
        TConnaissance k = GrilleNeuve(forme);
        k.inconnu.Retire(touche);
        k.touche.Ajoute(touche);
        TMasque eau;
        eau.Ajoute(TMasque::Indice(4, 4));
        k.inconnu = k.inconnu.Sauf(eau);
        std::array<double, 144> exact{};
        // The hit is on a ship that is still afloat.
        const long flottes = CompteExact(forme, eau, exact, [&](const std::array<const TEmplacement*, 4>& f) {
            for (const TEmplacement* e : f)
                if (e->cases.Contient(touche) && e->taille > 1) return true;
            return false;
        });
        TAlea alea(0xE0 + static_cast<uint64_t>(forme));
        CommeLeCompte(k, DensiteEchantillonnee(k, PoidsNeutres(), 60000, alea), exact, flottes);
    }
}

TEST(FlottesUniformes, LesFlottesGardeesDUnTirALAutreRestentJustes) {
    // Water found shot after shot: the draws kept from shot to shot never
    // have a ship on it, never exceed what may be kept, and with the fresh
    // ones still stand for every fleet that fits. A hit starts them afresh.
    for (int forme : {0, 1, 2}) {
        SCOPED_TRACE(forme);
        TConnaissance k = GrilleNeuve(forme);
        TReserve reserve;
        TAlea alea(0xC0 + static_cast<uint64_t>(forme));
        constexpr int Fraiches = 15000, Garde = 60000;
        TDensite d = DensiteAvecReserve(k, PoidsNeutres(), Fraiches, Garde, alea, reserve);
        TMasque eau;
        for (int i : {TMasque::Indice(2, 2), TMasque::Indice(0, 1), TMasque::Indice(3, 4), TMasque::Indice(4, 0)}) {
            k.inconnu.Retire(i);
            eau.Ajoute(i);
            d = DensiteAvecReserve(k, PoidsNeutres(), Fraiches, Garde, alea, reserve);
            ASSERT_EQ(reserve.navires.size(), reserve.poidsFlottes.size());
            EXPECT_LE(reserve.navires.size(), static_cast<size_t>(Garde));
            EXPECT_GT(reserve.navires.size(), static_cast<size_t>(Fraiches)) << "nothing kept";
            for (const TMasque& n : reserve.navires) ASSERT_FALSE(n.Croise(eau)) << "a ship on water";
        }
        std::array<double, 144> exact{};
        const long flottes = CompteExact(forme, eau, exact, Toutes);
        CommeLeCompte(k, d, exact, flottes);
        const int touche = TMasque::Indice(1, 3);
        k.inconnu.Retire(touche);
        k.touche.Ajoute(touche);
        DensiteAvecReserve(k, PoidsNeutres(), 500, Garde, alea, reserve);
        EXPECT_LE(reserve.navires.size(), 500u);
        for (const TMasque& n : reserve.navires) ASSERT_TRUE(n.Contient(touche)) << "a fleet missing the hit ship";
    }
}

}  // namespace essais_flottes_uniformes
