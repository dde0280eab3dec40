#include "Tireurs.h"

#include <algorithm>
#include <climits>

#include "ai/Expert.h"
#include "ai/Tireur.h"
#include "game/Joueur.h"
#include "model/Hasard.h"

namespace {
// A damaged ship is finished before any other square is looked at.
constexpr double PoidsChasse = 1e6;

// One draw gives a rank, and the walk over the mask counts down to it: rank 2 of 5 picks the third
// square. An empty mask gives -1 without drawing.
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
                // Hits at (3,4) and (4,4) let (2,4) through as aligned but reject (3,5), which
                // lies only across the line. A lone hit sets neither flag, so its four sides stay
                // open.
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

TMasque MotifParite(const TConnaissance& k) {
    bool grands = false;
    for (int s = 2; s <= 4; ++s) grands = grands || k.restants[static_cast<size_t>(s)] > 0;
    TMasque motif;
    if (!grands) return motif;
    const TMasque grille = Emplacements(k.cote, k.forme).grille;
    if (k.forme == 2) {
        // Two squares touching, corners too, always hold one outside the
        // squares of even column and row.
        grille.PourChaque([&](int i) {
            if (TMasque::Colonne(i) % 2 != 0 || TMasque::Ligne(i) % 2 != 0) motif.Ajoute(i);
        });
        return motif;
    }
    // Two squares side by side are of both colours; on an odd grid the
    // colour of the corners has one square more.
    grille.PourChaque([&](int i) {
        if ((TMasque::Colonne(i) + TMasque::Ligne(i)) % 2 == 1) motif.Ajoute(i);
    });
    return motif;
}

std::vector<double> DensiteIndependante(const TConnaissance& k) {
    const TEmplacements& t = Emplacements(k.cote, k.forme);
    std::vector<double> score(144, 0.0);
    // Hit squares have left `inconnu`, so they must be added back for a damaged ship's places to
    // count.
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
            // With two ships of 3 afloat, a place through a hit adds 2,000,000 to each of its
            // unknown squares, any other place just 2.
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
        // The pattern first, then the squares only one-square ships can hold.
        const TMasque motif = MotifParite(k) & k.inconnu;
        if (!motif.Vide()) return AuHasard(motif, alea);
    }
    return AuHasard(k.inconnu, alea);
}

namespace {
class TTireurDeReference : public TTireur {
public:
    explicit TTireurDeReference(TTireurReference t) : type(t) {}
    TCase Choisit(TJoueur& p) override {
        TConnaissance k;
        // A picture the composition does not allow comes only from lies:
        // the game's own targeting then finds them.
        if (!ConnaissanceDe(p, k)) return TireurDuJeu().Choisit(p);
        TAlea alea(static_cast<uint64_t>(EntierAuHasard(0, INT_MAX)) * 0x2545F4914F6CDD1Dull + 1);
        const int i = TirReference(type, k, alea);
        if (i < 0) return TireurDuJeu().Choisit(p);
        const int colonne = TMasque::Colonne(i), ligne = TMasque::Ligne(i);
        // The hunt list keeps meaning "squares around the damaged ship not tried yet".
        auto& liste = p.candidats;
        liste.erase(std::remove_if(liste.begin(), liste.end(),
                                   [&](const TCase* c) { return c->colonne == colonne && c->ligne == ligne; }),
                    liste.end());
        return p.adversaire.grille.Case(colonne, ligne);
    }

private:
    TTireurReference type;
};
}  // namespace

TTireur& TireurReference(TTireurReference t) {
    static TTireurDeReference tireurs[] = {TTireurDeReference(TTireurReference::Hasard),
                                           TTireurDeReference(TTireurReference::ChasseCible),
                                           TTireurDeReference(TTireurReference::Parite),
                                           TTireurDeReference(TTireurReference::Densite)};
    return tireurs[static_cast<int>(t)];
}
