/*
 * Writes the rules in force into the shared globals, then brings what hangs on the size into line:
 * the composition first, then both sides' two grids.
 */
#include "game/ChoixRegles.h"

#include "game/Joueur.h"
#include "model/Composition.h"
#include "model/Dimensions.h"

void ChoisitForme(TForme forme) { FormeBateaux = forme; }

void ChoisitTaille(int taille) {
    TailleGrille = taille;
    LargeurGrille = HauteurGrille = taille;
    DefinitComposition();
    for (TJoueur* j : {&Joueur1(), &Joueur2()}) {
        j->luiMeme.grille.AppliqueTaille();
        j->adversaire.grille.AppliqueTaille();
    }
}

void ChoisitRegles(int taille, TForme forme) {
    ChoisitForme(forme);
    ChoisitTaille(taille);
}
