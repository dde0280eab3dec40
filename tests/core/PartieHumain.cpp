// Machine against human through the game's own handlers: the human's shots,
// the computer's shots and the human's answers, truthful or not.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "PartieEtat.h"
#include "game/Partie.h"
#include "model/Tir.h"

namespace essais_partie_humain {

using Reponse = std::pair<int, int>;  // result code, state written on the human's grid
const Reponse Eau{AlEau, CaseEau}, Toucher{Touche, CaseTouchee}, Couler{Coule, CaseTouchee};

class PartieHumain : public TPartieTest {
protected:
    int reponses_ = 0;

    // The first launch after a game clears both sides and opens the
    // building; the human's fleet: every size, no two ships touching.
    static void ConstruitFlottille() {
        Lance();
        ASSERT_FALSE(partieEnCours) << "the fleet is built before the game";
        const int clics[][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {6, 0}, {7, 0}, {8, 0}, {0, 4},
                                {0, 5}, {0, 6}, {3, 4}, {4, 4}, {6, 4}, {6, 5}, {9, 3}, {9, 4},
                                {2, 8}, {4, 8}, {6, 8}, {8, 8}};
        for (const auto& c : clics) ClicConstruction(c[0], c[1]);
        ASSERT_TRUE(FlotteComplete(Joueur2().luiMeme.bateaux));
    }

    // What the human's fleet really says about the computer's shot. The
    // square is left as it was: writing the answer is the game's job.
    static Reponse Vraie(const TCase& c) {
        TCase& carre = Joueur2().luiMeme.grille.Case(c.colonne, c.ligne);
        const int32_t avant = carre.etat;
        const int32_t code = ResoudTir(c.colonne, c.ligne, Joueur2().luiMeme, Joueur1().adversaire);
        carre.etat = avant;
        if (code == Touche) return Toucher;
        if (code == Coule) return Couler;
        EXPECT_TRUE(code == AlEau) << "the computer never shoots a known square: " << code;
        return Eau;
    }

    // The next square the human has not shot yet, row by row.
    static TCase TirSuivant() {
        TGrille& g = Joueur2().adversaire.grille;
        for (int l = 0; l < HauteurGrille; ++l)
            for (int c = 0; c < LargeurGrille; ++c)
                if (g.Case(c, l).etat == CaseVide) return g.Case(c, l);
        return g.Case(0, 0);
    }
    // A human who keeps shooting the same square and so never wins.
    static TCase TirInutile() { return Joueur2().adversaire.grille.Case(0, 0); }

    // Lance, then the human shoots or answers until the game is over.
    void Joue(const std::function<Reponse(const TCase&)>& reponse,
              const std::function<TCase()>& tir = TirSuivant) {
        ConstruitFlottille();
        Lance();
        for (int tour = 0; partieEnCours && tour < 1000; ++tour) {
            if (fenetre_.boutonsReponse) {
                const auto [code, etat] = reponse(Joueur2().tirEnAttente);
                ++reponses_;
                ReponseHumain(code, etat);
            } else {
                TirHumain(tir());
            }
        }
        ASSERT_FALSE(partieEnCours) << "the game never ended";
    }

