#include "game/HistoriqueConstruction.h"

#include <vector>

#include "game/GesteConstruction.h"
#include "game/LigneEtat.h"
#include "game/PlanConstruction.h"
#include "model/Composition.h"
#include "model/Dimensions.h"

namespace {
struct TListeEtatsConstruction {
    std::vector<TEtatConstruction> etats;  // the first is where the list starts
    size_t courant = 0;                    // the state the fleet is in
};

TListeEtatsConstruction& HistoriqueCourant() {
    static TListeEtatsConstruction historique;
    return historique;
}

// The list still describes the fleet: nothing else changed it since (a new
// game, a rule change, a reset of the sides).
bool HistoriqueAJour() {
    const TListeEtatsConstruction& h = HistoriqueCourant();
    return ConstructionOuverte() && h.courant < h.etats.size() &&
           h.etats[h.courant] == EtatConstructionHumain();
}

void ReprendEtat(size_t indice) {
    TListeEtatsConstruction& h = HistoriqueCourant();
    AbandonneGeste();
    h.courant = indice;
    PosePlanHumain(h.etats[indice].plan);
}
}  // namespace

TEtatConstruction EtatConstructionHumain() {
    return {PlanFlotteHumain(), TailleGrille, FormeBateaux};
}

TChangementConstruction::TChangementConstruction()
    : avant_(EtatConstructionHumain()), ouverte_(ConstructionOuverte()) {}

TChangementConstruction::~TChangementConstruction() {
    try {
        TEtatConstruction apres = EtatConstructionHumain();
        if (apres == avant_ || !ConstructionOuverte()) return;
        TListeEtatsConstruction& h = HistoriqueCourant();
        if (!ouverte_ || h.courant >= h.etats.size() || h.etats[h.courant] != avant_) {
            TEtatConstruction depart = avant_;
            if (!ouverte_) depart.plan.clear();  // the last game's fleet is not undone to
            h.etats = {depart};
            h.courant = 0;
        }
        h.etats.resize(h.courant + 1);  // what was undone is given up
        h.etats.push_back(std::move(apres));
        h.courant = h.etats.size() - 1;
    } catch (...) {
        // Out of memory: the change stands, the list forgets itself.
        HistoriqueCourant() = TListeEtatsConstruction();
    }
}

bool AnnulationPossible() { return HistoriqueAJour() && HistoriqueCourant().courant > 0; }
bool RetablissementPossible() { return HistoriqueAJour() && HistoriqueCourant().courant + 1 < HistoriqueCourant().etats.size(); }

void AnnuleConstruction() {
    if (AnnulationPossible()) ReprendEtat(HistoriqueCourant().courant - 1);
}

void RetablitConstruction() {
    if (RetablissementPossible()) ReprendEtat(HistoriqueCourant().courant + 1);
}

int EtatsAnnulables() { return HistoriqueAJour() ? static_cast<int>(HistoriqueCourant().courant) : 0; }
int EtatsRetablissables() {
    return HistoriqueAJour() ? static_cast<int>(HistoriqueCourant().etats.size() - 1 - HistoriqueCourant().courant) : 0;
}
