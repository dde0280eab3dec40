#include "game/ChoixRegles.h"

#include "game/Joueur.h"
#include "model/Composition.h"
#include "model/Dimensions.h"

void AppliqueTailleAuxGrilles() {
    for (TJoueur* j : {&Joueur1(), &Joueur2()}) {
        j->luiMeme.grille.AppliqueTaille();
        j->adversaire.grille.AppliqueTaille();
    }
}

void ChoisitRegles(int taille, int forme) {
    TailleGrille = taille;
    FormeBateaux = forme;
    DefinitComposition();
    AppliqueTailleAuxGrilles();
}
