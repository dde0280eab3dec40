/*
 * Builds and empties a fleet, and finds which of its ships a square adjoins.
 */
#include "model/Flottille.h"

#include <algorithm>

#include "model/Composition.h"

TFlottille::TFlottille(const std::wstring& n, int32_t etat)
    : nom(n), grille(n, etat), personnalite(n) {}

void TFlottille::Vide(int32_t etat) {
    bateaux.clear();
    grille.Initialise(etat);
}

int TFlottille::GroupeVoisin(int colonne, int ligne) {
    const TCase* cible = &grille.Case(colonne, ligne);
    int k = -1;
    for (size_t i = 0; i < bateaux.size(); ++i) {
        const auto voisines = CasesVoisinesOrdonnees(grille, bateaux[i], FormeBateaux, CaseVide);
        // Squares are matched by address. The search goes on after a match, so the last adjoining
        // ship wins.
        if (std::find(voisines.begin(), voisines.end(), cible) != voisines.end())
            k = static_cast<int>(i);
    }
    return k;
}
