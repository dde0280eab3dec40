// Laying one ship: a depth-first search through the free squares.
#include "ai/PoseBateau.h"

#include <algorithm>
#include <utility>

#include "game/Erreur.h"
#include "game/Joueur.h"
#include "i18n/Dictionnaire.h"
#include "model/Composition.h"
#include "model/Grille.h"
#include "model/Hasard.h"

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

// Item i of the list in shuffled order, drawn only when it is needed: the
// same swap with EntierAuHasard(i, n) as the shared shuffle, so every order
// is as likely, but no draw is spent on the items after the one that works.
TCase* Suivante(std::vector<TCase*>& cases, size_t i) {
    const int n = static_cast<int>(cases.size());
    std::swap(cases[i], cases[static_cast<size_t>(EntierAuHasard(static_cast<int>(i), n))]);
    return cases[i];
}

// The generator is seeded on first use, as by the shared shuffle.
void SemeAuBesoin() {
    std::vector<TCase*> rien;
    Melange(rien);
}
}  // namespace

TBateau EtendBateau(TBateau bateau, int taille) {
    TBateau resultat = bateau;
    std::vector<TCase*> voisines = CasesVoisinesOrdonnees(*bateau.grille, bateau, FormeBateaux, CaseVide);
    bool fini = bateau.taille == taille;
    // Growth directions in random order, the first that reaches the size wins.
    for (size_t i = 0; i < voisines.size() && !fini; ++i) {
        TCase* n = Suivante(voisines, i);
        bateau.Ajoute(n);
        resultat = EtendBateau(bateau, taille);
        fini = resultat.taille == taille;
        RetireEssai(bateau, n);
    }
    return resultat;
}

std::vector<TCase*> PoseBateau(const TBateau& modele) {
    SemeAuBesoin();
    const int taille = modele.taille;
    std::vector<TCase*> libres = CasesVides(*modele.grille);
    // Start squares in random order.
    for (size_t i = 0; i < libres.size(); ++i) {
        TBateau depart(modele.grille);
        depart.Ajoute(Suivante(libres, i));
        TBateau r = EtendBateau(depart, taille);
        if (r.taille != taille) continue;
        for (int k = 0; k < taille; ++k) r.cases[static_cast<size_t>(k)]->etat = CaseBateau;
        return r.cases;
    }
    throw TErreur_qelmor(Traduit(L"Impossible de construire le bateau"), &Joueur1());
}

TBateau NouveauBateau(TGrille& grille, int taille) {
    TBateau modele(&grille);
    modele.taille = taille;
    TBateau bateau(&grille);
    bateau.cases = PoseBateau(modele);
    bateau.taille = taille;
    return bateau;
}
