// The expert level's choice of shots: only squares not known yet, only where
// the shape rule lets a damaged ship go on, and answers checked exactly as
// at the usual level.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "PartieEtat.h"
#include "ai/Densite.h"
#include "ai/Expert.h"
#include "game/Erreur.h"
#include "model/Tir.h"
#include "tests/Parcours.h"

namespace essais_ia_expert {

class IaExpert : public TPartieTest {
protected:
    IaExpert() : reglages_(ReglagesExpert()), expert_(AdversaireExpert()) {
        // Fewer fleets a shot: the same choices, only less sharp, and fast
        // enough for a thousand games.
        ReglagesExpert().flottes = 200;
    }
    ~IaExpert() override {
        ReglagesExpert() = reglages_;
        AdversaireExpert() = expert_;
    }

    // The answer to Joueur1's shot at c.
    using TRepondeur = std::function<int(const TCase& c, int tir)>;

    static int Verite(const TCase& c, int) {
        return ResoudTir(c.colonne, c.ligne, Joueur2().luiMeme, Joueur1().adversaire);
    }

    struct TIssue {
        int tirs = 0;
        bool complete = false;
        std::wstring erreur;  // the message of the failure that ended it
    };

    // One game of Joueur1 shooting at Joueur2's fleet, every shot checked.
    TIssue Joue(bool expert, const TRepondeur& repond) {
        AdversaireExpert() = expert;
        TJoueur& p = Joueur1();
        p.Reinitialise();
        Joueur2().Reinitialise();
        p.FlottilleAleatoire();
        Joueur2().FlottilleAleatoire();
        TIssue issue;
        const int plafond = 2 * TailleGrille * TailleGrille;
        try {
            while (!FlotteComplete(p.adversaire.bateaux) && issue.tirs < plafond) {
                std::set<std::pair<int, int>> chasse;
                for (const TCase* c : p.candidats) chasse.insert({c->colonne, c->ligne});
                const TCase c = p.Reflechit();
                ++issue.tirs;
                EXPECT_TRUE(c.colonne >= 0 && c.colonne < LargeurGrille && c.ligne >= 0 && c.ligne < HauteurGrille);
                EXPECT_EQ(p.adversaire.grille.Case(c.colonne, c.ligne).etat, CaseVide)
                    << "a square already known, shot " << issue.tirs;
                // Around a damaged ship only where the shape rule lets it go on.
                if (!chasse.empty()) {
                    EXPECT_TRUE(chasse.count({c.colonne, c.ligne})) << "shot " << issue.tirs;
                }
                switch (repond(c, issue.tirs)) {
                    case Touche: p.NoteTouche(c, false); break;
                    case Coule: p.NoteCoule(c); break;
                    case DejaTouche:
                    case DejaJoue: break;
                    default: p.NoteEau(c); break;
                }
            }
            issue.complete = FlotteComplete(p.adversaire.bateaux);
        } catch (const TErreur_qelmor& e) {
            issue.erreur = e.message;
            EXPECT_EQ(e.gagnant, &p);
        }
        return issue;
    }

private:
    TReglagesExpert reglages_;
    bool expert_;
};

TEST_F(IaExpert, MilleePartiesContreDesReponsesVraiesSansErreur) {
    int parties = 0;
    // Every rule in turn: as many games of each under the sanitizers.
    for (int regle = 0; parties < Parcours(1000, 180); regle = (regle + 1) % 9) {
        ChoisitRegles(regle / 3 == 0 ? 10 : regle / 3 == 1 ? 12 : 5, static_cast<TForme>(regle % 3));
        FixeGraine(1000u + static_cast<unsigned>(parties));
        const TIssue issue = Joue(true, Verite);
        ++parties;
        ASSERT_TRUE(issue.erreur.empty()) << "game " << parties;
        ASSERT_TRUE(issue.complete) << "game " << parties;
        ASSERT_LE(issue.tirs, TailleGrille * TailleGrille);
        if (HasFailure()) break;
    }
}

TEST_F(IaExpert, LesMemesControlesAttrapentLesMemesMensonges) {
    // Lies that do not depend on the squares shot end both levels with the
    // same check; a lie about the real fleet is caught at both, by whichever
    // check the squares shot meet first.
    struct TMensonge {
        const char* nom;
        TRepondeur repond;
        bool memeMessage;
    };
    const TMensonge mensonges[] = {
        {"always water", [](const TCase&, int) { return static_cast<int>(AlEau); }, true},
        {"a hit, then water", [](const TCase&, int tir) { return tir == 1 ? Touche : AlEau; }, true},
        {"always hit", [](const TCase&, int) { return static_cast<int>(Touche); }, true},
        {"always sunk", [](const TCase&, int) { return static_cast<int>(Coule); }, true},
        {"hits after shot 20 said water",
         [](const TCase& c, int tir) {
             const int vrai = Verite(c, tir);
             return vrai == Touche && tir > 20 ? static_cast<int>(AlEau) : vrai;
         },
         false},
    };
    for (int forme = 0; forme < 3; ++forme)
        for (const TMensonge& m : mensonges) {
            SCOPED_TRACE(std::string(m.nom) + ", shape " + std::to_string(forme));
            ChoisitRegles(10, static_cast<TForme>(forme));
            FixeGraine(77);
            const TIssue usuel = Joue(false, m.repond);
            FixeGraine(77);
            const TIssue expert = Joue(true, m.repond);
            EXPECT_FALSE(usuel.erreur.empty());
            EXPECT_FALSE(expert.erreur.empty());
            if (m.memeMessage) {
                EXPECT_EQ(expert.erreur, usuel.erreur);
            }
        }
}

TEST_F(IaExpert, UneEpaveNEstJamaisPrisePourUnBateauAFlot) {
    // True answers; after every sinking, with no ship afloat hit, the expert
    // still sees no damaged ship: it searches the unknown squares itself
    // rather than hunt around a wreck, where nothing can stand.
    for (int forme = 0; forme < 3; ++forme) {
        SCOPED_TRACE(forme);
        ChoisitRegles(10, static_cast<TForme>(forme));
        FixeGraine(40u + static_cast<unsigned>(forme));
        AdversaireExpert() = true;
        TJoueur& p = Joueur1();
        p.Reinitialise();
        Joueur2().Reinitialise();
        p.FlottilleAleatoire();
        Joueur2().FlottilleAleatoire();
        int epavesVues = 0;
        for (int tir = 0; tir < 2 * TailleGrille * TailleGrille && !FlotteComplete(p.adversaire.bateaux); ++tir) {
            // Every hit square belongs to a wreck: no ship afloat is hit.
            int touchees = 0, coulees = 0;
            for (int col = 0; col < LargeurGrille; ++col)
                for (int l = 0; l < HauteurGrille; ++l) touchees += p.adversaire.grille.Case(col, l).etat == CaseTouchee;
            for (const TBateau& b : p.coules) coulees += b.taille;
            TCase c;
            if (!p.coules.empty() && touchees == coulees) {
                ++epavesVues;
                ASSERT_TRUE(ChoisitTirExpert(p, c)) << "the expert gave up beside a wreck, shot " << tir;
            } else if (!ChoisitTirExpert(p, c)) {
                c = p.Reflechit();
            }
            ASSERT_EQ(p.adversaire.grille.Case(c.colonne, c.ligne).etat, CaseVide) << "shot " << tir;
            switch (Verite(c, tir)) {
                case Touche: p.NoteTouche(c, false); break;
                case Coule: p.NoteCoule(c); break;
                default: p.NoteEau(c); break;
            }
        }
        EXPECT_TRUE(FlotteComplete(p.adversaire.bateaux));
        EXPECT_GT(epavesVues, 5) << "positions with wrecks and nothing afloat hit";
    }
}

TEST_F(IaExpert, UnSeulEmplacementPossibleEstTireAuCentre) {
    // One ship of three left on the 5-square grid, nothing shot: the middle
    // square lies under the most places, and every fleet drawn covers it or
    // not according to the one ship.
    ChoisitRegles(5, TForme::Droite);
    TConnaissance k;
    k.cote = 5;
    k.forme = 0;
    k.inconnu = Emplacements(5, 0).grille;
    k.restants = {0, 0, 0, 1, 0};
    TAlea alea(3);
    const TDensite d = DensiteEchantillonnee(k, PoidsNeutres(), 4000, alea);
    ASSERT_EQ(d.flottes, 4000);
    EXPECT_EQ(MeilleureCase(d.cibles, d.score, alea), TMasque::Indice(2, 2));
    // Corners lie under 2 of the 30 places, the middle under 6.
    EXPECT_NEAR(d.score[static_cast<size_t>(TMasque::Indice(0, 0))] / d.total, 2.0 / 30, 0.02);
    EXPECT_NEAR(d.score[static_cast<size_t>(TMasque::Indice(2, 2))] / d.total, 6.0 / 30, 0.03);
}

TEST_F(IaExpert, CeQuIlAApprisDeplaceSesTirs) {
    // A model that saw the player lay fleets along the edge makes the edge
    // squares likelier than a fresh model does.
    ChoisitRegles(10, TForme::Droite);
    TConnaissance k;
    k.cote = 10;
    k.forme = 0;
    k.inconnu = Emplacements(10, 0).grille;
    k.restants = {0, 4, 3, 2, 1};
    TPersonnalite appris(L"Machine2");
    // Learned over 500 games: the expert trusts a model by the games it saw.
    appris.nbParties = 500;
    appris.preference[0][4] = 500;
    const auto part = [&](const TPersonnalite& modele) {
        TAlea alea(5);
        const TDensite d = DensiteEchantillonnee(k, PoidsDuModele(modele, 10, 0), 3000, alea);
        double bord = 0;
        for (int i = 0; i < 10; ++i)
            for (int j : {0, 9}) bord += d.score[static_cast<size_t>(TMasque::Indice(i, j))] +
                                          d.score[static_cast<size_t>(TMasque::Indice(j, i))];
        return bord / d.total;
    };
    EXPECT_GT(part(appris), part(TPersonnalite(L"Machine2")) + 1.0);
}

}  // namespace essais_ia_expert
