#include "Tireurs.h"

#include <algorithm>

namespace {
// A damaged ship is finished before any other square is looked at.
constexpr double PoidsChasse = 1e6;

int AuHasard(const TMasque& m, TAlea& alea) {
    const int n = m.Compte();
    if (n == 0) return -1;
    int rang = alea.Entier(n), choisie = -1;
    m.PourChaque([&](int i) {
        if (rang-- == 0) choisie = i;
    });
    return choisie;
}

// The squares next to the damaged ships where they can go on, by the shape
// rule: the two ends of a straight line, else side by side (corners too
// under the free rule).
TMasque Suites(const TConnaissance& k) {
    const TEmplacements& t = Emplacements(k.cote, k.forme);
    TMasque suites;
    k.touche.PourChaque([&](int i) {
        const int c = TMasque::Colonne(i), l = TMasque::Ligne(i);
        t.voisinage[static_cast<size_t>(i)].PourChaque([&](int j) {
            const int dc = TMasque::Colonne(j) - c, dl = TMasque::Ligne(j) - l;
            if (k.forme != 2 && dc != 0 && dl != 0) return;
            if (k.forme == 0) {
                // Along the line the hits already make, if they make one.
                bool aligne = false, travers = false;
                t.voisinage[static_cast<size_t>(i)].PourChaque([&](int v) {
                    if (!k.touche.Contient(v)) return;
                    const int vc = TMasque::Colonne(v) - c, vl = TMasque::Ligne(v) - l;
                    if (vc != 0 && vl != 0) return;
                    if ((vc == 0) == (dc == 0)) aligne = true; else travers = true;
                });
                if (travers && !aligne) return;
            }
            suites.Ajoute(j);
        });
    });
    return suites & k.inconnu;
}
}  // namespace

const char* NomTireur(TTireurReference t) {
    switch (t) {
        case TTireurReference::Hasard: return "random";
        case TTireurReference::ChasseCible: return "hunt/target";
        case TTireurReference::Parite: return "hunt/target, parity";
        default: return "density";
    }
}

TConnaissance ConnaissanceInitiale(int cote, int forme) {
    TConnaissance k;
    k.cote = cote;
    k.forme = forme;
    k.inconnu = Emplacements(cote, forme).grille;
    k.restants = FlotteEntiere(cote);
    return k;
}

std::vector<double> DensiteIndependante(const TConnaissance& k) {
    const TEmplacements& t = Emplacements(k.cote, k.forme);
    std::vector<double> score(144, 0.0);
    const TMasque permis = k.inconnu | k.touche;
    for (int s = 1; s <= 4; ++s) {
        const int n = k.restants[static_cast<size_t>(s)];
        if (n <= 0) continue;
        for (const TEmplacement& e : t.parTaille[static_cast<size_t>(s)]) {
            if (!e.cases.Inclus(permis)) continue;
            // Never beside a hit it does not hold: ships do not touch.
            if (e.abords.Croise(k.touche)) continue;
            const TMasque neuves = e.cases & k.inconnu;
            if (neuves.Vide()) continue;
            const double w = n * (e.cases.Croise(k.touche) ? PoidsChasse : 1.0);
            neuves.PourChaque([&](int i) { score[static_cast<size_t>(i)] += w; });
        }
    }
    return score;
}

int TirReference(TTireurReference t, const TConnaissance& k, TAlea& alea) {
    if (t == TTireurReference::Hasard) return AuHasard(k.inconnu, alea);
    if (t == TTireurReference::Densite) {
        const auto v = DensiteIndependante(k);
        std::array<double, 144> score{};
        std::copy(v.begin(), v.end(), score.begin());
        return MeilleureCase(k.inconnu, score, alea);
    }
    if (!k.touche.Vide()) {
        const TMasque suites = Suites(k);
        if (!suites.Vide()) return AuHasard(suites, alea);
    }
    if (t == TTireurReference::Parite) {
        // One colour of the board while every ship afloat covers both.
        int plusPetit = 5;
        for (int s = 4; s >= 1; --s)
            if (k.restants[static_cast<size_t>(s)] > 0) plusPetit = s;
        if (plusPetit >= 2) {
            TMasque couleur;
            k.inconnu.PourChaque([&](int i) {
                if ((TMasque::Colonne(i) + TMasque::Ligne(i)) % 2 == 0) couleur.Ajoute(i);
            });
            if (!couleur.Vide()) return AuHasard(couleur, alea);
        }
    }
    return AuHasard(k.inconnu, alea);
}

int Reponse(const std::vector<TMasque>& flotte, const TMasque& touchees, int i) {
    for (const TMasque& b : flotte)
        if (b.Contient(i)) {
            TMasque apres = touchees;
            apres.Ajoute(i);
            return b.Inclus(apres) ? 5 : 4;
        }
    return 0;
}

void NoteReponse(TConnaissance& k, const std::vector<TMasque>& flotte, int i, int code) {
    k.inconnu.Retire(i);
    if (code == 0) return;
    k.touche.Ajoute(i);
    if (code != 5) return;
    for (const TMasque& b : flotte)
        if (b.Contient(i)) {
            k.coules.push_back(b);
            k.touche = k.touche.Sauf(b);
            --k.restants[static_cast<size_t>(b.Compte())];
            // Nothing stands around a wreck.
            k.inconnu = k.inconnu.Sauf(Emplacements(k.cote, k.forme).Abords(b));
        }
}
