// Laying one ship: a depth-first search through the free squares.
#include "ai/PoseBateau.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "game/Erreur.h"
#include "game/Joueur.h"
#include "i18n/Dictionnaire.h"
#include "model/Composition.h"
#include "model/Grille.h"
#include "model/Hasard.h"

namespace {
// Takes back the square the search tried last: the ship grows and shrinks
// at its end. A plain removal: the square was never changed, so it is
// neither tested for connection nor put back as a ship part.
void RetireDernier(TBateau& bateau) {
    bateau.cases.pop_back();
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

// The search itself, on one ship grown and taken back in place: every level
// fills its own list of neighbours, kept from one call to the next, so that
// the thousand fleets of a placement allocate almost nothing. True when the
// ship reached `taille`; otherwise it is left as it came, and `impasse`, when
// given, holds the last dead end reached.
bool Etend(TBateau& bateau, int taille, size_t profondeur, TBateau* impasse) {
    if (bateau.taille == taille) return true;
    // A deque: the levels above keep their lists while a deeper one is added.
    static thread_local std::deque<std::vector<TCase*>> parNiveau;
    if (parNiveau.size() <= profondeur) parNiveau.resize(profondeur + 1);
    std::vector<TCase*>& voisines = parNiveau[profondeur];
    CasesVoisinesOrdonnees(*bateau.grille, bateau, FormeBateaux, CaseVide, voisines);
    if (voisines.empty() && impasse) *impasse = bateau;
    // Growth directions in random order, the first that reaches the size wins.
    for (size_t i = 0; i < voisines.size(); ++i) {
        TCase* n = Suivante(voisines, i);
        if (!bateau.Ajoute(n)) continue;  // never in the ship: its neighbours are outside it
        if (Etend(bateau, taille, profondeur + 1, impasse)) return true;
        RetireDernier(bateau);
    }
    return false;
}
}  // namespace

TBateau EtendBateau(TBateau bateau, int taille) {
    TBateau impasse = bateau;
    return Etend(bateau, taille, 0, &impasse) ? bateau : impasse;
}

std::vector<TCase*> PoseBateau(const TBateau& modele) {
    SemeAuBesoin();
    const int taille = modele.taille;
    static thread_local std::vector<TCase*> libres;
    CasesVides(*modele.grille, libres);
    TBateau depart(modele.grille);
    depart.cases.reserve(static_cast<size_t>(std::max(taille, 1)));
    // Start squares in random order.
    for (size_t i = 0; i < libres.size(); ++i) {
        depart.cases.clear();
        depart.taille = 0;
        depart.Ajoute(Suivante(libres, i));
        if (!Etend(depart, taille, 0, nullptr)) continue;
        for (int k = 0; k < taille; ++k) depart.cases[static_cast<size_t>(k)]->etat = CaseBateau;
        return std::move(depart.cases);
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
