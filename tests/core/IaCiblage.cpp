// The choice of the computer's shot: candidates of the search and the hunt,
// each weighed by pretending it a hit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>

#include "PartieEtat.h"
#include "ai/Ciblage.h"
#include "ai/Recherche.h"
#include "ai/Tirage.h"
#include "game/Erreur.h"
#include "game/Partie.h"
#include "model/Tir.h"

namespace essais_ia_ciblage {

using TCoord = std::pair<int, int>;

// Gives the tests a side to drive, a way to compare two states of it, and a slow model of the shot
// choice to hold against ChoisitTir. A side's lists point into its own grids, so two sides can't
// be compared by pointer: Etat turns them into coordinates and checks on the way that each pointer
// belongs to the right grid.
class IaCiblage : public TPartieTest {
protected:
    TJoueur& p = Joueur1();

    // A set drops the order and any duplicates; tests that care about order must compare the
    // vectors themselves.
    static std::set<TCoord> Coords(const std::vector<TCase*>& cases) {
        std::set<TCoord> s;
        for (const TCase* c : cases) s.insert({c->colonne, c->ligne});
        return s;
    }

    // Everything about a side that a decision could change, as plain values.
    struct TEtatCamp {
        // Holds the square states of both grids, the side's own grid first, each read column by
        // column.
        std::vector<int32_t> grilles;
        std::vector<std::vector<TCoord>> groupes, coules, bateaux;
        std::vector<TCoord> chasse;
        bool enChasse;
        std::vector<char> records;
        bool operator==(const TEtatCamp& o) const {
            // Vectors compare element by element, so the same groups or candidates in a different
            // order count as a different state.
            return grilles == o.grilles && groupes == o.groupes && coules == o.coules && bateaux == o.bateaux &&
                   chasse == o.chasse && enChasse == o.enChasse && records == o.records;
        }
    };

    // The check is by address, not by coordinates: a copied side whose ships still pointed into
    // the source's grid would look right until one of the two changed. It also holds taille to the
    // number of squares listed.
    static std::vector<TCoord> Cases(const TBateau& b, const TGrille& g) {
        std::vector<TCoord> v;
        for (const TCase* c : b.cases) {
            EXPECT_EQ(c, &g.Case(c->colonne, c->ligne)) << "points into the side's own grid";
            v.push_back({c->colonne, c->ligne});
        }
        EXPECT_EQ(b.taille, static_cast<int>(b.cases.size()));
        return v;
    }

    static TEtatCamp Etat(const TJoueur& j) {
        TEtatCamp e;
        for (const TGrille* g : {&j.luiMeme.grille, &j.adversaire.grille})
            for (int c = 0; c < LargeurGrille; ++c)
                for (int l = 0; l < HauteurGrille; ++l) e.grilles.push_back(g->Case(c, l).etat);
        // Hit groups and sunk ships both lie on the picture of the opponent; only the side's own
        // fleet lies on its own grid.
        for (const TBateau& b : j.adversaire.bateaux) e.groupes.push_back(Cases(b, j.adversaire.grille));
        for (const TBateau& b : j.coules) e.coules.push_back(Cases(b, j.adversaire.grille));
        for (const TBateau& b : j.luiMeme.bateaux) e.bateaux.push_back(Cases(b, j.luiMeme.grille));
        for (const TCase* c : j.candidats) {
            EXPECT_EQ(c, &j.adversaire.grille.Case(c->colonne, c->ligne));
            e.chasse.push_back({c->colonne, c->ligne});
        }
        e.enChasse = j.enChasse;
        // The records go in as raw bytes, so the counters and each weight are compared exactly,
        // without naming the fields.
        for (const TPersonnalite* r : {&j.luiMeme.personnalite, &j.adversaire.personnalite}) {
            const char* octets = reinterpret_cast<const char*>(r);
            e.records.insert(e.records.end(), octets, octets + sizeof *r);
        }
        return e;
    }

