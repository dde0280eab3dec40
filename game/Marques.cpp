#include "game/Marques.h"

#include "game/Joueur.h"
#include "model/VueGrille.h"

namespace {
void MarqueSur(TGrille& grille, int colonne, int ligne) {
    if (grille.vue) grille.vue->MarqueDernierTir(colonne, ligne);
}
}  // namespace

void MarqueTir(TJoueur& tireur, const TCase& c) {
    MarqueSur(Autre(tireur).luiMeme.grille, c.colonne, c.ligne);
    MarqueSur(tireur.adversaire.grille, c.colonne, c.ligne);
}

void EffaceMarques() {
    for (TJoueur* j : {&Joueur1(), &Joueur2()}) {
        MarqueSur(j->luiMeme.grille, -1, -1);
        MarqueSur(j->adversaire.grille, -1, -1);
    }
}

void RevelerFlotte(bool revele) {
    if (TVueGrille* vue = Joueur2().adversaire.grille.vue)
        vue->MontreFlotte(revele ? &Joueur1().luiMeme.grille : nullptr);
}
