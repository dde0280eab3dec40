// The computer's fleet placement: legal fleets on every grid and rule, the
// search that grows a ship, the log, and what the placement leaves alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>

#include "PartieEtat.h"
#include "ai/Placement.h"
#include "ai/PoseBateau.h"
#include "game/Erreur.h"
#include "model/Grille.h"

namespace essais_ia_placement {

// One or more numbers written "digits.dd", each followed by a blank.
bool DistancesBienEcrites(const std::wstring& texte) {
    auto chiffre = [](wchar_t c) { return c >= L'0' && c <= L'9'; };
    size_t p = 0;
    while (p < texte.size()) {
        const size_t debut = p;
        while (p < texte.size() && chiffre(texte[p])) ++p;
        if (p == debut || p + 4 > texte.size() || texte[p] != L'.' || !chiffre(texte[p + 1]) ||
            !chiffre(texte[p + 2]) || texte[p + 3] != L' ')
            return false;
        p += 4;
    }
    return !texte.empty();
}

// The last line of the log, without its line break.
std::wstring DerniereLigne(const std::wstring& journal) {
    const size_t fin = journal.size() - (!journal.empty() && journal.back() == L'\n' ? 1 : 0);
    const size_t debut = journal.rfind(L'\n', fin == 0 ? 0 : fin - 1);
    return journal.substr(debut == std::wstring::npos ? 0 : debut + 1, fin - (debut == std::wstring::npos ? 0 : debut + 1));
}


class IaPlacement : public TPartieTest {
protected:
    // Every square in use with its state, to compare grids before and after.
    static std::vector<int32_t> Etats(const TGrille& g) {
        std::vector<int32_t> etats;
        for (int c = 0; c < LargeurGrille; ++c)
            for (int l = 0; l < HauteurGrille; ++l) etats.push_back(g.Case(c, l).etat);
        return etats;
    }

    static bool Voisines(const TCase* a, const TCase* b, bool diagonales) {
        const int dc = std::abs(a->colonne - b->colonne), dl = std::abs(a->ligne - b->ligne);
        return diagonales ? std::max(dc, dl) == 1 : dc + dl == 1;
    }

