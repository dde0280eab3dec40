// Close, "Quitter", Esc and "Arrête" act by the kind of game actually
// running, whatever the mode commands did to the flags meanwhile; and every
// game still ends through FinDePartie exactly once.
#include <gtest/gtest.h>

#include <cstring>

#include "PartieEtat.h"
#include "game/Partie.h"

namespace essais_partie_fermeture {

class PartieFermeture : public TPartieTest {
protected:
    int Victoires() const { return fenetre_.Occurrences(L" " + Traduit(L"gagne") + L"\n"); }
    std::wstring Interrompue() const { return Traduit(L"Partie interrompue") + L"\n"; }
    std::wstring InterrompueParLeHumain() const {
        return Traduit(L"Partie interrompue") + Traduit(L" par ") + Joueur2().nom + L"\n";
    }

    // Machine against human: a first launch opens the construction, the
    // human's fleet is built, and a second launch starts the game.
    void LancePartieHumaine() {
        ModeHumain();
        Lance();
        ASSERT_TRUE(partiePreparee);
        Joueur2().FlottilleAleatoire();
        Lance();
    }

    static std::vector<char> Records() {
        std::vector<char> octets;
        auto ajoute = [&](const TPersonnalite& p) {
            const char* o = reinterpret_cast<const char*>(&p);
            octets.insert(octets.end(), o, o + sizeof p);
        };
        TListePersonnalites& liste = TListePersonnalites::Instance();
        for (int i = 0; i < liste.Taille(); ++i) ajoute(liste.Element(i));
        for (TJoueur* j : {&Joueur1(), &Joueur2()}) {
            ajoute(j->luiMeme.personnalite);
            ajoute(j->adversaire.personnalite);
        }
        return octets;
    }
};

TEST_F(PartieFermeture, EntreDeuxPartiesHumainesSansFlotteEnChantier) {
    // The last game was learned when it ended: stopping now announces the
    // winner all the same and learns nothing again.
    LancePartieHumaine();
    Arrete();
    ASSERT_EQ(Victoires(), 1);
    const auto records = Records();
    fenetre_.historique.clear();
    Arrete();
    EXPECT_EQ(fenetre_.historique, InterrompueParLeHumain() + L"Machine1\nMachine1 gagne\n");
    EXPECT_EQ(Records(), records);
    EXPECT_EQ(DemandeFermeture(), SuiteFermeture::Fermer);
}

TEST_F(PartieFermeture, PendantLaConstructionLeHumainAbandonne) {
    ModeHumain();
    Lance();  // the fleet is to be built
    ASSERT_TRUE(partiePreparee);
    ASSERT_FALSE(partieEnCours);
    Arrete();
    EXPECT_EQ(Victoires(), 1);
    EXPECT_EQ(fenetre_.Lignes().back(), L"Machine1 gagne");
    EXPECT_FALSE(partiePreparee);
    EXPECT_EQ(DemandeFermeture(), SuiteFermeture::Fermer);
}

TEST_F(PartieFermeture, EntreDeuxPartiesMachineOnNeFaitQueLeNoter) {
    ModeSerie();
    EXPECT_EQ(DemandeFermeture(), SuiteFermeture::Fermer);
    Arrete();
    EXPECT_TRUE(interruption);
    EXPECT_EQ(fenetre_.historique, Interrompue());
    // The next launch clears it.
    ChoisitRegles(5, TForme::Droite);
    ModeMachine();
    Lance();
    EXPECT_EQ(Victoires(), 1);
}

// A human game is running; the mode commands may have been used since.
struct CasPartieHumaine {
    void (*mode)();
    const char* nom;
};

class PartieHumaineEnCours : public PartieFermeture, public ::testing::WithParamInterface<CasPartieHumaine> {};

TEST_P(PartieHumaineEnCours, ArreteFaitAbandonnerLeHumain) {
    LancePartieHumaine();
    ASSERT_TRUE(partieEnCours);
    GetParam().mode();
    fenetre_.historique.clear();
    Arrete();
    EXPECT_EQ(fenetre_.historique.rfind(InterrompueParLeHumain(), 0), 0u);
    EXPECT_EQ(Victoires(), 1);
    EXPECT_EQ(fenetre_.Lignes().back(), L"Machine1 gagne");
    EXPECT_FALSE(partieEnCours);
    EXPECT_FALSE(interruption);
}

TEST_P(PartieHumaineEnCours, FermerFermeAussitot) {
    LancePartieHumaine();
    GetParam().mode();
    EXPECT_EQ(DemandeFermeture(), SuiteFermeture::Fermer);
    EXPECT_FALSE(interruption);
    EXPECT_FALSE(PrendFermetureDemandee());
}

INSTANTIATE_TEST_SUITE_P(Modes, PartieHumaineEnCours,
                         ::testing::Values(CasPartieHumaine{ModeHumain, "Humain"},
                                           CasPartieHumaine{ModeSerie, "Serie"},
                                           CasPartieHumaine{ModeMachine, "Machine"}),
                         [](const auto& essai) { return std::string(essai.param.nom); });

// The computer lays out its fleet for a human game and yields meanwhile.
TEST_F(PartieFermeture, ArretePendantLePlacementFinitLaPartieUneFois) {
    int arrets = 0;
    fenetre_.pendantCession = [&] {
        if (arrets++ == 0) {
            ModeMachine();  // flags changed in the middle: what runs decides
            Arrete();
            EXPECT_TRUE(partieEnCours) << "the placement goes on";
            EXPECT_FALSE(interruption);
        }
    };
    LancePartieHumaine();
    EXPECT_EQ(Victoires(), 1);
    EXPECT_EQ(fenetre_.Lignes().back(), L"Machine1 gagne");
    EXPECT_NE(fenetre_.historique.find(InterrompueParLeHumain()), std::wstring::npos);
    EXPECT_FALSE(partieEnCours);
    EXPECT_FALSE(fenetre_.boutonsReponse) << "the computer never shot";
    EXPECT_EQ(fenetre_.Occurrences(L"réfléchit"), 0);
}

TEST_F(PartieFermeture, FermerPendantLePlacementFermeApresLeLancement) {
    SuiteFermeture suite = SuiteFermeture::Fermer;
    bool premiere = true;
    fenetre_.pendantCession = [&] {
        if (premiere) suite = DemandeFermeture();
        premiere = false;
    };
    LancePartieHumaine();
    EXPECT_EQ(suite, SuiteFermeture::FermerApres);
    EXPECT_EQ(Victoires(), 1) << "the game ends before the window closes";
    EXPECT_FALSE(partieEnCours);
    EXPECT_FALSE(LancementEnCours());
    EXPECT_TRUE(PrendFermetureDemandee());
    EXPECT_FALSE(PrendFermetureDemandee()) << "once";
}

// A machine run is on the stack; the mode commands may have been used since.
struct CasBoucle {
    void (*modeLance)();
    void (*modePendant)();
    const char* nom;
};

class PartieBoucleMachine : public PartieFermeture, public ::testing::WithParamInterface<CasBoucle> {};

TEST_P(PartieBoucleMachine, ArreteNeFaitQueLInterrompre) {
    ChoisitRegles(5, TForme::Droite);
    GetParam().modeLance();
    int victoiresPendant = -1;
    fenetre_.pendantCession = [&] {
        if (victoiresPendant >= 0 || !partieEnCours || fenetre_.journal.find(L"répond:") == std::wstring::npos)
            return;
        GetParam().modePendant();
        Arrete();
        victoiresPendant = Victoires();
        EXPECT_TRUE(interruption);
        EXPECT_TRUE(partieEnCours) << "the game ends at its next turn, not here";
    };
    Lance();
    EXPECT_EQ(victoiresPendant, 0);
    EXPECT_EQ(Victoires(), 1) << "one game, ended once";
    EXPECT_NE(fenetre_.journal.find(Interrompue()), std::wstring::npos);
    EXPECT_EQ(fenetre_.journal.find(L" par "), std::wstring::npos);
    EXPECT_FALSE(partieEnCours);
}

TEST_P(PartieBoucleMachine, LesFermeturesPendantLaPartieNeFontQueLInterrompre) {
    ChoisitRegles(5, TForme::Droite);
    GetParam().modeLance();
    std::vector<SuiteFermeture> suites;
    fenetre_.pendantCession = [&] {
        if (!suites.empty() || !partieEnCours || fenetre_.journal.find(L"répond:") == std::wstring::npos) return;
        GetParam().modePendant();
        // The close box clicked twice before the run could stop, then Esc
        // and a third click: the window stays while the run lasts.
        suites.push_back(DemandeFermeture());
        suites.push_back(DemandeFermeture());
        Arrete();
        suites.push_back(DemandeFermeture());
        EXPECT_TRUE(MachineEnJeu());
    };
    Lance();
    ASSERT_EQ(suites.size(), 3u);
    for (const SuiteFermeture suite : suites) EXPECT_EQ(suite, SuiteFermeture::Rester);
    EXPECT_FALSE(PrendFermetureDemandee()) << "nothing waits for the run to end";
    EXPECT_EQ(Victoires(), 1);
    EXPECT_FALSE(LancementEnCours());
    EXPECT_FALSE(MachineEnJeu());
    EXPECT_FALSE(partieEnCours);
    // Play has stopped: the next request closes.
    EXPECT_EQ(DemandeFermeture(), SuiteFermeture::Fermer);
}

INSTANTIATE_TEST_SUITE_P(Modes, PartieBoucleMachine,
                         ::testing::Values(CasBoucle{ModeSerie, ModeSerie, "Serie"},
                                           CasBoucle{ModeMachine, ModeMachine, "Machine"},
                                           CasBoucle{ModeSerie, ModeHumain, "SerieDevenueHumaine"},
                                           CasBoucle{ModeMachine, ModeHumain, "MachineDevenueHumaine"}),
                         [](const auto& essai) { return std::string(essai.param.nom); });

}  // namespace essais_partie_fermeture
