// The status line and the end-of-game box, through the game's own handlers:
// what the player is told at each step, and made again in a new language.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PartieEtat.h"
#include "game/LeconPartie.h"
#include "ai/Expert.h"
#include "game/LigneEtat.h"
#include "game/Partie.h"
#include "model/Tir.h"
#include "model/VueGrille.h"

namespace essais_ligne_etat {

// Opens with its own dash and spaces, so the tests can append it straight to an expected line or
// look for it as the end of one.
const std::wstring Lancer =
    L" \u2014 Bouton roue dentée (ou Outils > Lance une partie) pour lancer la partie";
const std::wstring Construis = L"Construisez votre flottille sur « Votre grille », il reste : ";

// Stands in for the human's shooting grid: what it is asked to mark.
struct TVueMarques : TVueGrille {
    const TGrille* montree = nullptr;
    std::pair<int, int> dernier{-1, -1};
    void ReprendCote() override {}
    void FixeActif(bool) override {}
    void FixeVisible(bool) override {}
    void Rafraichit() override {}
    void MarqueDernierTir(int c, int l) override { dernier = {c, l}; }
    void MontreFlotte(const TGrille* g) override { montree = g; }
};

// The human plays as Joueur2, named Machine2, and the computer as Joueur1, named Machine1. A case
// drives them through Lance, ClicConstruction, TirHumain and ReponseHumain, then reads what the
// recording window kept. Both players and the flags are process-wide, so a test that plays several
// games has to reset both sides between them.
class LigneEtat : public TPartieTest {
public:  // the cases' functions play through it
    TVueMarques vue_;
    // Attached once, after the base constructor has reset both sides. The end-of-game test resets
    // them again and still expects this view to be told which fleet to show.
    LigneEtat() { Joueur2().adversaire.grille.vue = &vue_; }

