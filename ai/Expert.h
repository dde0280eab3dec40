// The expert opponent: the computer side Joueur1 chooses its shots by the
// likelihood of every square over the enemy fleets still possible, weighted
// by what its opponent model learned of that player's layouts. Off by
// default; placement, answers and learning are the same at both levels.
#pragma once
#include <string>

#include "model/Case.h"

class TJoueur;
struct TConnaissance;
struct TPersonnalite;
struct TPoidsClasses;

// Whether Joueur1 plays at the expert level.
bool& AdversaireExpert();

// What tunes the expert (the match runner and the strength tool set them).
struct TReglagesExpert {
    int flottes = 1500;      // enemy fleets drawn for a shot (twice as many on 12 squares)
    // Share of fleets thought laid out with no habit: `confiance` while the
    // model has seen no game, down toward `confianceApprise` as it sees more,
    // halfway after `parties` games.
    double confiance = 0.9;
    double confianceApprise = 0.05;
    double parties = 20;
    // How much a search shot shuns squares with many unknown neighbours: a
    // ship found there takes more misses to finish.
    double voisins = 0.8;
    // How far the drawn fleets lean toward the share of edge squares the
    // likely classes have, so that enough of them fall in those classes.
    double pente = 1;
    // The draws that still fit after a miss are kept for the next shot, up
    // to this many times the fresh ones (below 1: none kept).
    double reserve = 4;
};
TReglagesExpert& ReglagesExpert();

// What side p knows of the enemy fleet; false when its picture is not one
// the composition allows (answers that cannot all be true).
bool ConnaissanceDe(const TJoueur& p, TConnaissance& k);

// Class weights from an opponent model: how often it saw each class, against
// how often random fleets fall in it.
TPoidsClasses PoidsDuModele(const TPersonnalite& modele, int cote, int forme);

// How far the drawn fleets lean toward the edge, from the marginal level
// the likely classes give on average against random fleets'.
double PenteVersLeBord(double margeAttendue, double margeBase);

// The expert's shot for p, taken out of the hunt list if it is there. False
// when no enemy fleet fits what p knows: the game's own choice then shoots.
bool ChoisitTirExpert(TJoueur& p, TCase& resultat);

// The level kept between runs: a file holding "expert" or "normal". Reading
// a missing or unknown file leaves the level normal; false when unreadable.
// Only a regular file is read: a pipe or a device at that name is refused
// at once, never waited on.
bool LitNiveau(const std::string& chemin);
// Written beside and renamed over, so it is never half there; never over
// anything but a regular file; through a link, into the file it names.
bool EcritNiveau(const std::string& chemin);
// Its name in the per-user data folder, beside the profiles.
constexpr const char* FichierNiveau = "niveau";
