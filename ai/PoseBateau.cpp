// Laying one ship: a depth-first search through the free squares.
#include <algorithm>

#include "ai/Placement.h"
#include "game/Erreur.h"
#include "game/Joueur.h"
#include "i18n/Dictionnaire.h"
#include "model/Composition.h"
#include "model/Grille.h"

namespace {
// Takes back a square the search tried. A plain removal: the square was never
// changed, so it is neither tested for connection nor put back as a ship part.
void RetireEssai(TBateau& bateau, const TCase* c) {
    auto it = std::find_if(bateau.cases.begin(), bateau.cases.end(), [c](const TCase* x) {
        return x->colonne == c->colonne && x->ligne == c->ligne;
    });
    if (it == bateau.cases.end()) return;
    bateau.cases.erase(it);
    bateau.taille = static_cast<int32_t>(bateau.cases.size());
}
}  // namespace

TBateau EtendBateau(TBateau bateau, int taille) {
    TBateau resultat = bateau;
    // The order of the neighbours is the growth direction tried first.
    const std::vector<TCase*> voisines = CasesVoisines(*bateau.grille, bateau, FormeBateaux, CaseVide);
    bool fini = bateau.taille == taille;
    for (TCase* n : voisines) {
        if (fini) break;
        bateau.Ajoute(n);
        resultat = EtendBateau(bateau, taille);
        fini = resultat.taille == taille;
        RetireEssai(bateau, n);
    }
    return resultat;
}

std::vector<TCase*> PoseBateau(const TBateau& modele) {
    const int taille = modele.taille;
    const std::vector<TCase*> libres = CasesLibres(*modele.grille);
    for (TCase* s : libres) {
        TBateau depart(modele.grille);
        depart.Ajoute(s);
        TBateau r = EtendBateau(depart, taille);
        if (r.taille != taille) continue;
        for (int i = 0; i < taille; ++i) r.cases[static_cast<size_t>(i)]->etat = CaseBateau;
        return r.cases;
    }
    throw TErreur_qelmor(Traduit(L"Impossible de construire le bateau"), &Joueur1());
}
