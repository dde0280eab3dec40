/*
 * Passes each mark to the view attached to a grid, and does nothing where a grid has none. A shot
 * goes to two grids, the target's own and the shooter's picture of it. The refused answer is also
 * kept here, so that the end box can quote it.
 */
#include "game/Marques.h"

#include "game/Joueur.h"
#include "model/VueGrille.h"

namespace {
void MarqueSur(TGrille& grille, int colonne, int ligne) {
    if (grille.vue) grille.vue->MarqueDernierTir(colonne, ligne);
}

// The human's answer the computer's checks refused, until the next launch.
struct TContredite {
    bool connue = false;
    TCase c;
    int code = 0;
};
TContredite contredite;

void MarqueContrediteSur(int colonne, int ligne) {
    if (TVueGrille* vue = Joueur2().luiMeme.grille.vue) vue->MarqueContredite(colonne, ligne);
}
}  // namespace

void MarqueTir(TJoueur& tireur, const TCase& c) {
    MarqueSur(Autre(tireur).luiMeme.grille, c.colonne, c.ligne);
    MarqueSur(tireur.adversaire.grille, c.colonne, c.ligne);
}

void EffaceMarques() {
    for (TJoueur* j : {&Joueur1(), &Joueur2()}) {
        // No square has the position (-1, -1): it stands for no mark.
        MarqueSur(j->luiMeme.grille, -1, -1);
        MarqueSur(j->adversaire.grille, -1, -1);
    }
    contredite = TContredite();
    MarqueContrediteSur(-1, -1);
}

void MarqueContredite(const TCase& c, int code) {
    contredite = {true, c, code};
    MarqueContrediteSur(c.colonne, c.ligne);
}

bool ReponseContredite(TCase& c, int& code) {
    // The caller's c and code stay untouched when nothing is marked.
    if (!contredite.connue) return false;
    c = contredite.c;
    code = contredite.code;
    return true;
}

void RevelerFlotte(bool revele) {
    if (TVueGrille* vue = Joueur2().adversaire.grille.vue)
        vue->MontreFlotte(revele ? &Joueur1().luiMeme.grille : nullptr);
}
