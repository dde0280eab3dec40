/*
 * Plays a seeded game through the game's global players until the wanted moment, then hands out a
 * copy of the shooter. The rules and mode flags stay set for the caller.
 */
#include "Positions.h"

#include "game/ChoixRegles.h"
#include "game/EtatPartie.h"
#include "game/Partie.h"
#include "model/Dimensions.h"
#include "model/Hasard.h"


std::unique_ptr<TJoueur> PreparePosition(int taille, int forme, TPhase phase, int tirs, unsigned graine) {
    ChoisitRegles(taille, static_cast<TForme>(forme));
    // A game that ends too early is replayed with the next seed.
    for (unsigned essai = 0;; ++essai) {
        FixeGraine(graine + essai);
        modeHumain = false;
        modeSerie = true;
        partieEnCours = true;
        Joueur1().Reinitialise();
        Joueur2().Reinitialise();
        Joueur1().PlaceFlottille();
        Joueur2().PlaceFlottille();
        int faits = 0;
        while (partieEnCours) {
            const bool chasse = !Joueur1().candidats.empty();
            // More shots than asked may pass while waiting for the phase.
            if (faits >= tirs && chasse == (phase == TPhase::Chasse)) {
                auto copie = std::make_unique<TJoueur>(Joueur1().nom);
                Joueur1().CopieVers(*copie);
                partieEnCours = false;
                return copie;
            }
            // Only Joueur1 shoots.
            TirMachine(Joueur1(), Joueur2());
            ++faits;
        }
    }
}
