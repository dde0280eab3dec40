#include "game/EtatPartie.h"

bool modeHumain = true;
bool modeSerie = true;  // with modeHumain also set, this behaves as machine against human
bool partieEnCours = false;
bool partiePreparee = false;
bool interruption = false;
bool tourJoueur1 = true;
