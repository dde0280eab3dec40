// Every answer recorded in the shooter's picture, and every answer that
// cannot be true refused with its own message.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "PartieEtat.h"
#include "game/Erreur.h"
#include "model/Tir.h"

namespace essais_ia_reponses {

struct Coup {
    int c, l, code;
};

class IaReponses : public TPartieTest {
protected:
    TJoueur& p = Joueur1();  // the shooter

    // The computer aims at the square (it leaves the hunt list, as when it
    // chooses it), then the answer is recorded as TraiteReponse does.
    TRemarque Repond(const Coup& coup) {
        TCase* q = &p.adversaire.grille.Case(coup.c, coup.l);
        for (auto it = p.candidats.begin(); it != p.candidats.end(); ++it)
            if (*it == q) {
                p.candidats.erase(it);
                break;
            }
        const TCase c = *q;
        switch (coup.code) {
            case Touche: return p.NoteTouche(c, false);
            case Coule: return p.NoteCoule(c);
            default: return p.NoteEau(c);
        }
    }

    // Plays the answers; returns the index of the one refused (or -1) and
    // the message it was refused with.
    int Joue(const std::vector<Coup>& coups, std::wstring& message) {
        for (size_t i = 0; i < coups.size(); ++i) {
            try {
                EXPECT_TRUE(Repond(coups[i]).Vide()) << "nothing to report";
            } catch (const TErreur_qelmor& e) {
                EXPECT_EQ(e.gagnant, &p) << "the shooter wins";
                message = e.message;
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    int Groupes() const { return static_cast<int>(p.adversaire.bateaux.size()); }
    int32_t Etat(int c, int l) const { return p.adversaire.grille.Case(c, l).etat; }
};

struct CasEchec {
    const char* nom;
    int taille, forme;
    std::vector<Coup> coups;
    int refuse;                 // index of the answer refused
    const wchar_t* raison;      // translated after "Tricheur!", or alone
    bool tricheur;
};

class IaEchecs : public IaReponses, public ::testing::WithParamInterface<CasEchec> {};

TEST_P(IaEchecs, RefuseAvecSonMessage) {
    const CasEchec& cas = GetParam();
    for (int langue : {0, 1, 2}) {
        SCOPED_TRACE(langue);
        TDictionnaire::LangueCourante() = static_cast<TLangue>(langue);
        ChoisitRegles(cas.taille, static_cast<TForme>(cas.forme));
        p.Reinitialise();
        std::wstring message;
        EXPECT_EQ(Joue(cas.coups, message), cas.refuse);
        const std::wstring attendu =
            cas.tricheur ? Traduit(L"Tricheur!") + L" " + Traduit(cas.raison) : Traduit(cas.raison);
        EXPECT_EQ(message, attendu);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reponses, IaEchecs,
    ::testing::Values(
        // Water on the last square around a damaged ship.
        CasEchec{"EauSurLaDerniereCaseDeLaChasse", 10, 0,
                 {{5, 5, Touche}, {4, 5, AlEau}, {5, 4, AlEau}, {6, 5, AlEau}, {5, 6, AlEau}}, 4,
                 L"Il y AVAIT quelque chose ici!", true},
        // Four hits in a line on 10 squares: only the battleship has four, and it sinks.
        CasEchec{"QuatreTouchesSansCouler", 10, 0,
                 {{2, 2, Touche}, {3, 2, Touche}, {4, 2, Touche}, {5, 2, Touche}}, 3,
                 L"Ce bateau est trop long", true},
        CasEchec{"TroisTouchesSurCinqCases", 5, 1, {{2, 2, Touche}, {2, 3, Touche}, {2, 4, Touche}}, 2,
                 L"Ce bateau est trop long", true},
        // Hit in a corner whose two neighbours are water: afloat but walled in.
        CasEchec{"ToucheSansIssue", 10, 0, {{1, 0, AlEau}, {0, 1, AlEau}, {0, 0, Touche}}, 2, L"Bien essayé !",
                 false},
        // The 10-square fleet has two destroyers, not three.
        CasEchec{"TroisiemeDestroyer", 10, 0,
                 {{0, 0, Touche}, {1, 0, Touche}, {2, 0, Coule}, {0, 5, Touche}, {1, 5, Touche}, {2, 5, Coule},
                  {5, 8, Touche}, {6, 8, Touche}, {7, 8, Coule}},
                 8, L"Ce bateau n'existe pas", true},
        // A hit that bridges two groups builds a ship longer than any; sunk,
        // it cannot exist.
        CasEchec{"DeuxGroupesRecollesTropLongs", 10, 0,
                 {{0, 0, Touche}, {1, 0, Touche}, {3, 0, Touche}, {4, 0, Touche}, {5, 0, Touche}, {2, 0, Coule}},
                 5, L"Ce bateau n'existe pas", true}),
    [](const auto& essai) { return std::string(essai.param.nom); });

TEST_F(IaReponses, LesReponsesVraiesSontAcceptees) {
    std::wstring message;
    // Water around the damaged ship while other squares remain, then the
    // battleship sinks on its fourth square.
    EXPECT_EQ(Joue({{5, 5, Touche}, {4, 5, AlEau}, {5, 4, AlEau}, {6, 5, Touche}, {7, 5, Touche}, {8, 5, Coule}},
                   message),
              -1);
    EXPECT_EQ(Etat(4, 5), CaseEau);
    ASSERT_EQ(p.coules.size(), 1u);
    EXPECT_EQ(p.coules[0].taille, 4);
    EXPECT_TRUE(p.candidats.empty());
    EXPECT_FALSE(p.enChasse);
    EXPECT_NE(fenetre_.journal.find(L"Cuirassé coulé\n"), std::wstring::npos);
}

TEST_F(IaReponses, UneEpaveEstEntoureeDeCasesInterditesDiagonalesComprises) {
    std::wstring message;
    ASSERT_EQ(Joue({{4, 4, Touche}, {5, 4, Coule}}, message), -1);
    for (int c = 3; c <= 6; ++c)
        for (int l = 3; l <= 5; ++l) {
            const bool bateau = l == 4 && (c == 4 || c == 5);
            EXPECT_EQ(Etat(c, l), bateau ? CaseTouchee : CaseInterdite) << c << "," << l;
        }
    EXPECT_EQ(Etat(7, 4), CaseVide);
    EXPECT_NE(fenetre_.journal.find(L"Escorteur coulé\n"), std::wstring::npos);
}

TEST_F(IaReponses, UneToucheLanceLaChasseAutourDuGroupe) {
    ASSERT_TRUE(Repond({3, 3, Touche}).Vide());
    EXPECT_TRUE(p.enChasse);
    std::set<std::pair<int, int>> chasse;
    for (const TCase* c : p.candidats) {
        EXPECT_EQ(c, &p.adversaire.grille.Case(c->colonne, c->ligne));
        chasse.insert({c->colonne, c->ligne});
    }
    EXPECT_EQ(chasse, (std::set<std::pair<int, int>>{{2, 3}, {4, 3}, {3, 2}, {3, 4}}));
    // Once the ship has a line, only its two ends are tried.
    ASSERT_TRUE(Repond({4, 3, Touche}).Vide());
    chasse.clear();
    for (const TCase* c : p.candidats) chasse.insert({c->colonne, c->ligne});
    EXPECT_EQ(chasse, (std::set<std::pair<int, int>>{{2, 3}, {5, 3}}));
}

struct CasDiagonale {
    int forme;
    int groupes;  // after a hit diagonal to the first one
};

class IaDiagonale : public IaReponses, public ::testing::WithParamInterface<CasDiagonale> {};

TEST_P(IaDiagonale, UneToucheEnDiagonaleSuitLaRegle) {
    ChoisitRegles(10, static_cast<TForme>(GetParam().forme));
    ASSERT_TRUE(Repond({4, 4, Touche}).Vide());
    ASSERT_TRUE(Repond({5, 5, Touche}).Vide());
    EXPECT_EQ(Groupes(), GetParam().groupes);
}

INSTANTIATE_TEST_SUITE_P(Regles, IaDiagonale,
                         ::testing::Values(CasDiagonale{0, 2}, CasDiagonale{1, 2}, CasDiagonale{2, 1}));

TEST_F(IaReponses, UneToucheEntreDeuxGroupesLesRecolleUneFois) {
    std::wstring message;
    ASSERT_EQ(Joue({{2, 2, Touche}, {4, 2, Touche}}, message), -1);
    ASSERT_EQ(Groupes(), 2);
    fenetre_.journal.clear();
    ASSERT_TRUE(Repond({3, 2, Touche}).Vide());
    ASSERT_EQ(Groupes(), 1);
    EXPECT_EQ(p.adversaire.bateaux[0].taille, 3);
    EXPECT_EQ(fenetre_.journal, L"Navire fragmenté\n");
    // The hunt goes on at both ends of the whole ship.
    std::set<std::pair<int, int>> chasse;
    for (const TCase* c : p.candidats) chasse.insert({c->colonne, c->ligne});
    EXPECT_EQ(chasse, (std::set<std::pair<int, int>>{{1, 2}, {5, 2}}));
}

TEST_F(IaReponses, UnPontEntreTroisGroupesLesRecolleTous) {
    ChoisitRegles(10, TForme::Libre);
    std::wstring message;
    ASSERT_EQ(Joue({{2, 2, Touche}, {4, 2, Touche}, {3, 4, Touche}}, message), -1);
    ASSERT_EQ(Groupes(), 3);
    fenetre_.journal.clear();
    TDictionnaire::LangueCourante() = TLangue::Anglais;
    // (3, 3) touches all three under the free rule: one message per group merged.
    ASSERT_TRUE(Repond({3, 3, Touche}).Vide());
    ASSERT_EQ(Groupes(), 1);
    EXPECT_EQ(p.adversaire.bateaux[0].taille, 4);
    EXPECT_EQ(fenetre_.journal, L"Broken ship\nBroken ship\n");
}

TEST_F(IaReponses, RecolleFragmentsAbaisseLIndiceDuGroupeGarde) {
    std::wstring message;
    ASSERT_EQ(Joue({{0, 8, Touche}, {2, 2, Touche}, {4, 2, Touche}}, message), -1);
    // Join (3, 2) to the last group by hand, then glue: the group before it
    // is taken in, and the index follows the group kept.
    TCase* q = &p.adversaire.grille.Case(3, 2);
    p.adversaire.bateaux[2].AjouteAvecEtat(q, CaseTouchee);
    int k = 2;
    EXPECT_TRUE(p.RecolleFragments(k));
    EXPECT_EQ(k, 1);
    ASSERT_EQ(Groupes(), 2);
    EXPECT_EQ(p.adversaire.bateaux[1].taille, 3);
    EXPECT_FALSE(p.RecolleFragments(k));
}

TEST_F(IaReponses, UneEauAvantToutTirEstNotee) {
    ASSERT_TRUE(Repond({0, 0, AlEau}).Vide());
    EXPECT_EQ(Etat(0, 0), CaseEau);
    EXPECT_FALSE(p.enChasse);
}

}  // namespace essais_ia_reponses
