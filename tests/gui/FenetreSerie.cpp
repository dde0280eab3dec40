// Esc and the close box while a series of machine games runs: the shell only
// passes them on through the yields of the running play.
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/MainFrame.h"
#include "commands/Identifiants.h"
#include "game/EtatPartie.h"
#include "game/Joueur.h"
#include "model/Hasard.h"
#include "tests/gui/Environnement.h"

namespace essais_fenetre_serie {

void PosteCommande(int identifiant) {
    wxCommandEvent evenement(wxEVT_MENU, identifiant);
    wxPostEvent(&Principale(), evenement);
}

void PosteEchap() {
    wxKeyEvent evenement(wxEVT_KEY_DOWN);
    evenement.m_keyCode = WXK_ESCAPE;
    evenement.SetEventObject(Principale().m_journal);
    wxPostEvent(Principale().m_journal, evenement);
}

int PartiesApprises() { return Joueur2().luiMeme.personnalite.nbParties; }

class Serie : public FenetreTest {
protected:
    void SetUp() override {
        FenetreTest::SetUp();
        FixeGraine(20251215);
        Commande(ID_MODE_SERIE);
    }
};

TEST_F(Serie, EchapArreteLaSerieApresLaPartieEnCours) {
    MainFrame& f = Principale();
    const int avant = PartiesApprises();
    // Handled at the series' first yield.
    PosteEchap();
    Commande(ID_LANCE);
    EXPECT_EQ(PartiesApprises() - avant, 1);
    EXPECT_FALSE(partieEnCours);
    EXPECT_FALSE(f.m_texteEchap->IsEnabled());
    EXPECT_EQ(FenetrePrincipale(), &f);
    // The next launch clears the request.
    EXPECT_TRUE(interruption);
}

TEST_F(Serie, PremiereFermetureArreteSeulementLaSerie) {
    MainFrame& f = Principale();
    const int avant = PartiesApprises();
    PosteCommande(ID_QUITTER);
    Commande(ID_LANCE);
    EXPECT_EQ(PartiesApprises() - avant, 1);
    EXPECT_FALSE(AttendsDestruction(300));
    EXPECT_EQ(FenetrePrincipale(), &f);
    // Nothing runs any more: closing now quits.
    Commande(ID_QUITTER);
    EXPECT_TRUE(AttendsDestruction());
}

TEST_F(Serie, SecondeFermeturePendantLaSerieNeFermePasNonPlus) {
    // However many requests come while the series runs, only the one made
    // after it has stopped quits.
    MainFrame& f = Principale();
    const int avant = PartiesApprises();
    PosteCommande(ID_QUITTER);
    PosteCommande(ID_QUITTER);
    Commande(ID_LANCE);
    EXPECT_EQ(PartiesApprises() - avant, 1);
    EXPECT_FALSE(AttendsDestruction(300));
    EXPECT_EQ(FenetrePrincipale(), &f);
    Commande(ID_QUITTER);
    EXPECT_TRUE(AttendsDestruction());
}

}  // namespace essais_fenetre_serie
