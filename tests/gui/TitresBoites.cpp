// The message boxes of the game's checks and of the fleet's construction are
// titled "Message", in every language, as the catalogue has it.
#include "app/MainFrame.h"
#include "commands/Identifiants.h"
#include "game/EtatPartie.h"
#include "game/Joueur.h"
#include "game/PersonnalitesEnJeu.h"
#include "i18n/Dictionnaire.h"
#include "tests/gui/ClicsPartie.h"
#include "tests/gui/Environnement.h"

namespace essais_titres_boites {

TEST_F(FenetreTest, UneConstructionRefuseeLeDitDansUneBoiteTitreeMessage) {
    // A fifth one-square ship where the fleet has four.
    const Clics cinqPetits = {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}};
    for (const int langue : {ID_FRANCAIS, ID_ENGLISH, ID_ESPAGNOL}) {
        SCOPED_TRACE(langue);
        MainFrame& f = Principale();
        FenetreTest::SetUp();
        Commande(langue);
        Joueur2().Reinitialise();
        Commande(ID_LANCE);  // the building starts
        MessagesEtTitresVus();
        for (const auto& [c, l] : cinqPetits) ASSERT_TRUE(Clique(f.m_vueVotreGrille, c, l));
        const auto boites = MessagesEtTitresVus();
        ASSERT_EQ(boites.size(), 1u);
        EXPECT_EQ(boites[0].second, wxString(Traduit(L"Message")));
        EXPECT_EQ(boites[0].second, "Message");
        EXPECT_EQ(Joueur2().luiMeme.bateaux.size(), 4u) << "the fifth is refused";
        Commande(ID_ARRETE);
        MessagesVus();
    }
    Commande(ID_FRANCAIS);
    // The games given up taught nothing this suite's other tests should see.
    MarquePersonnalitesEnregistrees();
    ASSERT_TRUE(Repeint());
}

}  // namespace essais_titres_boites