    // The choice as the rules describe it: three working copies of the side,
    // every candidate simulated on the side and the side restored after each.
    static TCase ChoisitTirTroisCopies(TJoueur& q, const std::vector<TCase*>& choix, bool chasse) {
        // Before each trial temporaire takes the side as it stands, the hit is simulated on q
        // itself, and ancien then puts q back. When a candidate wins, meilleur receives
        // temporaire, the state before the pretended hit, so no simulation survives in the final
        // copy to q.
        TJoueur meilleur(L"meilleur"), ancien(L"ancien"), temporaire(L"temporaire");
        q.CopieVers(meilleur);
        q.CopieVers(ancien);
        q.CopieVers(temporaire);
        // The levels are drawn once, before the loop, so that all candidates are measured against
        // the same target. A level times 1.25 is the value aimed at: level 4 aims at 5, level 0 at
        // 0.
        const auto [c, k] = TirageNiveaux(temporaire.adversaire.personnalite);
        TCase resultat{};
        double meilleure = 1000.0;
        size_t indice = 0;
        for (size_t i = 0; i < choix.size(); ++i) {
            q.CopieVers(temporaire);
            q.SimuleTouche(*choix[i]);
            // Compactness counts only with at least three sunk ships after the simulated hit;
            // before that dc is 0 and the margin alone decides. With dc = 4, a marginal value of 2
            // and k = 4, dm is 2 - 5 = -3 and the distance is 5.
            const double dc = q.coules.size() > 2 ? q.adversaire.ValeurCompacte() - c * 1.25 : 0;
            const double dm = q.adversaire.ValeurMarginale() - k * 1.25;
            const double d = std::hypot(dc, dm);
            // The strict comparison keeps the first of several equal candidates, so the order of
            // choix decides ties.
            if (d < meilleure) {
                temporaire.CopieVers(meilleur);
                // Copied while the simulated hit is still on q, so the result carries the square's
                // state at that moment and not the one ancien restores.
                resultat = *choix[i];
                indice = i;
                meilleure = d;
            }
            ancien.CopieVers(q);
        }
        // The index was taken in choix, so in a hunt choix must be the candidats list, in the same
        // order and not empty.
        if (chasse) meilleur.candidats.erase(meilleur.candidats.begin() + static_cast<long>(indice));
        meilleur.CopieVers(q);
        return resultat;
    }

