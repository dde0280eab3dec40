#include "game/CoursPartie.h"

#include "game/EtatPartie.h"

namespace {
bool boucleMachine = false;      // a machine-against-machine run is on the stack
int lancementsEnCours = 0;       // launch handlers on the stack
bool abandonDemande = false;     // stop asked while the computer laid out its fleet
bool fermetureDemandee = false;  // close asked while a launch handler ran
}  // namespace

bool MachineEnJeu() { return boucleMachine; }
bool LancementEnCours() { return lancementsEnCours > 0; }
bool AbandonDemande() { return abandonDemande; }

SuiteFermeture DemandeFermeture() {
    if (boucleMachine) {
        // Every request while the run goes on only stops it; the run ends
        // after its current game and the window stays for the next request.
        interruption = true;
        return SuiteFermeture::Rester;
    }
    if (lancementsEnCours > 0) {
        // A human game: closing ends it, once the placement lets go.
        fermetureDemandee = true;
        abandonDemande = true;
        return SuiteFermeture::FermerApres;
    }
    return SuiteFermeture::Fermer;
}

bool PrendFermetureDemandee() {
    // Only the outermost launch may close: an inner one that was refused
    // returns while the outer run still uses the window.
    if (!fermetureDemandee || lancementsEnCours > 0) return false;
    fermetureDemandee = false;
    return true;
}

TLancementEnCours::TLancementEnCours() {
    if (lancementsEnCours++ == 0) abandonDemande = false;
}
TLancementEnCours::~TLancementEnCours() { --lancementsEnCours; }

TBoucleMachine::TBoucleMachine() { boucleMachine = true; }
TBoucleMachine::~TBoucleMachine() { boucleMachine = false; }

void DemandeAbandon() { abandonDemande = true; }

bool PrendAbandonDemande() {
    if (!abandonDemande) return false;
    abandonDemande = false;
    return true;
}
