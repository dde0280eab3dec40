// The start and the end every game shares: the log, the flags, the learning
// of the four fleets and the records copied back into the list.
#include <gtest/gtest.h>

#include <cstring>

#include "PartieEtat.h"
#include "game/Partie.h"
#include "model/VueGrille.h"

namespace essais_partie_debut_fin {

// Drives NouvellePartie, FinDePartie and SauvePersonnalites on the two global sides and checks
// what they leave in the recording window, the flags, the targeting memory and the personality
// records. The learning tests lay one-square ships with Vedette, end a game, then read the win
// counts and the preference of the class each ship falls in. TPartieTest resets sides, list and
// language before each test, so counts start from zero. VueTemoin keeps the last active and
// visible values a grid sends it.
class VueTemoin : public TVueGrille {
public:
    void ReprendCote() override {}
    void FixeActif(bool a) override { actif = a; }
    void FixeVisible(bool v) override { visible = v; }
    void Rafraichit() override {}
    bool actif = true;
    bool visible = true;
};

class PartieDebutFin : public TPartieTest {
protected:
    // A one-square ship: in a corner its class is (0, 4), in the middle (0, 0).
    static void Vedette(TFlottille& f, int c, int l, int32_t etat) {
        TBateau b(&f.grille);
        // The state is chosen by the caller because a ship in an opponent's picture is laid
        // already hit, as CaseTouchee, while an own ship is CaseBateau.
        b.AjouteAvecEtat(&f.grille.Case(c, l), etat);
        f.bateaux.push_back(b);
    }
};

TEST_F(PartieDebutFin, NouvellePartieEfface_VerrouilleEtPlaceLaMachine) {
    fenetre_.AjouteJournal(L"ancienne partie\n");
    NouvellePartie();
    EXPECT_EQ(fenetre_.effacements, 1);
    EXPECT_FALSE(fenetre_.choixRegles);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: the old text must be gone, while more lines may follow.
    EXPECT_EQ(fenetre_.journal.rfind(L"Nouvelle partie\n\nMachine1 flottille en construction\n", 0), 0u);
    EXPECT_TRUE(FlotteComplete(Joueur1().luiMeme.bateaux));
    EXPECT_TRUE(Joueur2().luiMeme.bateaux.empty()) << "the second fleet is laid by its own caller";

    // Reproducible under a fixed seed: the same fleet again.
    std::vector<std::pair<int, int>> premiere, seconde;
    for (auto* liste : {&premiere, &seconde}) {
        // The generator is reseeded before each game, otherwise the second fleet would continue
        // the first one's sequence. Squares are compared in the order they were laid, not just as
        // a set.
        FixeGraine(99);
        NouvellePartie();
        for (const TBateau& b : Joueur1().luiMeme.bateaux)
            for (const TCase* c : b.cases) liste->push_back({c->colonne, c->ligne});
    }
    EXPECT_EQ(premiere, seconde);
}

TEST_F(PartieDebutFin, LeJournalFinitParLeGagnantPuisSaVictoire) {
    for (int langue : {0, 1}) {
        TDictionnaire::LangueCourante() = static_cast<TLangue>(langue);
        // FinDePartie clears both flags, so they are raised again on each pass; otherwise the
        // second language would prove nothing about them.
        partieEnCours = partiePreparee = true;
        FinDePartie(Joueur2());
        const auto lignes = fenetre_.Lignes();
        // Stops the test here if the log is too short, since size() - 2 on an unsigned size would
        // wrap round to a huge index.
        ASSERT_GE(lignes.size(), 2u);
        EXPECT_EQ(lignes[lignes.size() - 2], L"Machine2");
        EXPECT_EQ(lignes.back(), langue ? L"Machine2 wins" : L"Machine2 gagne");
        EXPECT_FALSE(partieEnCours);
        EXPECT_FALSE(partiePreparee);
    }
}

TEST_F(PartieDebutFin, PlusRienNAccepteDeSaisieNiNeGardeDeCiblage) {
    // Both values of the view start true, so a false actif below can only come from a
    // FixeActif(false) sent through the grid.
    VueTemoin vue;
    Joueur2().adversaire.grille.vue = &vue;
    fenetre_.boutonsReponse = true;
    // Both sides get targeting memory, because the winner's must be forgotten as well as the
    // loser's.
    for (TJoueur* j : {&Joueur1(), &Joueur2()}) {
        j->candidats.push_back(&j->adversaire.grille.Case(1, 1));
        j->coules.push_back(TBateau(&j->adversaire.grille));
        j->enChasse = true;
    }
    FinDePartie(Joueur1());
    EXPECT_FALSE(fenetre_.boutonsReponse);
    EXPECT_FALSE(vue.actif);
    for (TJoueur* j : {&Joueur1(), &Joueur2()}) {
        EXPECT_TRUE(j->candidats.empty());
        EXPECT_TRUE(j->coules.empty());
        EXPECT_FALSE(j->enChasse);
    }
    // The record sheet must be redrawn exactly once, whereas labels and grids may be refreshed
    // more often.
    EXPECT_EQ(fenetre_.redessinsFiche, 1);
    EXPECT_GE(fenetre_.majLibelles, 1);
    EXPECT_GE(fenetre_.redessins, 1);
}

// The first two fields are copied into modeHumain and modeSerie; the last tells whether a message
// box is expected.
struct CasBoite {
    bool humain, serie, boite;
};

// PartieDebutFin already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class PartieBoiteDeFin : public PartieDebutFin, public ::testing::WithParamInterface<CasBoite> {};

TEST_P(PartieBoiteDeFin, SeulUneMachineContreMachineUniqueSAnnonceEnBoite) {
    modeHumain = GetParam().humain;
    modeSerie = GetParam().serie;
    TDictionnaire::LangueCourante() = TLangue::Anglais;
    FinDePartie(Joueur1());
    if (!GetParam().boite) {
        EXPECT_TRUE(fenetre_.messages.empty());
        return;
    }
    ASSERT_EQ(fenetre_.messages.size(), 1u);
    EXPECT_EQ(fenetre_.messages[0].texte, L"Machine1 wins");
    EXPECT_EQ(fenetre_.messages[0].titre, L"Game over");
}

// Covers the four combinations of the two flags; the box is expected only when both are false.
INSTANTIATE_TEST_SUITE_P(Modes, PartieBoiteDeFin,
                         ::testing::Values(CasBoite{true, false, false}, CasBoite{false, true, false},
                                           CasBoite{false, false, true}, CasBoite{true, true, false}));

TEST_F(PartieDebutFin, ChaqueFlotteApprendSiSonPossesseurAGagne) {
    // Classes: corner ship (0, 4), middle ship (0, 0).
    Vedette(Joueur1().luiMeme, 0, 0, CaseBateau);
    // This picture stands for Joueur2, the winner, so its class (0, 0) must rise to 1 and its win
    // count to 1, although it belongs to the losing side.
    Vedette(Joueur1().adversaire, 5, 5, CaseTouchee);
    Vedette(Joueur2().luiMeme, 9, 9, CaseBateau);
    // Joueur2 found nothing: its picture is left out.
    FinDePartie(Joueur2());

    const TPersonnalite& j1 = Joueur1().luiMeme.personnalite;
    EXPECT_EQ(j1.nbParties, 1);
    EXPECT_EQ(j1.nbGagnees, 0);
    // Joueur1 lost with a ship in the corner, so class (0, 4) goes from 0 to -1. Joueur2 won with
    // a ship in the opposite corner, which is the same class, and gets +1.
    EXPECT_EQ(j1.preference[0][4], -1.0f);
    const TPersonnalite& vue1 = Joueur1().adversaire.personnalite;  // models the winner
    EXPECT_EQ(vue1.nbParties, 1);
    EXPECT_EQ(vue1.nbGagnees, 1);
    EXPECT_EQ(vue1.preference[0][0], 1.0f);
    const TPersonnalite& j2 = Joueur2().luiMeme.personnalite;
    EXPECT_EQ(j2.nbGagnees, 1);
    EXPECT_EQ(j2.preference[0][4], 1.0f);
    EXPECT_EQ(Joueur2().adversaire.personnalite.nbParties, 0);

    // The own records go back into the list, the pictures' never.
    TListePersonnalites& liste = TListePersonnalites::Instance();
    // A byte comparison covers the whole record at once, so the list entry must be an exact copy
    // of the side's own record.
    EXPECT_EQ(std::memcmp(&liste.Element(0), &j1, sizeof j1), 0);
    EXPECT_EQ(std::memcmp(&liste.Element(1), &j2, sizeof j2), 0);
}

TEST_F(PartieDebutFin, ChaqueModeleDeLAdversaireApprendCommeLeRecordQuIlModele) {
    // Each side's model of its opponent learns the game as that opponent's
    // own record does: the same count of wins, the same sign in its class.
    for (bool joueur1Gagne : {true, false}) {
        SCOPED_TRACE(joueur1Gagne ? "Joueur1 wins" : "Joueur2 wins");
        for (TJoueur* j : {&Joueur1(), &Joueur2()}) {
            // Reinitialise keeps the personalities, so new ones are assigned by hand. Without
            // that, the second pass would count two games instead of one.
            j->Reinitialise();
            j->luiMeme.personnalite = TPersonnalite(j->nom);
            j->adversaire.personnalite = TPersonnalite(j->adversaire.nom);
        }
        // Every fleet shows a ship: each picture holds the other side's, hit.
        Vedette(Joueur1().luiMeme, 0, 0, CaseBateau);
        Vedette(Joueur2().adversaire, 0, 0, CaseTouchee);
        Vedette(Joueur2().luiMeme, 5, 5, CaseBateau);
        Vedette(Joueur1().adversaire, 5, 5, CaseTouchee);
        FinDePartie(joueur1Gagne ? Joueur1() : Joueur2());

        const struct {
            const char* modele;
            const TPersonnalite& vue;
            const TPersonnalite& record;
            // The preference class of the ship being compared: (0, 4) for Joueur1's corner ship,
            // (0, 0) for Joueur2's ship in the middle.
            int c, m;
        } paires[] = {
            {"Machine2's model of Joueur1", Joueur2().adversaire.personnalite, Joueur1().luiMeme.personnalite, 0, 4},
            {"Machine1's model of Joueur2", Joueur1().adversaire.personnalite, Joueur2().luiMeme.personnalite, 0, 0},
        };
        for (const auto& p : paires) {
            SCOPED_TRACE(p.modele);
            EXPECT_EQ(p.vue.nbParties, 1);
            EXPECT_EQ(p.vue.nbGagnees, p.record.nbGagnees);
            EXPECT_EQ(p.vue.preference[p.c][p.m], p.record.preference[p.c][p.m]);
            // Two records that had learned nothing would also be equal, so the shared value must
            // differ from zero.
            EXPECT_NE(p.vue.preference[p.c][p.m], 0.0f);
        }
        EXPECT_EQ(Joueur1().luiMeme.personnalite.nbGagnees, joueur1Gagne ? 1 : 0);
    }
}

// With the same name on both sides, the win goes to Joueur1 even though Joueur2 is the one passed
// in.
TEST_F(PartieDebutFin, DeuxCampsDuMemeNomGagnentToujoursPourLePremier) {
    Joueur2().nom = L"Machine1";
    // Both fleets need a ship, because a fleet without one is left out of the learning.
    Vedette(Joueur1().luiMeme, 0, 0, CaseBateau);
    Vedette(Joueur2().luiMeme, 9, 9, CaseBateau);
    FinDePartie(Joueur2());
    EXPECT_EQ(Joueur1().luiMeme.personnalite.nbGagnees, 1);
    EXPECT_EQ(Joueur2().luiMeme.personnalite.nbGagnees, 0);
}

TEST_F(PartieDebutFin, SauvePersonnalitesMetAJourLaPremiereEntreeDeChaqueNom) {
    TListePersonnalites& liste = TListePersonnalites::Instance();
    // The list now holds three entries, with Machine2 at positions 1 and 2. Only position 1 may
    // change, so the count at position 2 must stay 0.
    liste.Ajoute(TPersonnalite(L"Machine2"));  // a second entry of that name
    Joueur1().luiMeme.personnalite.nbParties = 4;
    Joueur2().luiMeme.personnalite.nbParties = 7;
    // The record of the second side bears another name: the entry takes it.
    Joueur2().luiMeme.personnalite.FixeNom(L"Autre");
    // This record is renamed too, yet entry 0 is expected to keep the name Machine1, under which
    // the second save finds it again.
    Joueur1().luiMeme.personnalite.FixeNom(L"Encore");
    EXPECT_TRUE(SauvePersonnalites());
    EXPECT_EQ(liste.Element(0).nbParties, 4);
    EXPECT_EQ(liste.Element(0).Nom(), L"Machine1");
    EXPECT_EQ(liste.Element(1).nbParties, 7);
    EXPECT_EQ(liste.Element(1).Nom(), L"Autre");
    EXPECT_EQ(liste.Element(2).nbParties, 0);

    // A side not in the list is skipped and never added.
    Joueur2().nom = L"Inconnu";
    // One missing side makes the call return false, but the other is still written: entry 0 goes
    // from 4 games to 5.
    Joueur1().luiMeme.personnalite.nbParties = 5;
    EXPECT_FALSE(SauvePersonnalites());
    EXPECT_EQ(liste.Taille(), 3);
    EXPECT_EQ(liste.Element(0).nbParties, 5);
}

}  // namespace essais_partie_debut_fin