    // The log as it stands ends with this text. (The placement leaves its
    // line of distances open: what follows it joins that line.)
    bool FinitPar(const std::wstring& fin) const {
        const std::wstring& j = fenetre_.journal;
        return j.size() >= fin.size() && j.compare(j.size() - fin.size(), fin.size(), fin) == 0;
    }
    // Every answer stands on the human's grid, whatever the square held.
    static void ReponsesEcrites() {
        for (int c = 0; c < LargeurGrille; ++c)
            for (int l = 0; l < HauteurGrille; ++l) {
                const int32_t vu = Joueur1().adversaire.grille.Case(c, l).etat;
                if (vu == CaseEau || vu == CaseTouchee) {
                    EXPECT_EQ(Joueur2().luiMeme.grille.Case(c, l).etat, vu) << c << "," << l;
                }
            }
    }
    // The winner, from the two closing lines of the game.
    std::wstring Gagnant() const {
        for (const wchar_t* nom : {L"Machine1", L"Machine2"})
            if (FinitPar(std::wstring(nom) + L"\n" + nom + L" gagne\n")) return nom;
        return L"?";
    }
};

TEST_F(PartieHumain, UnePartieHonneteVaJusquAuBout) {
    for (unsigned graine : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(graine);
        FixeGraine(graine);
        Joueur1().Reinitialise();
        Joueur2().Reinitialise();
        fenetre_.historique.clear();
        fenetre_.messages.clear();
        reponses_ = 0;
        Joue(Vraie);

        EXPECT_EQ(Joueur1().adversaire.nom, L"Machine2");
        const std::wstring gagnant = Gagnant();
        TJoueur& vainqueur = gagnant == L"Machine1" ? Joueur1() : Joueur2();
        ASSERT_TRUE(gagnant == L"Machine1" || gagnant == L"Machine2") << gagnant;
        EXPECT_TRUE(FlotteComplete(vainqueur.adversaire.bateaux));
        EXPECT_EQ(fenetre_.Occurrences(L"Tricheur!"), 0);
        EXPECT_EQ(fenetre_.Occurrences(L" gagne\n"), 1);
        // Every computer shot was answered, and after each answer but the
        // last the human was asked to play.
        EXPECT_EQ(fenetre_.Occurrences(L"Machine1 a joué "), reponses_);
        EXPECT_EQ(fenetre_.Occurrences(L"Machine2 répond:"), reponses_);
        EXPECT_FALSE(fenetre_.boutonsReponse);
        ReponsesEcrites();
    }
}

TEST_F(PartieHumain, LeTirDeLaMachineEstAnnonceEnLettreEtChiffre) {
    // Some seed makes the computer start; its shot follows "Nouvelle partie".
    bool vu = false;
    for (unsigned graine = 1; graine < 12 && !vu; ++graine) {
        FixeGraine(graine);
        Joueur1().Reinitialise();
        Joueur2().Reinitialise();
        partiePreparee = false;
        ConstruitFlottille();
        Lance();
        ASSERT_TRUE(partieEnCours);
        if (!tourJoueur1) {
            EXPECT_TRUE(FinitPar(L"A vous de jouer Machine2\n"));
            EXPECT_FALSE(fenetre_.boutonsReponse);
        } else {
            vu = true;
            EXPECT_TRUE(fenetre_.boutonsReponse);
            const TCase c = Joueur2().tirEnAttente;
            const std::wstring attendu = std::wstring(L"Machine1 a joué ") + wchar_t(L'a' + c.colonne) +
                                         L" " + wchar_t(L'0' + c.ligne) + L"\n";
            EXPECT_TRUE(FinitPar(attendu)) << fenetre_.journal;
            EXPECT_EQ(fenetre_.Lignes().front(), L"Nouvelle partie");
            EXPECT_EQ(fenetre_.journal.find(L"A vous de jouer"), std::wstring::npos);
        }
        Arrete();
        fenetre_.journal.clear();
    }
    EXPECT_TRUE(vu);
}

TEST_F(PartieHumain, LesLignesDouzeEtOnzeSontDeuxPointsEtPointVirgule) {
    ChoisitRegles(12, TForme::Droite);
    partieEnCours = true;
    Joueur2().tirEnAttente = TCase{};
    // The computer shoots whatever is left: only two squares are unknown.
    TGrille& vue = Joueur1().adversaire.grille;
    for (int c = 0; c < 12; ++c)
        for (int l = 0; l < 12; ++l) vue.Case(c, l).etat = CaseEau;
    vue.Case(4, 10).etat = CaseVide;
    Joueur1().luiMeme.bateaux.clear();  // nothing left to find but one-square ships
    TourMachine();
    EXPECT_TRUE(FinitPar(L"Machine1 a joué e :\n")) << fenetre_.journal;
}

// Each way of lying that the computer's checks catch ends the game for the
// computer with its own message.
TEST_F(PartieHumain, LesMensongesSontDemasques) {
    struct Cas {
        const char* nom;
        std::function<Reponse(const TCase&)> reponse;
        bool longue;  // the computer must shoot nearly every square
        std::wstring message;
    };
    int coups = 0;
    // The square of the one-square ship at (2, 8) is said to be water.
    auto cache = [](const TCase& c) { return c.colonne == 2 && c.ligne == 8 ? Eau : Vraie(c); };
    const Cas cas[] = {
        {"a hit, then water all around", [&](const TCase&) { return coups++ == 0 ? Toucher : Eau; },
         false, L"Tricheur! Il y AVAIT quelque chose ici!"},
        {"every shot hits", [](const TCase&) { return Toucher; }, false,
         L"Tricheur! Ce bateau est trop long"},
        {"every shot sinks", [](const TCase&) { return Couler; }, false,
         L"Tricheur! Ce bateau n'existe pas"},
        {"water everywhere", [](const TCase&) { return Eau; }, false,
         L"Impossible de caser ce bateau"},
        {"a ship hidden", cache, true, L"Tricheur! Il manque un bateau!"},
        {"a hit with nowhere to go",
         [&](const TCase& c) {
             // A square whose four neighbours are all known cannot be part of
             // a ship that still floats.
             TGrille& g = Joueur1().adversaire.grille;
             const int pas[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
             bool libre = false;
             for (const auto& p : pas) {
                 const int x = c.colonne + p[0], y = c.ligne + p[1];
                 if (x >= 0 && x < LargeurGrille && y >= 0 && y < HauteurGrille && g.Case(x, y).etat == CaseVide)
                     libre = true;
             }
             if (!libre && !Joueur1().enChasse) return Toucher;
             return cache(c);
         },
         true, L"Bien essayé !"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        FixeGraine(7);
        Joueur1().Reinitialise();
        Joueur2().Reinitialise();
        partiePreparee = false;
        fenetre_.messages.clear();
        fenetre_.annoncesFin.clear();
        coups = 0;
        Joue(k.reponse, k.longue ? TirInutile : TirSuivant);
        // One box: the end box gives the check's message first.
        for (const auto& m : fenetre_.messages) EXPECT_NE(m.texte, k.message);
        ASSERT_EQ(fenetre_.annoncesFin.size(), 1u);
        EXPECT_EQ(fenetre_.annoncesFin[0].texte.rfind(k.message + L"\n\nMachine1 gagne", 0), 0u)
            << fenetre_.annoncesFin[0].texte;
        EXPECT_EQ(fenetre_.annoncesFin[0].titre, L"Fin de partie");
        EXPECT_EQ(Gagnant(), L"Machine1");
        EXPECT_FALSE(fenetre_.boutonsReponse);
        ReponsesEcrites();
    }
}

TEST_F(PartieHumain, RienNeSePasseHorsPartie) {
    ConstruitFlottille();
    const std::wstring avant = fenetre_.historique;
    Joueur2().tirEnAttente = Joueur1().adversaire.grille.Case(0, 0);
    TirHumain(Joueur2().adversaire.grille.Case(5, 5));
    ReponseHumain(Touche, CaseTouchee);
    EXPECT_EQ(fenetre_.historique, avant);
    EXPECT_EQ(Joueur2().luiMeme.grille.Case(0, 0).etat, CaseBateau);
    EXPECT_EQ(Joueur2().adversaire.grille.Case(5, 5).etat, CaseVide);
    EXPECT_EQ(Joueur1().luiMeme.grille.Case(5, 5).etat, CaseVide);
}

// While the computer lays out its fleet the window keeps running; a stop or
// close request then ends the game once, before any shot.
TEST_F(PartieHumain, UnAbandonPendantLePlacementFinitLaPartieUneFois) {
    struct Cas {
        const char* nom;
        std::function<void()> pendant;
    };
    const Cas cas[] = {
        {"Esc or Arrête", [] { Arrete(); }},
        {"close request", [] { EXPECT_EQ(DemandeFermeture(), SuiteFermeture::FermerApres); }},
        {"both, twice", [] { Arrete(); DemandeFermeture(); Arrete(); }},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        Joueur1().Reinitialise();
        Joueur2().Reinitialise();
        partiePreparee = false;
        fenetre_.historique.clear();
        fenetre_.pendantCession = k.pendant;
        ConstruitFlottille();
        Lance();
        fenetre_.pendantCession = nullptr;

        EXPECT_FALSE(partieEnCours);
        EXPECT_FALSE(AbandonDemande());
        EXPECT_EQ(fenetre_.Occurrences(L"Machine1 gagne"), 1);
        EXPECT_EQ(fenetre_.Occurrences(L"a joué"), 0);
        EXPECT_EQ(fenetre_.Occurrences(L"A vous de jouer"), 0);
        EXPECT_FALSE(fenetre_.boutonsReponse);
        EXPECT_EQ(Gagnant(), L"Machine1");

        // Nothing the human does afterwards reaches the game.
        const std::wstring apres = fenetre_.historique;
        TirHumain(Joueur2().adversaire.grille.Case(5, 5));
        ReponseHumain(AlEau, CaseEau);
        EXPECT_EQ(fenetre_.historique, apres);
    }
}

TEST_F(PartieHumain, UnLancementPendantLePlacementNeSImbriquePas) {
    int lancements = 0;
    fenetre_.pendantCession = [&] { ++lancements; Lance(); };
    ConstruitFlottille();
    Lance();
    fenetre_.pendantCession = nullptr;
    EXPECT_GT(lancements, 0);
    EXPECT_EQ(fenetre_.Occurrences(L"Nouvelle partie"), 1);
    EXPECT_TRUE(partieEnCours) << "the game goes on";
    EXPECT_NE(fenetre_.boutonsReponse, FinitPar(L"A vous de jouer Machine2\n"));
}

TEST_F(PartieHumain, UnPlacementImpossibleFinitLaPartieAvecSonMessage) {
    // Ten ships on 5 squares: no trial can lay them out.
    ChoisitRegles(5, TForme::Droite);
    CompositionAttendue = {4, 3, 2, 1};
    NombreTailles = 4;
    partieEnCours = true;
    EXPECT_NO_THROW(DebutPartieHumain());
    EXPECT_FALSE(partieEnCours);
    // One box: the end box, with the message first.
    EXPECT_TRUE(fenetre_.messages.empty());
    ASSERT_EQ(fenetre_.annoncesFin.size(), 1u);
    EXPECT_EQ(fenetre_.annoncesFin[0].texte.rfind(L"Impossible de construire le bateau\n\n", 0), 0u);
    EXPECT_EQ(fenetre_.Occurrences(L"Impossible de construire le bateau\n"), 1);
    EXPECT_EQ(Gagnant(), L"Machine1");
    EXPECT_EQ(fenetre_.Occurrences(L"a joué"), 0);
    EXPECT_FALSE(fenetre_.boutonsReponse);
}

}  // namespace essais_partie_humain
