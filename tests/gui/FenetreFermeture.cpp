// Closing the main window: at once, except while machine play runs, where
// the first request only stops the play and a later one closes once the
// launch has returned.
#include <wx/textctrl.h>

#include "app/MainFrame.h"
#include "commands/Identifiants.h"
#include "game/EtatPartie.h"
#include "game/Partie.h"
#include "tests/gui/Environnement.h"

namespace {
struct CasFermeture {
    const char* quand;
    bool boucle;         // a machine-against-machine run is on the stack
    int lancements;      // launch handlers on the stack
    bool interrompue;    // the play was already asked to stop
    bool humain;
    bool enCours;
    bool detruite;       // the window goes at once
    bool interrompt;     // the play is asked to stop
    bool apres;          // closes once the launch returns
};

const CasFermeture casFermeture[] = {
    {"rien ne tourne", false, 0, false, true, false, true, false, false},
    {"partie contre l'homme", false, 0, false, true, true, true, false, false},
    {"entre deux parties machine", false, 0, false, false, false, true, false, false},
    {"premiere demande en pleine serie", true, 1, false, false, true, false, true, false},
    {"seconde demande en pleine serie", true, 1, true, false, true, false, true, true},
    // The computer lays out its fleet inside a launch that yields.
    {"placement de la machine", false, 1, false, true, true, false, false, true},
};
}  // namespace

TEST_F(FenetreTest, QuitterEtCaseDeFermetureSuiventLaMemeRegle) {
    for (const bool parMenu : {true, false}) {
        for (const CasFermeture& c : casFermeture) {
            SCOPED_TRACE(testing::Message() << c.quand << (parMenu ? " (menu)" : " (case)"));
            MainFrame& f = Principale();
            boucleMachine = c.boucle;
            lancementsEnCours = c.lancements;
            interruption = c.interrompue;
            modeHumain = c.humain;
            partieEnCours = c.enCours;
            fermetureDemandee = false;
            if (parMenu)
                Commande(ID_QUITTER);
            else
                EXPECT_EQ(f.Close(), c.detruite);
            EXPECT_EQ(AttendsDestruction(c.detruite ? 3000 : 200), c.detruite);
            EXPECT_EQ(interruption, c.interrompue || c.interrompt);
            EXPECT_EQ(fermetureDemandee, c.apres);
            boucleMachine = false;
            lancementsEnCours = 0;
            partieEnCours = false;
            if (!c.apres) continue;

            // The launch returns: its handler carries the close out.
            partieEnCours = true;  // so this launch is refused and returns at once
            Commande(ID_LANCE);
            EXPECT_TRUE(AttendsDestruction());
            EXPECT_FALSE(fermetureDemandee);
            partieEnCours = false;
        }
    }
}

TEST_F(FenetreTest, UnLancementRefuseNeFermePasSousLeLancementEnCours) {
    MainFrame& f = Principale();
    fermetureDemandee = true;
    lancementsEnCours = 1;  // the outer launch still uses the window
    partieEnCours = true;
    Commande(ID_LANCE);
    EXPECT_FALSE(AttendsDestruction(200));
    EXPECT_EQ(FenetrePrincipale(), &f);
    lancementsEnCours = 0;
    partieEnCours = false;
    fermetureDemandee = false;
}
