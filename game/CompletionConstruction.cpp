/*
 * Fills up a partly laid human fleet at random. The ships already laid become a plan, a full plan
 * is drawn around them, and only a plan that was found is laid, so a refusal leaves the grid
 * alone.
 */
#include "game/CompletionConstruction.h"

#include "game/FenetreJeu.h"
#include "game/HistoriqueConstruction.h"
#include "game/GesteConstruction.h"
#include "game/Joueur.h"
#include "game/LigneEtat.h"
#include "game/Partie.h"
#include "game/PlanConstruction.h"
#include "i18n/Dictionnaire.h"
#include "model/Composition.h"
#include "model/Dimensions.h"
#include "model/FlotteTiree.h"

bool FlotteEntamee() {
    const auto& bateaux = Joueur2().luiMeme.bateaux;
    return !bateaux.empty() && !FlotteComplete(bateaux);
}

bool CompleteFlotteHumain() {
    if (!ConstructionOuverte() || !FlotteEntamee()) return false;
    // Any gesture under way is dropped before the fleet is read into the plan.
    AbandonneGeste();
    const TPlanFlotte posee = PlanFlotteHumain();
    const TPlanFlotte plan = CompleteFlotte(posee, TailleGrille, FormeBateaux, CompositionAttendue);
    // Counted before laying, so the message gives the player's own ships, not the full fleet.
    const std::wstring nombre = std::to_wstring(posee.size());
    if (plan.empty()) {
        const wchar_t* const refus = L"Pas de place pour compléter la flotte autour de vos %1 bateaux";
        EcritJournal(Compose(refus, {nombre}));
        AfficheEtatFlottille();
        // Added after the state line is written, which would otherwise replace it. The closure
        // copies its values and so outlives this call.
        AjouteALigneEtat([=] { return Compose(refus, {nombre}); });
        return false;
    }
    const wchar_t* const fait = L"Flotte complétée au hasard autour de vos %1 bateaux";
    EcritJournal(Compose(fait, {nombre}));
    {
        TChangementConstruction changement;
        PosePlanHumain(plan);
    }
    AjouteALigneEtat([=] { return Compose(fait, {nombre}); });
    return true;
}
