// Whole machine-against-machine games through the launch command: each game
// ends through FinDePartie exactly once, a series stops when asked, and a
// launch never nests.
#include <gtest/gtest.h>

#include "PartieEtat.h"
#include "game/Partie.h"
#include "model/VueGrille.h"

namespace essais_partie_machine {

class VueTemoin : public TVueGrille {
public:
    void ReprendCote() override {}
    void FixeActif(bool a) override { actif = a; }
    void FixeVisible(bool v) override { visible = v; }
    void Rafraichit() override {}
    bool actif = true;
    bool visible = false;
};

class PartieMachine : public TPartieTest {
protected:
    PartieMachine() { modeHumain = false; }

    int Victoires() const { return fenetre_.Occurrences(L" " + Traduit(L"gagne") + L"\n"); }
    int Parties() const { return fenetre_.Occurrences(Traduit(L"Nouvelle partie") + L"\n"); }
    const TPersonnalite& Entree(int i) { return TListePersonnalites::Instance().Element(i); }
};

TEST_F(PartieMachine, UnePartieSeuleFinitUneFoisEtSAnnonce) {
    ModeMachine();
    Lance();
    EXPECT_EQ(Parties(), 1);
    EXPECT_EQ(Victoires(), 1);
    ASSERT_EQ(fenetre_.messages.size(), 1u);
    EXPECT_EQ(fenetre_.messages[0].titre, L"Fin de partie");
    // The log ends with the winner's two lines, and the boxes of a machine
    // game show nothing else.
    const auto lignes = fenetre_.Lignes();
    EXPECT_EQ(lignes.back(), fenetre_.messages[0].texte);
    EXPECT_EQ(lignes.back(), lignes[lignes.size() - 2] + L" gagne");
    EXPECT_FALSE(partieEnCours);
    EXPECT_FALSE(partiePreparee);
    EXPECT_FALSE(fenetre_.texteEchap);
    // Both sides learned once and are empty again.
    EXPECT_EQ(Entree(0).nbParties, 1);
    EXPECT_EQ(Entree(1).nbParties, 1);
    EXPECT_EQ(Entree(0).nbGagnees + Entree(1).nbGagnees, 1);
    for (TJoueur* j : {&Joueur1(), &Joueur2()}) {
        EXPECT_TRUE(j->luiMeme.bateaux.empty());
        EXPECT_TRUE(j->adversaire.bateaux.empty());
    }
}

TEST_F(PartieMachine, LaMemeGraineRejoueLaMemePartie) {
    ModeMachine();
    std::wstring premiere;
    for (int i = 0; i < 2; ++i) {
        TListePersonnalites::Instance().Reinitialise();
        Camp(Joueur1(), L"Machine1", L"Machine2");
        Camp(Joueur2(), L"Machine2", L"Machine1");
        FixeGraine(31);
        fenetre_.historique.clear();
        Lance();
        if (i == 0) premiere = fenetre_.historique;
    }
    EXPECT_EQ(fenetre_.historique, premiere);
}

TEST_F(PartieMachine, UneSerieJoueCentPartiesSansBoite) {
    ChoisitRegles(5, TForme::Droite);
    ModeSerie();
    bool echapPendant = false;
    fenetre_.pendantCession = [&] { echapPendant = echapPendant || fenetre_.texteEchap; };
    Lance();
    EXPECT_EQ(Parties(), LongueurSerie);
    EXPECT_EQ(Victoires(), LongueurSerie);
    EXPECT_TRUE(fenetre_.messages.empty());
    EXPECT_TRUE(echapPendant) << "Esc is offered during a series";
    EXPECT_FALSE(fenetre_.texteEchap);
    // Each game learned once; later games already used what earlier ones taught.
    EXPECT_EQ(Entree(0).nbParties, LongueurSerie);
    EXPECT_EQ(Entree(1).nbParties, LongueurSerie);
    EXPECT_EQ(Entree(0).nbGagnees + Entree(1).nbGagnees, LongueurSerie);
    EXPECT_LE(Joueur1().adversaire.personnalite.nbParties, LongueurSerie);
    EXPECT_GT(Joueur1().adversaire.personnalite.nbParties, LongueurSerie / 2) << "the models pile up";
}

TEST_F(PartieMachine, UnEchapPendantLaTroisiemePartieArreteLaSerie) {
    ChoisitRegles(5, TForme::Droite);
    ModeSerie();
    TJoueur* dernierTireur = nullptr;
    fenetre_.pendantCession = [&] {
        // Between two shots of game 3 (tourJoueur1 already names the next
        // shooter); the log holds the current game only.
        if (Parties() == 3 && partieEnCours && fenetre_.journal.find(L"répond:") != std::wstring::npos &&
            !interruption) {
            Arrete();
            // One more shot is played, by the side whose turn it now is.
            dernierTireur = tourJoueur1 ? &Joueur1() : &Joueur2();
        }
    };
    Lance();
    ASSERT_NE(dernierTireur, nullptr);
    EXPECT_EQ(Parties(), 3);
    EXPECT_EQ(Victoires(), 3);
    // The game stops at its next turn, won by the side that shot last; the
    // series' closing line follows.
    const auto lignes = fenetre_.Lignes();
    ASSERT_GE(lignes.size(), 2u);
    EXPECT_EQ(lignes[lignes.size() - 2], dernierTireur->nom + L" gagne");
    EXPECT_EQ(lignes.back().rfind(L"Série interrompue", 0), 0u);
    EXPECT_NE(fenetre_.journal.find(L"Partie interrompue\n"), std::wstring::npos);
    EXPECT_EQ(Entree(0).nbParties, 3);
    EXPECT_FALSE(partieEnCours);
    // The next launch clears the flag and plays again.
    fenetre_.pendantCession = nullptr;
    ModeMachine();
    Lance();
    EXPECT_EQ(Parties(), 4);
}

TEST_F(PartieMachine, UneReponseImpossibleFinitAussiLaBoucle) {
    // During each yield before Joueur1 shoots, its hunt is made to look
    // exhausted: its next water answer is refused inside TraiteReponse.
    ModeMachine();
    fenetre_.pendantCession = [] {
        if (partieEnCours && tourJoueur1) {
            Joueur1().enChasse = true;
            Joueur1().candidats.clear();
        }
    };
    Lance();
    EXPECT_EQ(Victoires(), 1);
    // The end of the single game is announced, then the reason.
    ASSERT_EQ(fenetre_.messages.size(), 2u);
    EXPECT_EQ(fenetre_.messages[0].texte, L"Machine1 gagne");
    EXPECT_EQ(fenetre_.messages[1].texte, L"Tricheur! Il y AVAIT quelque chose ici!");
    EXPECT_EQ(fenetre_.messages[1].titre, L"Message");
    // Nothing was played after the end, and the game was learned once.
    EXPECT_EQ(fenetre_.Lignes().back(), L"Machine1 gagne");
    EXPECT_EQ(Entree(0).nbParties, 1);
    EXPECT_EQ(Entree(1).nbParties, 1);
}

TEST_F(PartieMachine, UnLancementPendantUneCessionNeFaitRien) {
    ModeMachine();
    int refus = 0;
    fenetre_.pendantCession = [&] {
        const int avant = Parties();
        Lance();
        refus += Parties() == avant;
    };
    Lance();
    EXPECT_GT(refus, 0);
    EXPECT_EQ(refus, fenetre_.cessions);
    EXPECT_EQ(Parties(), 1);
    EXPECT_EQ(Victoires(), 1);
}

TEST_F(PartieMachine, LeLancementDonneAChaqueCampLeNomDeSonAdversaire) {
    // The human's side was renamed since the last game: the computer must
    // model the player it faces now.
    TPersonnalite alice(L"Alice");
    alice.nbParties = 5;
    alice.preference[2][2] = 3;
    TListePersonnalites::Instance().Ajoute(alice);
    Joueur2().nom = L"Alice";
    int vu = -1;
    fenetre_.pendantCession = [&] {
        if (partieEnCours) vu = Joueur1().adversaire.personnalite.nbParties;
    };
    ModeMachine();
    Lance();
    EXPECT_EQ(Joueur1().adversaire.nom, L"Alice");
    EXPECT_EQ(Joueur2().adversaire.nom, L"Machine1");
    EXPECT_EQ(vu, 5);
    EXPECT_EQ(TListePersonnalites::Instance().Element(2).nbParties, 6);
}

TEST_F(PartieMachine, LesVuesSuiventLeMode) {
    VueTemoin flotte1, construction;
    Joueur1().luiMeme.grille.vue = &flotte1;
    Joueur2().luiMeme.grille.vue = &construction;
    ModeMachine();
    Lance();
    EXPECT_TRUE(flotte1.visible) << "machine play shows both fleets";
    EXPECT_FALSE(construction.actif) << "no construction click during machine play";

    // A human launch with no fleet opens the construction; the computer's
    // fleet is hidden.
    ModeHumain();
    Lance();
    EXPECT_FALSE(flotte1.visible);
    EXPECT_TRUE(construction.actif);
    EXPECT_FALSE(partieEnCours);
    EXPECT_TRUE(partiePreparee);
}

}  // namespace essais_partie_machine
