// Where the program stands in a game.
#pragma once

extern bool modeHumain;      // machine against human
extern bool modeSerie;       // a series of 100 machine games
extern bool partieEnCours;
extern bool partiePreparee;
extern bool interruption;
extern bool tourJoueur1;

constexpr int LongueurSerie = 100;

// What is actually running, whatever the mode flags say now: the mode
// commands may change those flags in the middle of a game.
extern bool boucleMachine;       // a machine-against-machine run is on the stack
extern int lancementsEnCours;    // launch handlers on the stack (they yield)
extern bool abandonDemande;      // stop asked while the computer laid out its fleet
extern bool fermetureDemandee;   // close asked while a launch handler ran
