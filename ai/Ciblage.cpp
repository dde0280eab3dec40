// The choice of the next shot: every candidate is pretended a hit, and the
// one that brings the enemy layout found so far closest to the class
// predicted for the opponent is shot.
#include "ai/Ciblage.h"

#include <algorithm>
#include <cmath>

#include "ai/Recherche.h"
#include "ai/Renfort.h"
#include "ai/Tirage.h"
#include "ai/Tireur.h"
#include "game/Erreur.h"
#include "game/FenetreJeu.h"
#include "game/Joueur.h"
#include "i18n/Dictionnaire.h"
#include "model/Composition.h"

TCase TJoueur::Reflechit() {
    Fenetre().AjouteJournal(nom + L" " + Traduit(L"réfléchit") + L"\n");
    return Tireur().Choisit(*this);
}

std::vector<TCase*> CandidatsDuJeu(TJoueur& p, bool chasse) {
    try {
        if (chasse) return p.candidats;
        const int t = p.PlusGrandRestant();
        return t < 2 ? ToutesCasesInconnues(p.adversaire.grille) : p.ZoneRecherche(t);
    } catch (TErreur_qelmor& erreur) {
        // Whoever finds the answers impossible wins.
        erreur.gagnant = &p;
        throw;
    }
}

namespace {
// What a pretended hit changed on the side, to be taken back exactly.
struct TTrace {
    TCase* q = nullptr;
    TCase avant;
    TBateau* groupe = nullptr;  // hunt: the group q joined, if any
    bool nouveau = false;       // search: a new group, also counted as sunk
};

TTrace Simule(TJoueur& p, const TCase& c) {
    TTrace trace;
    trace.q = &p.adversaire.grille.Case(c.colonne, c.ligne);
    trace.avant = *trace.q;
    if (!p.enChasse) {
        TBateau groupe(&p.adversaire.grille);
        groupe.Ajoute(trace.q);
        trace.q->etat = CaseTouchee;
        p.adversaire.bateaux.push_back(groupe);
        p.coules.push_back(groupe);
        trace.nouveau = true;
        return trace;
    }
    // Once q is hit the following groups no longer see it as free: it joins
    // the first group it borders, if any. Only whether it borders counts, so
    // the neighbours need no shuffle.
    for (TBateau& groupe : p.adversaire.bateaux) {
        const auto voisines = CasesVoisinesOrdonnees(p.adversaire.grille, groupe, FormeBateaux, CaseVide);
        if (std::find(voisines.begin(), voisines.end(), trace.q) == voisines.end()) continue;
        if (groupe.AjouteAvecEtat(trace.q, CaseTouchee)) trace.groupe = &groupe;
        break;
    }
    return trace;
}

void Annule(TJoueur& p, const TTrace& trace) {
    if (trace.nouveau) {
        p.adversaire.bateaux.pop_back();
        p.coules.pop_back();
    } else if (trace.groupe) {
        trace.groupe->cases.pop_back();
        --trace.groupe->taille;
    }
    *trace.q = trace.avant;
}
}  // namespace

void TJoueur::SimuleTouche(const TCase& c) { Simule(*this, c); }

TCase TJoueur::ChoisitTir(const std::vector<TCase*>& choix, bool chasse) {
    // Each candidate is pretended a hit on the side itself and taken back
    // right after it is weighed: the side ends as it began, as if the
    // pretences had run on working copies of it, save for the chosen square
    // leaving the hunt list.
    // The reinforcement of the opponent model during the game follows the
    // side's choice (never, always, or for this draw only).
    const auto [c, k] = TirageNiveaux(ModelePourTirage(*this));
    TCase resultat{};
    double meilleure = 1000.0;
    size_t indice = 0;
    for (size_t i = 0; i < choix.size(); ++i) {
        const TTrace trace = Simule(*this, *choix[i]);
        const double dc = coules.size() >= CoulesPourCompacite
                              ? adversaire.ValeurCompacte() - c * ValeurParNiveau : 0;
        const double dm = adversaire.ValeurMarginale() - k * ValeurParNiveau;
        const double d = std::hypot(dc, dm);
        // Among equal distances the earliest candidate stays.
        if (d < meilleure) {
            resultat = *choix[i];
            indice = i;
            meilleure = d;
        }
        Annule(*this, trace);
    }
    if (chasse) candidats.erase(candidats.begin() + static_cast<long>(indice));
    return resultat;
}
