/*
 * Copies a fleet or a whole side, looking each square up again by column and row so that the
 * copy's pointers lead into its own grid. A side's copy hands both its fleets to the fleet copy,
 * which adds the record to the ships and squares.
 */
#include "ai/Copie.h"

#include "game/Joueur.h"
#include "model/Dimensions.h"
#include "model/Flottille.h"

void CopieBateauxEtCases(const TFlottille& f, TFlottille& g) {
    // Emptying g first would wipe the source if both were the same fleet.
    if (&f == &g) return;
    g.Vide(CaseVide);
    g.bateaux.reserve(f.bateaux.size());
    for (const TBateau& b : f.bateaux) {
        TBateau copie(&g.grille);
        copie.cases.reserve(b.cases.size());
        for (const TCase* c : b.cases) {
            TCase& d = g.grille.Case(c->colonne, c->ligne);
            d.etat = c->etat;
            copie.Ajoute(&d);
        }
        g.bateaux.push_back(std::move(copie));
    }
    // The ships covered only their own squares; this pass also carries over the state of those
    // outside any ship.
    for (int c = 0; c < LargeurGrille; ++c)
        for (int l = 0; l < HauteurGrille; ++l) g.grille.cases[c][l].etat = f.grille.cases[c][l].etat;
}

void TFlottille::CopieVers(TFlottille& g) const {
    if (&g == this) return;
    g.personnalite = personnalite;
    CopieBateauxEtCases(*this, g);
}

void TJoueur::CopieVers(TJoueur& q) const {
    if (&q == this) return;
    q.Reinitialise();
    luiMeme.CopieVers(q.luiMeme);
    adversaire.CopieVers(q.adversaire);
    q.enChasse = enChasse;
    q.renfort = renfort;
    q.tirEnAttente = tirEnAttente;
    // Hunt list and sunk ships both point into the enemy grid, never the side's own.
    TGrille& vue = q.adversaire.grille;
    q.candidats.reserve(candidats.size());
    for (const TCase* c : candidats) q.candidats.push_back(&vue.Case(c->colonne, c->ligne));
    q.coules.reserve(coules.size());
    for (const TBateau& b : coules) {
        TBateau copie(&vue);
        for (const TCase* c : b.cases) copie.Ajoute(&vue.Case(c->colonne, c->ligne));
        q.coules.push_back(std::move(copie));
    }
}
