#include "ai/Emplacements.h"

#include <map>
#include <memory>
#include <set>

namespace {
bool AuBord(int cote, int i) {
    const int c = TMasque::Colonne(i), l = TMasque::Ligne(i);
    return c == 0 || l == 0 || c == cote - 1 || l == cote - 1;
}

bool DansUnCoin(int cote, int i) {
    const int c = TMasque::Colonne(i), l = TMasque::Ligne(i);
    return (c == 0 || c == cote - 1) && (l == 0 || l == cote - 1);
}

// The squares a ship may grow into from one of its squares: side by side,
// or also corner to corner under the free rule.
std::vector<int> Pas(int cote, int forme, int i) {
    std::vector<int> r;
    const int c = TMasque::Colonne(i), l = TMasque::Ligne(i);
    for (int dc = -1; dc <= 1; ++dc)
        for (int dl = -1; dl <= 1; ++dl) {
            if (dc == 0 && dl == 0) continue;
            if (forme != 2 && dc != 0 && dl != 0) continue;
            const int nc = c + dc, nl = l + dl;
            if (nc < 0 || nl < 0 || nc >= cote || nl >= cote) continue;
            r.push_back(TMasque::Indice(nc, nl));
        }
    return r;
}

std::unique_ptr<TEmplacements> Construit(int cote, int forme) {
    auto t = std::make_unique<TEmplacements>();
    t->cote = cote;
    t->forme = forme;
    for (int c = 0; c < cote; ++c)
        for (int l = 0; l < cote; ++l) t->grille.Ajoute(TMasque::Indice(c, l));
    t->grille.PourChaque([&](int i) {
        for (int j : Pas(cote, 2, i)) t->voisinage[static_cast<size_t>(i)].Ajoute(j);
    });

    // Sets grown square by square: straight lines, or every piece connected
    // under the shape rule, each kept once.
    std::set<TMasque> niveau;
    t->grille.PourChaque([&](int i) {
        TMasque m;
        m.Ajoute(i);
        niveau.insert(m);
    });
    for (int taille = 1; taille <= 4; ++taille) {
        auto& liste = t->parTaille[static_cast<size_t>(taille)];
        for (const TMasque& m : niveau) {
            if (forme == 0 && taille > 1) {
                // A straight ship: its squares share a column or a row.
                int c0 = -1, l0 = -1;
                bool colonne = true, ligne = true;
                m.PourChaque([&](int i) {
                    if (c0 < 0) c0 = TMasque::Colonne(i), l0 = TMasque::Ligne(i);
                    colonne = colonne && TMasque::Colonne(i) == c0;
                    ligne = ligne && TMasque::Ligne(i) == l0;
                });
                if (!colonne && !ligne) continue;
            }
            TEmplacement e;
            e.cases = m;
            e.taille = taille;
            e.abords = t->Abords(m);
            bool coin = false, bord = false;
            m.PourChaque([&](int i) {
                if (AuBord(cote, i)) ++e.auBord, bord = true;
                if (DansUnCoin(cote, i)) coin = true;
            });
            e.classe = coin ? 1 : bord ? 2 : forme == 0 ? 3 : 4;
            liste.push_back(e);
        }
        if (taille == 4) break;
        std::set<TMasque> suivant;
        for (const TMasque& m : niveau)
            m.PourChaque([&](int i) {
                for (int j : Pas(cote, forme, i)) {
                    if (m.Contient(j)) continue;
                    TMasque g = m;
                    g.Ajoute(j);
                    suivant.insert(g);
                }
            });
        niveau.swap(suivant);
    }
    return t;
}
}  // namespace

TMasque TEmplacements::Abords(const TMasque& cases) const {
    TMasque r;
    cases.PourChaque([&](int i) { r |= voisinage[static_cast<size_t>(i)]; });
    return r.Sauf(cases);
}

const TEmplacements& Emplacements(int cote, int forme) {
    // Few rule sets exist: each table is built on first use and kept.
    static std::map<std::pair<int, int>, std::unique_ptr<TEmplacements>> tables;
    auto& t = tables[{cote, forme}];
    if (!t) t = Construit(cote, forme);
    return *t;
}
