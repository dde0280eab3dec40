/*
 * Turns the human's fleet into bare coordinates and back. A plan holds no pointer into the grid,
 * so it stays usable after the grid is emptied and the ships are laid again.
 */
#include "game/PlanConstruction.h"

#include "game/CoursPartie.h"
#include "game/EtatPartie.h"
#include "game/FenetreJeu.h"
#include "game/GesteConstruction.h"
#include "game/Joueur.h"
#include "game/Partie.h"
#include "model/Bateau.h"
#include "model/Composition.h"
#include "model/VueGrille.h"

bool ConstructionOuverte() {
    return modeHumain && partiePreparee && !partieEnCours && !LancementEnCours() && !MachineEnJeu();
}

TPlanFlotte PlanFlotteHumain() {
    TPlanFlotte plan;
    for (const TBateau& b : Joueur2().luiMeme.bateaux) {
        std::vector<TPosition> cases;
        for (const TCase* c : b.cases) cases.push_back({c->colonne, c->ligne});
        plan.push_back(cases);
    }
    return plan;
}

void PosePlanHumain(const TPlanFlotte& plan) {
    AbandonneGeste();  // a ship held would be judged against another fleet
    TFlottille& flotte = Joueur2().luiMeme;
    flotte.Vide(CaseVide);
    for (const auto& cases : plan) {
        TBateau bateau(&flotte.grille);
        // Each part is a square of the human's own grid, so the plan's positions must lie inside
        // it.
        for (const TPosition& p : cases) bateau.AjoutePartie(&flotte.grille.Case(p.colonne, p.ligne));
        flotte.bateaux.push_back(bateau);
    }
    // Marked after all the ships are laid; an incomplete fleet keeps its surroundings free for the
    // next clicks.
    if (FlotteComplete(flotte.bateaux))
        for (const TBateau& b : flotte.bateaux) flotte.grille.MarqueAbords(b);
    AfficheFlottilleApresCommande();
    if (TVueGrille* vue = flotte.grille.vue) vue->Rafraichit();
    Fenetre().Redessine();
}
