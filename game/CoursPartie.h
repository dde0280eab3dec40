// What runs now, whatever the mode flags say (the mode commands may change
// those in the middle of a game), and what a close request must do. The
// state behind these answers belongs to the course of the game: launches,
// the machine loop and the stop command keep it; the window only asks.
#pragma once

// A machine-against-machine run is on the stack (it yields between shots).
bool MachineEnJeu();
// A launch handler is on the stack: a run, or the computer laying out its
// fleet for a human game, which yields too.
bool LancementEnCours();
// The stop command came while the computer laid out its fleet for a human
// game: the launch ends that game once the placement returns.
bool AbandonDemande();

// What a close request must do now.
enum class SuiteFermeture {
    Fermer,      // close now
    Rester,      // a machine run is going on: it only stops
    FermerApres  // a human game's launch is on the stack: close once it returns
};
SuiteFermeture DemandeFermeture();
// Asked once a launch handler has returned: true, once, when a close request
// waits for it and no other launch is still on the stack.
bool PrendFermetureDemandee();

// For the course of the game itself.
class TLancementEnCours {  // a launch handler on the stack
public:
    TLancementEnCours();
    ~TLancementEnCours();
    TLancementEnCours(const TLancementEnCours&) = delete;
    TLancementEnCours& operator=(const TLancementEnCours&) = delete;
};
class TBoucleMachine {  // the machine loop on the stack
public:
    TBoucleMachine();
    ~TBoucleMachine();
    TBoucleMachine(const TBoucleMachine&) = delete;
    TBoucleMachine& operator=(const TBoucleMachine&) = delete;
};
void DemandeAbandon();
// True, once, when the stop command came during the placement.
bool PrendAbandonDemande();
