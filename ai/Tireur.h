// How a computer side chooses its shots: one way per side, asked for the
// next square and told each answer once the side has recorded it. The game,
// the match runner and the strength tool all play through it.
#pragma once
#include "model/Case.h"

class TJoueur;

class TTireur {
public:
    virtual ~TTireur() = default;
    // The square side p shoots next, from its picture of the opponent. May
    // raise TErreur_qelmor, with p as winner, when the answers so far leave
    // no room for the enemy fleet.
    virtual TCase Choisit(TJoueur& p) = 0;
    // The answer (a ResultatTir) to p's shot at c, already recorded in p's
    // picture and found possible there.
    virtual void Entend(const TJoueur& p, const TCase& c, int resultat) {
        (void)p, (void)c, (void)resultat;
    }
};

// The game's own targeting.
TTireur& TireurDuJeu();
// The expert level: whole enemy fleets weighed; the game's targeting shoots
// when none fits what the side knows.
TTireur& TireurExpert();
// The level the player chose for the computer (AdversaireExpert), read at
// every shot: the first side's shooter.
TTireur& TireurSelonNiveau();
