// The choice of the next shot: every candidate is pretended a hit, and the
// one that brings the enemy layout found so far closest to the class
// predicted for the opponent is shot.
#include "ai/Ciblage.h"

#include <algorithm>
#include <cmath>

#include "ai/Placement.h"
#include "game/Erreur.h"
#include "game/FenetreJeu.h"
#include "game/Joueur.h"
#include "i18n/Dictionnaire.h"
#include "model/Composition.h"

TCase TJoueur::Reflechit() {
    Fenetre().AjouteJournal(nom + L" " + Traduit(L"réfléchit") + L"\n");
    const bool chasse = !candidats.empty();
    std::vector<TCase*> choix;
    try {
        if (chasse) {
            choix = candidats;
        } else {
            const int t = PlusGrandRestant();
            choix = t < 2 ? ToutesCasesInconnues(adversaire.grille) : ZoneRecherche(t);
        }
    } catch (TErreur_qelmor& erreur) {
        // Whoever finds the answers impossible wins.
        erreur.gagnant = this;
        throw;
    }
    return ChoisitTir(choix, chasse);
}

void TJoueur::SimuleTouche(const TCase& c) {
    TCase* q = &adversaire.grille.Case(c.colonne, c.ligne);
    if (!enChasse) {
        // A pretended hit out of the blue counts as a new ship, already sunk.
        TBateau groupe(&adversaire.grille);
        groupe.Ajoute(q);
        q->etat = CaseTouchee;
        adversaire.bateaux.push_back(groupe);
        coules.push_back(groupe);
        return;
    }
    for (TBateau& groupe : adversaire.bateaux) {
        const auto voisines = CasesVoisinesOrdonnees(adversaire.grille, groupe, FormeBateaux, CaseVide);
        if (std::find(voisines.begin(), voisines.end(), q) != voisines.end())
            groupe.AjouteAvecEtat(q, CaseTouchee);
    }
}

TCase TJoueur::ChoisitTir(const std::vector<TCase*>& choix, bool chasse) {
    TJoueur meilleur(L"meilleur"), ancien(L"ancien"), temporaire(L"temporaire");
    CopieVers(meilleur);
    CopieVers(ancien);
    CopieVers(temporaire);
    // The reinforcement of the opponent model during the game is not applied:
    // its counters keep counting finished games only.
    const auto [c, k] = TirageNiveaux(temporaire.adversaire.personnalite);
    TCase resultat{};
    double meilleure = 1000.0;
    size_t indice = 0;
    for (size_t i = 0; i < choix.size(); ++i) {
        CopieVers(temporaire);
        SimuleTouche(*choix[i]);
        const double dc = coules.size() >= CoulesPourCompacite
                              ? adversaire.ValeurCompacte() - c * ValeurParNiveau : 0;
        const double dm = adversaire.ValeurMarginale() - k * ValeurParNiveau;
        const double d = std::hypot(dc, dm);
        if (d < meilleure) {
            temporaire.CopieVers(meilleur);
            resultat = *choix[i];
            indice = i;
            meilleure = d;
        }
        ancien.CopieVers(*this);
    }
    if (chasse) meilleur.candidats.erase(meilleur.candidats.begin() + static_cast<long>(indice));
    meilleur.CopieVers(*this);
    return resultat;
}
