// Where the program stands in a game.
#pragma once

extern bool modeHumain;      // machine against human
extern bool modeSerie;       // a series of 100 machine games
extern bool partieEnCours;
extern bool partiePreparee;
extern bool interruption;
extern bool tourJoueur1;

constexpr int LongueurSerie = 100;

// What actually runs, whatever these flags say: game/CoursPartie.h.