    // One piece under the shape rule; a straight ship is also one line.
    static bool FormeValide(const TBateau& b, int forme) {
        const size_t n = b.cases.size();
        std::vector<bool> atteinte(n, false);
        std::vector<size_t> pile{0};
        atteinte[0] = true;
        while (!pile.empty()) {
            const size_t i = pile.back();
            pile.pop_back();
            for (size_t j = 0; j < n; ++j)
                if (!atteinte[j] && Voisines(b.cases[i], b.cases[j], forme == 2)) {
                    atteinte[j] = true;
                    pile.push_back(j);
                }
        }
        for (bool a : atteinte)
            if (!a) return false;
        if (forme != 0) return true;
        bool memeLigne = true, memeColonne = true;
        for (const TCase* c : b.cases) {
            memeLigne = memeLigne && c->ligne == b.cases[0]->ligne;
            memeColonne = memeColonne && c->colonne == b.cases[0]->colonne;
        }
        return memeLigne || memeColonne;
    }
};

struct CasRegles {
    int taille, forme;
};

class IaPlacementRegles : public IaPlacement, public ::testing::WithParamInterface<CasRegles> {};

TEST_P(IaPlacementRegles, FlotteLegaleEtJournal) {
    ChoisitRegles(GetParam().taille, static_cast<TForme>(GetParam().forme));
    TJoueur& j = Joueur1();
    const int forme = GetParam().forme;
    for (unsigned graine = 1; graine <= 3; ++graine) {
        SCOPED_TRACE(graine);
        FixeGraine(graine);
        fenetre_.journal.clear();
        j.PlaceFlottille();
        const auto& bateaux = j.luiMeme.bateaux;

        // The whole composition, largest ships first.
        ASSERT_TRUE(FlotteComplete(bateaux));
        ASSERT_TRUE(CompositionRespectee(bateaux));
        for (size_t i = 1; i < bateaux.size(); ++i) EXPECT_GE(bateaux[i - 1].taille, bateaux[i].taille);

        std::set<std::pair<int, int>> occupees;
        for (const TBateau& b : bateaux) {
            EXPECT_EQ(b.taille, static_cast<int>(b.cases.size()));
            EXPECT_TRUE(FormeValide(b, forme));
            for (const TCase* c : b.cases) {
                EXPECT_EQ(c, &j.luiMeme.grille.Case(c->colonne, c->ligne)) << "points into the own grid";
                EXPECT_EQ(c->etat, CaseBateau);
                EXPECT_TRUE(occupees.insert({c->colonne, c->ligne}).second);
            }
        }
        // No two ships touch, not even at a corner; the water around each is
        // forbidden and every other square is still empty.
        for (size_t a = 0; a < bateaux.size(); ++a)
            for (size_t b = a + 1; b < bateaux.size(); ++b)
                for (const TCase* x : bateaux[a].cases)
                    for (const TCase* y : bateaux[b].cases) EXPECT_FALSE(Voisines(x, y, true));
        for (int c = 0; c < LargeurGrille; ++c)
            for (int l = 0; l < HauteurGrille; ++l) {
                if (occupees.count({c, l})) continue;
                bool pres = false;
                for (auto [oc, ol] : occupees) pres = pres || (std::abs(oc - c) <= 1 && std::abs(ol - l) <= 1);
                EXPECT_EQ(j.luiMeme.grille.Case(c, l).etat, pres ? CaseInterdite : CaseVide) << c << "," << l;
            }

        // The picture and the targeting memory start empty.
        EXPECT_TRUE(j.adversaire.bateaux.empty());
        for (int32_t e : Etats(j.adversaire.grille)) EXPECT_EQ(e, CaseVide);
        EXPECT_TRUE(j.candidats.empty());
        EXPECT_FALSE(j.enChasse);

        // "\n" name "flottille en construction" "\n", then ever smaller
        // distances with two decimals, each followed by a blank (two close
        // ones may read the same once rounded), and no line break after
        // them: what the game writes next follows on the same line.
        const std::wstring entete = L"\nMachine1 flottille en construction\n";
        ASSERT_EQ(fenetre_.journal.substr(0, entete.size()), entete);
        ASSERT_EQ(fenetre_.journal.back(), L' ');
        const std::wstring distances = fenetre_.journal.substr(entete.size());
        EXPECT_TRUE(DistancesBienEcrites(distances))
            << std::string(distances.begin(), distances.end());
        double precedente = 1000;
        for (size_t p = 0; p < distances.size();) {
            const size_t blanc = distances.find(L' ', p);
            const double d = std::stod(distances.substr(p, blanc - p));
            EXPECT_LE(d, precedente);
            precedente = d;
            p = blanc + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Grilles, IaPlacementRegles,
                         ::testing::Values(CasRegles{5, 0}, CasRegles{5, 1}, CasRegles{5, 2}, CasRegles{10, 0},
                                           CasRegles{10, 1}, CasRegles{10, 2}, CasRegles{12, 0},
                                           CasRegles{12, 1}, CasRegles{12, 2}),
                         [](const auto& essai) {
                             return std::to_string(essai.param.taille) + "cases_forme" +
                                    std::to_string(essai.param.forme);
                         });

TEST_F(IaPlacement, LaRechercheNeChangeAucuneCaseQuElleEssaie) {
    // Straight ships of 4 squares on a grid where most starts are blocked:
    // the search backtracks a lot. It must leave every square as it was and
    // return a true ship of free squares.
    for (int forme : {0, 1, 2}) {
        SCOPED_TRACE(forme);
        ChoisitRegles(10, static_cast<TForme>(forme));
        TGrille& g = Joueur1().luiMeme.grille;
        for (int c = 0; c < 10; ++c)
            for (int l = 0; l < 10; ++l)
                if ((c + 2 * l) % 5 == 0) g.Case(c, l).etat = CaseInterdite;
        const std::vector<int32_t> avant = Etats(g);
        for (unsigned graine = 1; graine <= 20; ++graine) {
            FixeGraine(graine);
            for (int taille = 2; taille <= 4; ++taille) {
                TBateau depart(&g);
                depart.Ajoute(&g.Case(1, 1));
                const TBateau r = EtendBateau(depart, taille);
                EXPECT_EQ(Etats(g), avant);
                ASSERT_EQ(r.taille, static_cast<int>(r.cases.size()));
                if (r.taille != taille) continue;
                std::set<std::pair<int, int>> vues;
                for (const TCase* c : r.cases) {
                    EXPECT_EQ(c->etat, CaseVide);
                    EXPECT_TRUE(vues.insert({c->colonne, c->ligne}).second);
                }
                EXPECT_TRUE(FormeValide(r, forme));
            }
        }
    }
}

TEST_F(IaPlacement, UnCulDeSacRendLaDerniereTentative) {
    // Two free squares walled in: a three-square ship cannot be grown there,
    // and nothing around is touched.
    TGrille& g = Joueur1().luiMeme.grille;
    for (int c = 0; c < 10; ++c)
        for (int l = 0; l < 10; ++l) g.Case(c, l).etat = CaseInterdite;
    g.Case(4, 4).etat = CaseVide;
    g.Case(5, 4).etat = CaseVide;
    const std::vector<int32_t> avant = Etats(g);
    TBateau depart(&g);
    depart.Ajoute(&g.Case(4, 4));
    const TBateau r = EtendBateau(depart, 3);
    EXPECT_EQ(r.taille, 2);
    EXPECT_EQ(Etats(g), avant);

    TBateau modele(&g);
    modele.taille = 3;
    try {
        PoseBateau(modele);
        FAIL() << "no room for three squares";
    } catch (const TErreur_qelmor& e) {
        EXPECT_EQ(e.message, L"Impossible de construire le bateau");
        EXPECT_EQ(e.gagnant, &Joueur1());
    }
    EXPECT_EQ(Etats(g), avant);
}

TEST_F(IaPlacement, PoseBateauMarqueSeulementLeBateauRendu) {
    TGrille& g = Joueur1().luiMeme.grille;
    TBateau modele(&g);
    modele.taille = 4;
    const std::vector<TCase*> cases = PoseBateau(modele);
    ASSERT_EQ(cases.size(), 4u);
    int bateau = 0;
    for (int32_t e : Etats(g)) bateau += e == CaseBateau;
    EXPECT_EQ(bateau, 4);
    for (const TCase* c : cases) EXPECT_EQ(c->etat, CaseBateau);
}

TEST_F(IaPlacement, MilleEssaisRatesEtLaFenetreACedeVingtFois) {
    // Four straight ships of four squares never fit on 5 squares.
    ChoisitRegles(5, TForme::Droite);
    CompositionAttendue = {0, 0, 0, 4};
    NombreTailles = 4;
    try {
        Joueur1().PlaceFlottille();
        FAIL() << "the fleet cannot be laid out";
    } catch (const TErreur_qelmor& e) {
        EXPECT_EQ(e.message, L"Impossible de construire le bateau");
    }
    EXPECT_EQ(fenetre_.journal, L"\nMachine1 flottille en construction\n1000 essais ");
    EXPECT_EQ(fenetre_.cessions, 20);
    // Each failed attempt reset the side.
    EXPECT_TRUE(Joueur1().luiMeme.bateaux.empty());
}

TEST_F(IaPlacement, UneFlotteImpossibleEchoueEtLaisseLeCampVide) {
    ChoisitRegles(5, TForme::Droite);
    CompositionAttendue = {0, 0, 0, 4};
    NombreTailles = 4;
    EXPECT_THROW(Joueur1().FlottilleAleatoire(), TErreur_qelmor);
    for (int32_t e : Etats(Joueur1().luiMeme.grille)) EXPECT_EQ(e, CaseVide);
}

// The class the record always draws, and the distance of a fleet to it.
double DistanceA(const TFlottille& f, TClasse classe) {
    return std::hypot(f.ValeurCompacte() - classe.first * 1.25, f.ValeurMarginale() - classe.second * 1.25);
}

TEST_F(IaPlacement, LaFlotteGardeeEstLaPlusProcheDeLaClasseTiree) {
    TJoueur& j = Joueur1();
    for (TClasse classe : {TClasse(0, 0), TClasse(2, 3), TClasse(4, 4)}) {
        SCOPED_TRACE(classe.first * 10 + classe.second);
        j.luiMeme.personnalite.Efface();
        j.luiMeme.personnalite.preference[classe.first][classe.second] = 1;  // always drawn
        fenetre_.journal.clear();
        fenetre_.cessions = 0;
        j.PlaceFlottille();
        // The last distance of the line is the one of the fleet kept.
        std::wstring ligne = DerniereLigne(fenetre_.journal);
        ligne.pop_back();
        const std::wstring derniere = ligne.substr(ligne.rfind(L' ') + 1);
        const double gardee = std::stod(derniere);
        char attendu[16];
        std::snprintf(attendu, sizeof attendu, "%.2f", DistanceA(j.luiMeme, classe));
        EXPECT_EQ(std::string(derniere.begin(), derniere.end()), attendu);
        // Either it came within 0.5 or all 1000 trials ran (a yield every 50).
        if (gardee >= 0.5) EXPECT_EQ(fenetre_.cessions, 20);
        else EXPECT_LE(fenetre_.cessions, 20);
    }
}

TEST_F(IaPlacement, UnPremierEssaiAssezProcheEstGardeSeul) {
    // Find a seed whose first random fleet lies within 0.5 of some class,
    // then aim at that class: the first trial is laid out.
    TJoueur& j = Joueur1();
    for (unsigned graine = 1; graine < 200; ++graine) {
        FixeGraine(graine);
        TirageNiveaux(j.luiMeme.personnalite);  // the placement draws first
        j.Reinitialise();
        j.FlottilleAleatoire();
        const double vc = j.luiMeme.ValeurCompacte(), vm = j.luiMeme.ValeurMarginale();
        const TClasse classe(static_cast<int>(std::lround(vc / 1.25)), static_cast<int>(std::lround(vm / 1.25)));
        if (DistanceA(j.luiMeme, classe) >= 0.5) continue;
        std::vector<std::pair<int, int>> premier;
        for (const TBateau& b : j.luiMeme.bateaux)
            for (const TCase* c : b.cases) premier.push_back({c->colonne, c->ligne});

        j.luiMeme.personnalite.preference[classe.first][classe.second] = 1;
        FixeGraine(graine);
        fenetre_.journal.clear();
        fenetre_.cessions = 0;
        j.PlaceFlottille();
        std::vector<std::pair<int, int>> pose;
        for (const TBateau& b : j.luiMeme.bateaux)
            for (const TCase* c : b.cases) pose.push_back({c->colonne, c->ligne});
        EXPECT_EQ(pose, premier);
        EXPECT_EQ(fenetre_.cessions, 1);
        const std::wstring distances = DerniereLigne(fenetre_.journal);
        EXPECT_EQ(std::count(distances.begin(), distances.end(), L' '), 1) << "one distance";
        return;
    }
    FAIL() << "no first fleet close to a class";
}

TEST_F(IaPlacement, CeQueLeJoueurChangePendantLesCessionsResteAcquis) {
    // While the placement lets the window run, the player erases the record
    // and clicks a chart cell: all of it stays.
    TJoueur& j = Joueur1();
    j.luiMeme.personnalite.nbParties = 12;
    j.luiMeme.personnalite.preference[1][1] = 5;
    fenetre_.pendantCession = [&j, premiere = true]() mutable {
        if (premiere) j.luiMeme.personnalite.Efface();
        premiere = false;
        j.luiMeme.personnalite.preference[3][2] += 1;
    };
    j.PlaceFlottille();
    EXPECT_EQ(j.luiMeme.personnalite.nbParties, 0);
    EXPECT_EQ(j.luiMeme.personnalite.preference[1][1], 0.0f);
    EXPECT_EQ(j.luiMeme.personnalite.preference[3][2], static_cast<float>(fenetre_.cessions));
    EXPECT_TRUE(FlotteComplete(j.luiMeme.bateaux));
}

TEST_F(IaPlacement, LeTirageLitLeRecordDuCampEtNeLeChangePas) {
    TJoueur& j = Joueur1();
    j.luiMeme.personnalite.preference[4][0] = 7;
    j.luiMeme.personnalite.nbParties = 3;
    const TPersonnalite avant = j.luiMeme.personnalite;
    j.PlaceFlottille();
    EXPECT_EQ(std::memcmp(&avant, &j.luiMeme.personnalite, sizeof avant), 0);
}

}  // namespace essais_ia_placement
