// The yield the game makes at every computer shot: input, timers and the
// toolkit's pending events run in it; GTK's idle work waits for the main
// loop; and it comes back even when some source is always ready.
#include <glib.h>

#include <wx/app.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include "app/Cede.h"
#include "tests/gui/Environnement.h"

namespace essais_cession_machine {

struct TMinuteur : wxTimer {
    bool sonne = false;
    void Notify() override { sonne = true; }
};

gboolean CompteEtReste(gpointer compte) {
    ++*static_cast<int*>(compte);
    return G_SOURCE_CONTINUE;
}

gboolean CompteUneFois(gpointer compte) {
    ++*static_cast<int*>(compte);
    return G_SOURCE_REMOVE;
}

TEST_F(FenetreTest, UneCessionTraiteLesEvenementsEnAttenteEtLesMinuteursEchus) {
    Principale();
    bool appele = false;
    wxTheApp->CallAfter([&appele] { appele = true; });
    TMinuteur minuteur;
    minuteur.StartOnce(1);
    wxMilliSleep(10);
    CedeUneFois();
    EXPECT_TRUE(appele);
    EXPECT_TRUE(minuteur.sonne);
}

TEST_F(FenetreTest, UneCessionLaisseLeReposALaBoucleEtRevientMalgreUneSourceToujoursPrete) {
    Principale();
    int prete = 0;
    int repos = 0;
    const guint toujours = g_idle_add_full(G_PRIORITY_DEFAULT, CompteEtReste, &prete, nullptr);
    g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, CompteUneFois, &repos, nullptr);
    CedeUneFois();
    g_source_remove(toujours);
    EXPECT_GT(prete, 0);
    EXPECT_EQ(repos, 0) << "idle work ran inside the game's yield";
    Pompe(10);
    EXPECT_EQ(repos, 1) << "the main loop did not run the idle work";
}

}  // namespace essais_cession_machine