    // Lays out both fleets for a game between the two computer sides (one
    // random legal fleet each: which one does not matter here).
    void DebutDePartie() {
        // Weights that a test puts in a record before this call are still there afterwards;
        // several tests set their model first and rely on it.
        modeHumain = false;
        partieEnCours = true;
        for (TJoueur* j : {&p, &Joueur2()}) {
            j->Reinitialise();
            j->FlottilleAleatoire();
        }
    }
};

struct CasRegles {
    int taille, forme;
};

class IaCiblageRegles : public IaCiblage, public ::testing::WithParamInterface<CasRegles> {};

TEST_P(IaCiblageRegles, LeChoixEstCeluiDesTroisCopiesDeTravail) {
    // Runs the real choice and the slow model from the same state with the same seed, then
    // compares both the square and everything left behind in the side.
    ChoisitRegles(GetParam().taille, static_cast<TForme>(GetParam().forme));
    // A model of the opponent that is not uniform, so that the class drawn
    // and the distances matter.
    p.adversaire.personnalite.preference[1][3] = 4;
    p.adversaire.personnalite.preference[3][0] = 2;
    p.adversaire.personnalite.preference[2][2] = 1;
    int decisions = 0, chasses = 0;
    for (unsigned graine = 1; graine <= 3; ++graine) {
        FixeGraine(graine);
        DebutDePartie();
        while (partieEnCours) {
            // The candidates as the side would have them now.
            const bool chasse = !p.candidats.empty();
            const int t = p.PlusGrandRestant();
            // A hunt takes the current candidates, a search for one-square ships any unknown
            // square, and a search for a longer ship the zone where it fits. This is a copy of the
            // list, so it stays whole when a choice removes a square from p.candidats.
            const std::vector<TCase*> choix =
                chasse ? p.candidats : t < 2 ? ToutesCasesInconnues(p.adversaire.grille) : p.ZoneRecherche(t);
            TJoueur avant(L"avant");
            p.CopieVers(avant);

            // Seeded after the candidates are built, so draws made while building them can't shift
            // the choice. The same seed is set again before the second run, which would otherwise
            // draw other levels.
            FixeGraine(1000 + decisions);
            const TCase rapide = p.ChoisitTir(choix, chasse);
            const TEtatCamp apres = Etat(p);
            // The side goes back to where it stood before the first run. The pointers in choix
            // stay usable because the squares of p's grids are overwritten in place.
            avant.CopieVers(p);
            p.luiMeme.personnalite = avant.luiMeme.personnalite;
            p.adversaire.personnalite = avant.adversaire.personnalite;
            FixeGraine(1000 + decisions);
            const TCase reference = ChoisitTirTroisCopies(p, choix, chasse);

            ASSERT_EQ(TCoord(rapide.colonne, rapide.ligne), TCoord(reference.colonne, reference.ligne))
                << "decision " << decisions;
            EXPECT_EQ(rapide.etat, reference.etat);
            // Both results must name the same grid object, so a square taken from a working copy
            // would be noticed.
            EXPECT_EQ(rapide.grille, reference.grille);
            ASSERT_TRUE(apres == Etat(p)) << "decision " << decisions;
            ++decisions;
            chasses += chasse;
            TirMachine(p, Joueur2());
        }
    }
    // Without this floor, a run that met hardly any hunt would pass while testing only the search.
    EXPECT_GE(chasses, 3) << "both phases were compared";
}

INSTANTIATE_TEST_SUITE_P(Grilles, IaCiblageRegles,
                         ::testing::Values(CasRegles{10, 0}, CasRegles{10, 1}, CasRegles{10, 2}, CasRegles{5, 0},
                                           CasRegles{12, 2}),
                         [](const auto& essai) {
                             return std::to_string(essai.param.taille) + "cases_forme" +
                                    std::to_string(essai.param.forme);
                         });

TEST_F(IaCiblage, EnChasseLaCaseChoisieQuitteLaListeAvantLaReponse) {
    for (unsigned graine = 1; graine <= 3; ++graine) {
        FixeGraine(graine);
        DebutDePartie();
        while (partieEnCours) {
            if (!p.candidats.empty()) {
                const std::set<TCoord> avant = Coords(p.candidats);
                const size_t taille = p.candidats.size();
                // Reflechit only chooses, so the list can be examined before the answer is known;
                // ResoudTir and TraiteReponse then complete the turn so that the game goes on.
                const TCase c = p.Reflechit();
                EXPECT_TRUE(avant.count({c.colonne, c.ligne}));
                EXPECT_EQ(p.candidats.size(), taille - 1);
                EXPECT_FALSE(Coords(p.candidats).count({c.colonne, c.ligne}));
                TraiteReponse(c, Joueur2(), ResoudTir(c.colonne, c.ligne, Joueur2().luiMeme, p.adversaire));
            } else {
                TirMachine(p, Joueur2());
            }
        }
    }
}

TEST_F(IaCiblage, LeModeleDeLAdversaireNeChangePasPendantLaPartie) {
    p.adversaire.personnalite.preference[2][1] = 3;
    const TPersonnalite avant = p.adversaire.personnalite;
    DebutDePartie();
    while (partieEnCours) {
        TirMachine(p, Joueur2());
        // The shot that ends the game is left out, since a record may learn from a finished game.
        if (partieEnCours) {
            EXPECT_EQ(std::memcmp(&avant, &p.adversaire.personnalite, sizeof avant), 0);
        }
    }
    EXPECT_GE(p.coules.size() + p.adversaire.bateaux.size(), 2u) << "ships were sunk on the way";
}

struct CasMarge {
    int niveauMarginal;
    bool auBord;  // where the first shot goes
};

class IaCiblageMarge : public IaCiblage, public ::testing::WithParamInterface<CasMarge> {};

TEST_P(IaCiblageMarge, LePremierTirSuitLaMargeAttendue) {
    // The only weight in an otherwise empty table. On the first shot no ship has been sunk, so the
    // margin decides alone: level 4 aims at 5, level 0 at 0.
    p.adversaire.personnalite.preference[0][GetParam().niveauMarginal] = 1;  // always drawn
    for (unsigned graine = 1; graine <= 20; ++graine) {
        FixeGraine(graine);
        DebutDePartie();
        const TCase c = p.Reflechit();
        EXPECT_EQ(c.EstAuBord(), GetParam().auBord) << c.colonne << "," << c.ligne;
    }
}

INSTANTIATE_TEST_SUITE_P(Niveaux, IaCiblageMarge, ::testing::Values(CasMarge{4, true}, CasMarge{0, false}));

TEST_F(IaCiblage, CasesInformativesGardeLesPlusOuvertesDeChaqueClasse) {
    TGrille& g = p.adversaire.grille;
    // Three squares each lose one unknown neighbour: (9, 9) keeps 2 of 3, (5, 0) 4 of 5 and (3, 3)
    // 7 of 8. The last loses a diagonal one, so diagonals count as neighbours.
    g.Case(8, 9).etat = CaseEau;  // the corner (9, 9) loses a neighbour
    g.Case(4, 0).etat = CaseEau;  // the edge square (5, 0) too
    g.Case(2, 2).etat = CaseEau;  // and the inner square (3, 3)
    std::vector<TCase*> liste;
    for (TCoord x : {TCoord{9, 9}, TCoord{0, 0}, TCoord{5, 0}, TCoord{0, 5}, TCoord{3, 3}, TCoord{5, 5}, TCoord{6, 6}})
        liste.push_back(&g.Case(x.first, x.second));
    // The best are kept within corners, edge and inside separately. Over the whole list, (5, 5)
    // and (6, 6) with 8 open neighbours would push out (0, 0), which has only 3.
    const std::set<TCoord> filtree = {{0, 0}, {0, 5}, {5, 5}, {6, 6}};
    int entieres = 0;
    constexpr int n = 2000;
    for (int i = 0; i < n; ++i) {
        const std::vector<TCase*> r = CasesInformatives(g, liste);
        if (r == liste) {
            ++entieres;
            continue;
        }
        EXPECT_EQ(Coords(r), filtree);
        // In the order of the list.
        for (size_t k = 1; k < r.size(); ++k)
            EXPECT_LT(std::find(liste.begin(), liste.end(), r[k - 1]), std::find(liste.begin(), liste.end(), r[k]));
    }
    // Over 2000 draws the standard deviation of this share is about 0.01, so the tolerance is some
    // three deviations wide.
    EXPECT_NEAR(entieres / double(n), 0.29, 0.03) << "the list stays whole 29 times in 100";
    EXPECT_TRUE(CasesInformatives(g, {}).empty());
}

TEST_F(IaCiblage, PlusGrandRestantComparaitFlotteEtGroupes) {
    FixeGraine(3);
    // The side's own fleet serves as the list of sizes the opponent must have; Joueur2 has no part
    // in this test.
    p.PlaceFlottille();  // 4, 3, 2 and 1 ships of sizes 1 to 4
    EXPECT_EQ(p.PlusGrandRestant(), 4);
    auto groupe = [&](int taille, int ligne) {
        TBateau b(&p.adversaire.grille);
        for (int c = 0; c < taille; ++c) b.AjouteAvecEtat(&p.adversaire.grille.Case(c, ligne), CaseTouchee);
        p.adversaire.bateaux.push_back(b);
    };
    groupe(4, 0);
    EXPECT_EQ(p.PlusGrandRestant(), 3);
    groupe(3, 2);
    groupe(3, 4);
    // Both ships of three are now accounted for. One group of three would not be enough, as sizes
    // are matched by number and not just by presence.
    EXPECT_EQ(p.PlusGrandRestant(), 2);
    groupe(2, 6);
    // A group of a damaged ship counts with its present size: still missing.
    groupe(1, 8);
    EXPECT_EQ(p.PlusGrandRestant(), 2);
    groupe(2, 7);
    groupe(2, 9);
    // Three groups of two are needed before size 2 is complete; the lone hit on row 8 never stood
    // in for one of them.
    EXPECT_EQ(p.PlusGrandRestant(), 1);
}

TEST_F(IaCiblage, ZoneRechercheNeGardeQueLesCasesOuTientLeBateau) {
    TGrille& g = p.adversaire.grille;
    // Only row 5 is unknown, and in it only columns 0..3 and 6: the battleship
    // can lie only on 0..3.
    for (int c = 0; c < 10; ++c)
        for (int l = 0; l < 10; ++l) g.Case(c, l).etat = CaseEau;
    // Column 6 is unknown but cut off by water at 4, 5 and 7, so a zone that merely listed unknown
    // squares would fail the column check below.
    for (int c : {0, 1, 2, 3, 6}) g.Case(c, 5).etat = CaseVide;
    TJoueur avant(L"avant");
    p.CopieVers(avant);
    for (unsigned graine = 1; graine <= 10; ++graine) {
        FixeGraine(graine);
        const std::vector<TCase*> zone = p.ZoneRecherche(4);
        EXPECT_FALSE(zone.empty());
        for (const TCase* c : zone) {
            EXPECT_EQ(c->ligne, 5);
            EXPECT_LE(c->colonne, 3);
            EXPECT_EQ(c, &g.Case(c->colonne, c->ligne));
        }
        // Looking for places may try ships on the grid, but it must leave the side exactly as it
        // found it.
        EXPECT_TRUE(Etat(p) == Etat(avant));
    }
}

TEST_F(IaCiblage, PlusDePlaceNiDeCaseInconnue) {
    TGrille& g = p.adversaire.grille;
    // A checkerboard leaves 50 unknown squares, yet none has an unknown neighbour in its row or
    // column.
    for (int c = 0; c < 10; ++c)
        for (int l = 0; l < 10; ++l) g.Case(c, l).etat = (c + l) % 2 ? CaseEau : CaseVide;
    TJoueur avant(L"avant");
    p.CopieVers(avant);
    try {
        p.ZoneRecherche(2);
        FAIL() << "no two unknown squares side by side";
    } catch (const TErreur_qelmor& e) {
        EXPECT_EQ(e.message, L"Impossible de caser ce bateau") << "translated when shown";
        EXPECT_EQ(e.gagnant, &p);
    }
    // The side must be intact after the failure as well, not only when a place was found.
    EXPECT_TRUE(Etat(p) == Etat(avant));

    for (int c = 0; c < 10; ++c)
        for (int l = 0; l < 10; ++l) g.Case(c, l).etat = CaseEau;
    EXPECT_THROW(ToutesCasesInconnues(g), TErreur_qelmor);
    // A missing one-square ship with nothing left to shoot: the side that
    // thinks wins, as its opponent's answers were false.
    FixeGraine(2);
    p.PlaceFlottille();
    for (int c = 0; c < 10; ++c)
        for (int l = 0; l < 10; ++l) g.Case(c, l).etat = CaseEau;
    // Each longer ship of the side's own fleet is copied as a hit group, which makes 3 + 2 + 1 = 6
    // groups. Only the size 1 ships are then missing, and no unknown square is left for them.
    for (const TBateau& b : p.luiMeme.bateaux)
        if (b.taille > 1) {
            TBateau groupe(&g);
            for (const TCase* c : b.cases) groupe.AjouteAvecEtat(&g.Case(c->colonne, c->ligne), CaseTouchee);
            p.adversaire.bateaux.push_back(groupe);
        }
    TDictionnaire::LangueCourante() = TLangue::Anglais;
    // Emptied so that the journal comparison at the end sees only what this call to Reflechit
    // writes.
    fenetre_.journal.clear();
    try {
        p.Reflechit();
        FAIL() << "a one-square ship is missing";
    } catch (const TErreur_qelmor& e) {
        EXPECT_EQ(e.message, L"Cheater! A boat is missing!");
        EXPECT_EQ(e.gagnant, &p);
    }
    EXPECT_EQ(fenetre_.journal, L"Machine1 thinking...\n");
}

TEST_F(IaCiblage, CopieVersRemetChaqueCaseDansLesGrillesDeLaCopie) {
    FixeGraine(4);
    DebutDePartie();
    // Up to thirty shots fill the lists with real groups and candidates; a fresh side would have
    // little for the copy to redirect.
    for (int i = 0; i < 30 && partieEnCours; ++i) TirMachine(p, Joueur2());
    p.tirEnAttente = p.adversaire.grille.Case(3, 4);
    TJoueur copie(L"copie");
    p.CopieVers(copie);
    // The names belong to the receiver and must survive the copy.
    EXPECT_EQ(copie.nom, L"copie");
    EXPECT_EQ(copie.luiMeme.nom, L"Lui même");
    EXPECT_TRUE(Etat(copie) == Etat(p)) << "same squares, each in the copy's own grids";
    EXPECT_EQ(copie.tirEnAttente.colonne, 3);
    EXPECT_EQ(copie.tirEnAttente.ligne, 4);
    // The copy is on its own: changing it leaves the original alone.
    const TEtatCamp original = Etat(p);
    // Changes a grid, the candidates and the groups in turn, as each of them could be shared
    // separately.
    copie.adversaire.grille.Case(0, 0).etat = CaseTouchee;
    copie.candidats.clear();
    copie.adversaire.bateaux.clear();
    EXPECT_TRUE(Etat(p) == original);
}

}  // namespace essais_ia_ciblage
