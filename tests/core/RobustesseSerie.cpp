// The rule boxes during a run of machine games: every game yields before it
// starts, right after the end of the previous one laid the window out. The
// boxes must be off at every yield of the run, or a click would change the
// grid or the shapes while a game is on.
#include <gtest/gtest.h>

#include "PartieEtat.h"
#include "game/Lancement.h"
#include "game/Partie.h"

namespace essais_robustesse_serie {

// The recording window, plus what the main window's repaint does to the rule
// boxes: laid out only when no game runs, enabled unless a game is prepared.
class TFenetreDisposee : public TEnregistreur {
public:
    void Redessine() override {
        TEnregistreur::Redessine();
        if (!partieEnCours) choixRegles = !partiePreparee;
    }
};

TEST(RobustesseSerie, LesReglesRestentFigeesAChaqueCessionDUneSuite) {
    TEtatSauve sauve;
    FixeGraine(515);
    ChoisitRegles(5, TForme::Tordue);
    partieEnCours = partiePreparee = interruption = false;
    TListePersonnalites::Instance().Reinitialise();
    ModeSerie();

    TFenetreDisposee fenetre;
    fenetre.Redessine();  // the window as it stands before the launch
    ASSERT_TRUE(fenetre.choixRegles);
    int cessions = 0, libres = 0;
    fenetre.pendantCession = [&] {
        ++cessions;
        if (partieEnCours && fenetre.choixRegles) ++libres;
    };
    LanceParties(12);
    fenetre.pendantCession = nullptr;

    EXPECT_FALSE(partieEnCours);
    EXPECT_EQ(TListePersonnalites::Instance().Element(0).nbParties, 12);
    EXPECT_GT(cessions, 12);
    EXPECT_EQ(libres, 0) << "yields of the run with the rule boxes on";
    // Once the run is over the next layout frees them again.
    EXPECT_TRUE(fenetre.choixRegles);
}

}  // namespace essais_robustesse_serie