    std::wstring Etat() const { return fenetre_.etats.empty() ? L"" : fenetre_.etats.back(); }
    // A text shorter than the prefix compares unequal, so no length check is needed here.
    static bool Commence(const std::wstring& texte, const std::wstring& debut) {
        return texte.compare(0, debut.size(), debut) == 0;
    }
    // The length check has to come first: with a shorter text the unsigned subtraction would wrap
    // and compare would throw out_of_range.
    static bool Finit(const std::wstring& texte, const std::wstring& fin) {
        return texte.size() >= fin.size() &&
               texte.compare(texte.size() - fin.size(), fin.size(), fin) == 0;
    }
    // Needs an empty human grid and no game running. The Lance here only opens the building; the
    // caller launches a second time to start play.
    static void Construit() {
        Lance();
        // Column then row, each ship's squares in a row so that every click extends the ship
        // before it. The first four make the ship of four, the next six the two of three, then
        // come three pairs and four single squares: 4 + 6 + 6 + 4 = 20 clicks, the whole
        // composition.
        const int clics[][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {6, 0}, {7, 0}, {8, 0},
                                {0, 4}, {0, 5}, {0, 6}, {3, 4}, {4, 4}, {6, 4}, {6, 5},
                                {9, 3}, {9, 4}, {2, 8}, {4, 8}, {6, 8}, {8, 8}};
        for (const auto& c : clics) ClicConstruction(c[0], c[1]);
    }
    // The truthful answer to the computer's pending shot, from the fleet built.
    static std::pair<int, int> Vraie() {
        // Only meaningful while an answer is awaited, since it reads the pending shot. ResoudTir
        // is asked about the human's real fleet, and the square's state is saved before and put
        // back after, so that ReponseHumain later finds the grid as if nobody had asked. A hit and
        // a sinking both go with CaseTouchee; any other code becomes a miss.
        const TCase c = Joueur2().tirEnAttente;
        TCase& carre = Joueur2().luiMeme.grille.Case(c.colonne, c.ligne);
        const int32_t avant = carre.etat;
        const int32_t code = ResoudTir(c.colonne, c.ligne, Joueur2().luiMeme, Joueur1().adversaire);
        carre.etat = avant;
        if (code == Touche || code == Coule) return {code, CaseTouchee};
        return {AlEau, CaseEau};
    }
    // Plays the launched game; the human shoots what `tir` gives, answers what `reponse` gives.
    void Joue(const std::function<TCase()>& tir,
              const std::function<std::pair<int, int>()>& reponse) {
        // Each lap is one answer or one shot, chosen by whether the answer buttons are up. The cap
        // turns a game that never ends into a failure instead of a hang. The assertion after the
        // loop leaves only this function, which is why the caller checks partieEnCours again.
        for (int tour = 0; partieEnCours && tour < 1000; ++tour) {
            if (fenetre_.boutonsReponse) {
                const auto [code, etat] = reponse();
                ReponseHumain(code, etat);
            } else {
                TirHumain(tir());
            }
        }
        ASSERT_FALSE(partieEnCours);
    }
    // A square of the computer's fleet the human has not hit yet, or any unshot square.
    static TCase SurLaFlotte() {
        // Looks at the computer's own ships for a square still marked CaseBateau, then returns the
        // square at the same place on the human's shooting grid, the one TirHumain is given.
        // Square (0, 0) is the fallback once every ship square is hit.
        for (const TBateau& b : Joueur1().luiMeme.bateaux)
            for (const TCase* c : b.cases)
                if (c->etat == CaseBateau)
                    return Joueur2().adversaire.grille.Case(c->colonne, c->ligne);
        return Joueur2().adversaire.grille.Case(0, 0);
    }
};

TEST_F(LigneEtat, LaConstructionDitCeQuiResteEtPourquoiUnClicEstRefuse) {
    Lance();
    EXPECT_EQ(Etat(),
              Construis + L"Cuirassé (4) ×1, Destroyer (3) ×2, Escorteur (2) ×3, Vedette (1) ×4");

    // A case replays `avant` on an empty grid, then makes one more click and compares the whole
    // line.
    struct Cas {
        const char* nom;
        std::vector<std::pair<int, int>> avant;  // clicks that set the scene
        std::pair<int, int> clic;
        std::wstring evenement;  // empty: the plain building line
        std::wstring reste;
    };
    // The counts follow the ships as they stand, so a ship changes type as it grows. Two single
    // squares leave 4 - 2 = 2 Vedette to place, but two adjacent squares are one Escorteur,
    // leaving 2 of those and all 4 Vedette. Taking the end off a ship of three gives the Destroyer
    // back and uses an Escorteur. A type with none left drops out of the list, and a refused click
    // changes no count.
    const Cas cas[] = {
        {"a square starts a ship",
         {},
         {5, 5},
         L"",
         L"Cuirassé (4) ×1, Destroyer (3) ×2, Escorteur (2) ×3, Vedette (1) ×3"},
        {"between two ships",
         {{0, 0}, {2, 0}},
         {1, 0},
         L"Case b0 refusée : elle toucherait deux bateaux",
         L"Cuirassé (4) ×1, Destroyer (3) ×2, Escorteur (2) ×3, Vedette (1) ×2"},
        {"beside a straight ship, off its line",
         {{0, 0}, {1, 0}},
         {0, 1},
         L"Case a1 ignorée : elle touche un bateau sans le prolonger (forme traditionnelle)",
         L"Cuirassé (4) ×1, Destroyer (3) ×2, Escorteur (2) ×2, Vedette (1) ×4"},
        {"a fifth one-square ship",
         {{0, 0}, {2, 0}, {4, 0}, {6, 0}},
         {8, 0},
         L"Case i0 refusée : il y aurait trop de bateaux de type Vedette",
         L"Cuirassé (4) ×1, Destroyer (3) ×2, Escorteur (2) ×3"},
        {"a five-square ship",
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
         {4, 0},
         L"Case e0 refusée : ce bateau serait trop long",
         L"Destroyer (3) ×2, Escorteur (2) ×3, Vedette (1) ×4"},
        {"the middle of a ship",
         {{0, 0}, {1, 0}, {2, 0}},
         {1, 0},
         L"Case b0 gardée : la retirer couperait le bateau en deux",
         L"Cuirassé (4) ×1, Destroyer (3) ×1, Escorteur (2) ×3, Vedette (1) ×4"},
        {"the end of a ship",
         {{0, 0}, {1, 0}, {2, 0}},
         {2, 0},
         L"Case c0 retirée",
         L"Cuirassé (4) ×1, Destroyer (3) ×2, Escorteur (2) ×2, Vedette (1) ×4"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        // Only the human's side is emptied; the building opened by the first Lance stays open for
        // all the cases.
        Joueur2().Reinitialise();
        for (const auto& [c, l] : k.avant) ClicConstruction(c, l);
        ClicConstruction(k.clic.first, k.clic.second);
        // After a refusal, only what is left follows it.
        const std::wstring attendu = k.evenement.empty()
                                         ? Construis + k.reste
                                         : k.evenement + L" \u2014 il reste : " + k.reste;
        EXPECT_EQ(Etat(), attendu);
    }

    // A language change makes the same line again in the new language.
    TDictionnaire::LangueCourante() = TLangue::Anglais;
    // The line is rebuilt from the last event, which is the removal of c0 in the final row of the
    // table. A case added after that row would change what is expected here and in Spanish.
    EXPECT_EQ(TexteLigneEtat(),
              L"Square c0 removed \u2014 still to place: Iron clad (4) ×1, Destroyer (3) ×2, "
              L"Escort vessel (2) ×2, "
              L"Torpedo boat (1) ×4");
    TDictionnaire::LangueCourante() = TLangue::Espagnol;
    EXPECT_TRUE(Commence(TexteLigneEtat(), L"Casilla c0 quitada \u2014 faltan: Acorazado (4)"))
        << TexteLigneEtat();
    TDictionnaire::LangueCourante() = TLangue::Francais;

    // The last case left a0 and b0 occupied. Without this reset, the first clicks of Construit
    // would fall on those squares instead of starting a ship.
    Joueur2().Reinitialise();
    Construit();
    EXPECT_EQ(Etat(), L"flottille terminée, maintenant on joue" + Lancer);
}

TEST_F(LigneEtat, ChaqueTourDitQuiJoueEtQuelleReponseEstAttendue) {
    for (unsigned graine : {3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(graine);
        FixeGraine(graine);
        Construit();
        // Forgets the building lines, so that what is read next comes from the launch.
        fenetre_.etats.clear();
        Lance();
        ASSERT_TRUE(partieEnCours);
        const std::wstring joue =
            L"À vous de tirer sur la grille de droite (clic, ou flèches et Entrée)";
        // Either side may open the game. If the computer did, its shot is already waiting and the
        // loop checks that line instead.
        if (!fenetre_.boutonsReponse) {
            EXPECT_EQ(Etat(), joue);
        }
        // The computer's line begins with the result of the human's shot only once there has been
        // one, so an opening shot by the computer must come without it.
        bool humainATire = false;
        for (int tour = 0; partieEnCours && tour < 400; ++tour) {
            if (fenetre_.boutonsReponse) {
                // The computer's shot, and the answer the human's own fleet gives.
                const TCase c = Joueur2().tirEnAttente;
                // Worked out before ReponseHumain, as are the square's name and the button's
                // label, because the answer moves the game on from this shot.
                const auto [code, etat] = Vraie();
                const std::wstring ici = NomCase(c.colonne, c.ligne);
                const std::wstring bouton = code == Coule    ? L"coulé"
                                            : code == Touche ? L"Touché!"
                                                             : L"A l'eau!";
                EXPECT_TRUE(Finit(
                    Etat(), L"Machine1 a tiré en " + ici + L" : répondez « " + bouton + L" »"))
                    << Etat();
                EXPECT_EQ(Commence(Etat(), L"Votre tir en "), humainATire) << Etat();
                ReponseHumain(code, etat);
                // The answer may have ended the game, and then the line is the closing one,
                // checked after the loop. Otherwise the turn passes to the human, even after a
                // hit.
                if (partieEnCours) {
                    EXPECT_EQ(Etat(), L"Vous avez répondu « " + bouton + L" » en " + ici +
                                          L" \u2014 " + joue);
                }
            } else {
                TGrille& g = Joueur2().adversaire.grille;
                TCase tir = g.Case(0, 0);
                // Goes row by row to the first square not yet shot at: i = 37 is column 7, row 3.
                for (int i = 0; i < 100; ++i)
                    if (g.Case(i % 10, i / 10).etat == CaseVide) {
                        tir = g.Case(i % 10, i / 10);
                        break;
                    }
                TirHumain(tir);
                humainATire = true;
            }
        }
        ASSERT_FALSE(partieEnCours);
        EXPECT_TRUE(Finit(Etat(), Lancer)) << Etat();
        ASSERT_EQ(fenetre_.annoncesFin.size(), 1u);
        fenetre_.annoncesFin.clear();
        Joueur1().Reinitialise();
        Joueur2().Reinitialise();
    }
}

TEST_F(LigneEtat, LaFinDitQuiGagneEtPourquoi) {
    struct Cas {
        const char* nom;
        std::function<void(LigneEtat&)> joue;
        std::wstring texte;  // the box's text
        std::wstring message = L"";  // of the check that ended it, first in the box
    };
    // Shooting the same square every time, the human can hit at most one ship square, so the
    // computer gets to finish first.
    const auto tirInutile = [] { return Joueur2().adversaire.grille.Case(0, 0); };
    const Cas cas[] = {
        {"the human finds the whole fleet", [](LigneEtat& t) { t.Joue(SurLaFlotte, Vraie); },
         L"Machine2 gagne : toute la flottille de Machine1 est coulée"},
        {"the computer finds the whole fleet", [&](LigneEtat& t) { t.Joue(tirInutile, Vraie); },
         L"Machine1 gagne : toute la flottille de Machine2 est coulée. Les bateaux de Machine1 que "
         L"vous n'avez pas "
         L"trouvés sont hachurés sur la grille de droite"},
        {"a lie is caught",
         [&](LigneEtat& t) {
             // Claims a sinking for every shot, whatever the fleet holds, until the check finds
             // that no such ship can exist.
             t.Joue(tirInutile, [] { return std::make_pair(int(Coule), int(CaseTouchee)); });
         },
         L"Machine1 gagne, mensonge découvert : Tricheur! Ce bateau n'existe pas. Les bateaux de "
         L"Machine1 que vous n'avez "
         L"pas trouvés sont hachurés sur la grille de droite",
         L"Tricheur! Ce bateau n'existe pas"},
        {"the human gives up", [](LigneEtat&) { Arrete(); },
         L"Machine1 gagne : Machine2 a abandonné la partie. Les bateaux de Machine1 que vous "
         L"n'avez pas trouvés sont "
         L"hachurés sur la grille de droite"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        // Seeded again for each case, so a case plays the same game whatever ran before it.
        FixeGraine(17);
        Joueur1().Reinitialise();
        Joueur2().Reinitialise();
        Construit();
        Lance();
        ASSERT_TRUE(partieEnCours);
        // Cleared after the launch, so that the single announcement expected below can only come
        // from the end of this game.
        fenetre_.annoncesFin.clear();
        fenetre_.messages.clear();
        k.joue(*this);
        ASSERT_FALSE(partieEnCours);
        ASSERT_EQ(fenetre_.annoncesFin.size(), 1u);
        const std::wstring& texte = k.texte;
        // Last, what the game taught the computer: the class it read in the
        // human's fleet, expected more after a win, less after a loss.
        const std::wstring lecon = LeconPartie(k.texte.rfind(L"Machine2 gagne", 0) == 0);
        // The lesson's argument is true when the human won: rfind from position 0 can match only
        // at the start, so it tests whether the expected text opens with Machine2.
        EXPECT_TRUE(Commence(lecon, L"L'ordinateur a lu votre flotte : une flotte ")) << lecon;
        EXPECT_TRUE(Finit(lecon, k.texte.rfind(L"Machine2 gagne", 0) == 0 ? L"il s'y attendra davantage."
                                                                       : L"il s'y attendra moins."))
            << lecon;
        const std::wstring& boite = fenetre_.annoncesFin[0].texte;
        if (k.message.empty()) {
            EXPECT_EQ(boite, texte + L"\n\n" + lecon);
        } else {
            // The check's message, the end, then the answer refused and where it is marked.
            EXPECT_EQ(boite.rfind(k.message + L"\n\n" + texte + L".\nRéponse contredite : « coulé » en ", 0), 0u)
                << boite;
            // The square's name between the two checked parts depends on where the computer shot,
            // so only the start and the end of the box are compared.
            EXPECT_TRUE(Finit(boite, L", encadrée en jaune sur « Votre grille »\n\n" + lecon)) << boite;
        }
        EXPECT_EQ(fenetre_.annoncesFin[0].titre, L"Fin de partie");
        // The status line leaves out where the unfound ships are: the grid shows them.
        const size_t point = texte.find(L". Les bateaux");
        // When the human wins, the sentence about unfound ships is absent, find gives npos and
        // substr keeps the whole text.
        EXPECT_EQ(Etat(), texte.substr(0, point) + L" \u2014 " + lecon + Lancer);
        // No box of a single machine game here, and the log keeps its two lines.
        for (const auto& m : fenetre_.messages) EXPECT_NE(m.titre, L"Fin de partie");
        // The view must be handed the computer's own grid object, whoever won.
        EXPECT_EQ(vue_.montree, &Joueur1().luiMeme.grille);
    }
    // Until the next launch.
    Lance();
    EXPECT_EQ(vue_.montree, nullptr);
}

TEST_F(LigneEtat, ContreLExpertLaLigneEtLaBoiteDeFinLeDisent) {
    // The saved state of the base class does not cover this flag, so the test restores it by hand.
    // The checks in between are all EXPECT, since a failed ASSERT would return before the last
    // line and leave the flag changed for later tests.
    const bool avant = AdversaireExpert();
    for (bool expert : {false, true}) {
        SCOPED_TRACE(expert);
        AdversaireExpert() = expert;
        const std::wstring niveau = L" \u2014 contre l'adversaire expert";
        EtatAVousDeJouer();
        // Comparing with `expert` checks both ways: the mention must be there against the expert
        // and absent otherwise.
        EXPECT_EQ(Finit(Etat(), niveau), expert) << Etat();
        TCase c;
        c.colonne = 2;
        c.ligne = 3;
        EtatTirMachine(c);
        EXPECT_EQ(Finit(Etat(), niveau), expert) << Etat();
        const std::wstring fin = L"Partie jouée contre l'adversaire expert.";
        EXPECT_EQ(Finit(TexteBoiteFin(Joueur1(), L""), fin), expert);
        EXPECT_EQ(Finit(TexteBoiteFin(Joueur2(), L"Tricheur!"), fin), expert);
    }
    AdversaireExpert() = avant;
}

TEST_F(LigneEtat, UnePartieMachineDitQuiJoueEtQuiGagneSansBoiteDeFin) {
    modeHumain = false;
    modeSerie = false;
    Lance();
    // With no human and no series, Lance plays the whole game before it returns.
    ASSERT_FALSE(partieEnCours);
    // Guards the index below, which would wrap with fewer than two lines. The line before last
    // announces the game, the last one its result.
    ASSERT_GE(fenetre_.etats.size(), 2u);
    EXPECT_EQ(fenetre_.etats[fenetre_.etats.size() - 2],
              L"Partie en cours : Machine1 contre Machine2 \u2014 elle apprend aux fiches de Machine1 et de Machine2");
    EXPECT_TRUE(Finit(Etat(), L"est coulée" + Lancer)) << Etat();
    EXPECT_TRUE(fenetre_.annoncesFin.empty());
    TDictionnaire::LangueCourante() = TLangue::Anglais;
    EXPECT_TRUE(Finit(TexteLigneEtat(),
                      L"is sunk \u2014 Cog button (or Tools > Start game) to start the game"))
        << TexteLigneEtat();
}

}  // namespace essais_ligne_etat
