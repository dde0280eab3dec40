#include "game/FlotteToutePrete.h"

#include "game/CompletionConstruction.h"
#include "game/CoursPartie.h"
#include "game/EtatPartie.h"
#include "game/FenetreJeu.h"
#include "game/GesteConstruction.h"
#include "game/HistoriqueConstruction.h"
#include "game/Joueur.h"
#include "game/Lancement.h"
#include "game/Marques.h"
#include "game/Partie.h"
#include "model/Bateau.h"
#include "model/Composition.h"
#include "model/Dimensions.h"
#include "model/FlotteTiree.h"
#include "model/VueGrille.h"

namespace {
struct TDerniereFlotte {
    bool connue = false;
    int taille = 0;
    TForme forme = TForme::Droite;
    TPlanFlotte plan;
};

TDerniereFlotte& Derniere() {
    static TDerniereFlotte derniere;
    return derniere;
}

// Lays the plan out on the human's grid, ship by ship, square by square, as
// clicks would: the same ships, the same checks, the water around marked
// once the fleet is complete, the same log and status line.
void PoseFlotte(const TPlanFlotte& plan) {
    if (!FlotteToutePretePossible() || !PlanLegal(plan, TailleGrille, FormeBateaux, CompositionAttendue))
        return;
    TChangementConstruction changement;  // undone like a click
    AbandonneGeste();  // a ship held would be judged against another fleet
    if (!partiePreparee) {
        // What the launch does first: the last game's marks go, both sides
        // are set up, and the computer's fleet is hidden from the human.
        RevelerFlotte(false);
        EffaceMarques();
        PrepareCamps();
        if (TVueGrille* vue = Joueur1().luiMeme.grille.vue) vue->FixeVisible(false);
        Fenetre().DemandeMajLibelles();
    }
    TFlottille& flotte = Joueur2().luiMeme;
    flotte.Vide(CaseVide);
    std::vector<TBateau> bateaux;
    for (const auto& cases : plan) {
        TBateau bateau(&flotte.grille);
        for (const TPosition& p : cases) bateau.AjoutePartie(&flotte.grille.Case(p.colonne, p.ligne));
        bateaux.push_back(bateau);
    }
    if (CompositionRespectee(bateaux)) {
        flotte.bateaux = bateaux;
        if (FlotteComplete(flotte.bateaux))
            for (const TBateau& b : flotte.bateaux) flotte.grille.MarqueAbords(b);
    } else {
        flotte.Vide(CaseVide);
    }
    AfficheFlottilleApresCommande();
    // A click repaints the view it came from; here no click did.
    if (TVueGrille* vue = flotte.grille.vue) vue->Rafraichit();
    Fenetre().Redessine();
}
}  // namespace

bool FlotteToutePretePossible() {
    return modeHumain && !partieEnCours && !LancementEnCours() && !MachineEnJeu();
}

bool DerniereFlottePossible() {
    const TDerniereFlotte& d = Derniere();
    return FlotteToutePretePossible() && d.connue && d.taille == TailleGrille && d.forme == FormeBateaux;
}

void ReprendDerniereFlotte() {
    if (DerniereFlottePossible()) PoseFlotte(Derniere().plan);
}

void FlotteAuHasard() {
    if (!FlotteToutePretePossible()) return;
    // A fleet begun is completed around its ships; otherwise a whole one.
    if (partiePreparee && FlotteEntamee()) CompleteFlotteHumain();
    else PoseFlotte(TireFlotte(TailleGrille, FormeBateaux, CompositionAttendue));
}

void NoteFlotteTerminee() {
    TDerniereFlotte& d = Derniere();
    d.plan.clear();
    for (const TBateau& b : Joueur2().luiMeme.bateaux) {
        std::vector<TPosition> cases;
        for (const TCase* c : b.cases) cases.push_back({c->colonne, c->ligne});
        d.plan.push_back(cases);
    }
    d.taille = TailleGrille;
    d.forme = FormeBateaux;
    d.connue = true;
}

void OublieDerniereFlotte() { Derniere() = TDerniereFlotte(); }
