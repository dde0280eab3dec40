// Undo and redo of the human's fleet while it is built. One list of the
// fleet's states is kept here and nowhere else: every change (a click, a
// ship drawn or moved, a fleet laid in one step) is recorded by a
// TChangementConstruction around it, and undo lays an earlier state again.
#pragma once
#include "model/FlotteTiree.h"
#include "model/Forme.h"

struct TEtatConstruction {
    TPlanFlotte plan;
    int taille = 0;
    TForme forme = TForme::Droite;
    bool operator==(const TEtatConstruction& e) const {
        return plan == e.plan && taille == e.taille && forme == e.forme;
    }
    bool operator!=(const TEtatConstruction& e) const { return !(*this == e); }
};

// The human's fleet now, under the rules in force.
TEtatConstruction EtatConstructionHumain();

// Records the change made to the human's fleet during its lifetime, if any.
// A change that opens the construction (the fleet of an earlier game gives
// way) starts the list anew from the empty grid.
class TChangementConstruction {
public:
    TChangementConstruction();
    ~TChangementConstruction();
    TChangementConstruction(const TChangementConstruction&) = delete;
    TChangementConstruction& operator=(const TChangementConstruction&) = delete;

private:
    TEtatConstruction avant_;
    bool ouverte_;
};

bool AnnulationPossible();
bool RetablissementPossible();
void AnnuleConstruction();   // Ctrl+Z
void RetablitConstruction(); // Ctrl+Shift+Z
// The number of states behind and ahead, for tests.
int EtatsAnnulables();
int EtatsRetablissables();
