#include "ai/Densite.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>

#include "ai/Qualite.h"
#include "model/Bateau.h"
#include "model/Composition.h"

namespace {
constexpr int EssaisAuHasard = 32;  // random picks of a place before a full scan

// Squares of a set, split into pieces whose squares touch, diagonals included.
std::vector<TMasque> Morceaux(const TEmplacements& t, TMasque reste) {
    std::vector<TMasque> morceaux;
    while (!reste.Vide()) {
        int premier = -1;
        reste.PourChaque([&](int i) {
            if (premier < 0) premier = i;
        });
        TMasque morceau, front;
        front.Ajoute(premier);
        while (!front.Vide()) {
            morceau |= front;
            TMasque suivant;
            front.PourChaque([&](int i) { suivant |= t.voisinage[static_cast<size_t>(i)]; });
            front = (suivant & reste).Sauf(morceau);
        }
        morceaux.push_back(morceau);
        reste = reste.Sauf(morceau);
    }
    return morceaux;
}

// What every draw of one shot shares.
struct TPreparation {
    const TEmplacements* t = nullptr;
    std::vector<TEmplacement> coules;
    // For each damaged piece, the places of the ships that could hold it,
    // with the running sum of how likely each is before anything is known.
    std::vector<std::vector<const TEmplacement*>> couvrants;
    std::vector<std::vector<double>> cumuls;
    // Places away from every damaged ship, by size.
    std::array<std::vector<const TEmplacement*>, 5> libres;
    TMasque cibles;
    bool possible = true;
    double pente = 0;
    std::array<double, 5> penteTotale{};  // the lean of all the free places of each size
    // With a lean, the free places of each size by their squares on the edge,
    // and the running sum of the lean of those groups.
    std::array<std::array<std::vector<const TEmplacement*>, 5>, 5> parBord;
    std::array<std::array<double, 5>, 5> cumulBord{};
    std::array<double, 5> penche{1, 1, 1, 1, 1};  // the lean of a place by its squares on the edge
};

double Uniforme(TAlea& alea) { return static_cast<double>(alea.Suivant() >> 11) * 0x1.0p-53; }

TPreparation Prepare(const TConnaissance& k, double pente = 0) {
    TPreparation p;
    p.pente = pente;
    for (int n = 0; n < 5; ++n) p.penche[static_cast<size_t>(n)] = std::exp(pente * n);
    p.t = &Emplacements(k.cote, k.forme);
    const TEmplacements& t = *p.t;
    for (const TMasque& c : k.coules) p.coules.push_back(DecritEmplacement(t, c));
    const TMasque zoneTouchee = k.touche | t.Abords(k.touche);
    for (int s = 1; s <= 4; ++s) {
        if (k.restants[static_cast<size_t>(s)] <= 0) continue;
        for (const TEmplacement& e : t.parTaille[static_cast<size_t>(s)])
            if (e.cases.Inclus(k.inconnu) && !e.cases.Croise(zoneTouchee))
                p.libres[static_cast<size_t>(s)].push_back(&e);
    }
    for (int s = 1; s <= 4; ++s) {
        double somme = 0;
        auto& groupes = p.parBord[static_cast<size_t>(s)];
        for (const TEmplacement* e : p.libres[static_cast<size_t>(s)]) {
            somme += p.penche[static_cast<size_t>(e->auBord)];
            if (pente != 0) groupes[static_cast<size_t>(e->auBord)].push_back(e);
        }
        double cumul = 0;
        for (size_t b = 0; b < 5; ++b)
            p.cumulBord[static_cast<size_t>(s)][b] = cumul += p.penche[b] * static_cast<double>(groupes[b].size());
        p.penteTotale[static_cast<size_t>(s)] = somme;
    }
    const TMasque permis = k.inconnu | k.touche;
    for (const TMasque& morceau : Morceaux(t, k.touche)) {
        std::vector<const TEmplacement*> liste;
        std::vector<double> cumul;
        double somme = 0;
        for (int s = 1; s <= 4; ++s) {
            if (k.restants[static_cast<size_t>(s)] <= 0) continue;
            // A ship stands on any of the places of its size alike: one place
            // of a size with many places (free shapes, long ships) is less
            // likely than one of a size with few. As many chances as ships of
            // that size afloat.
            const auto& places = t.parTaille[static_cast<size_t>(s)];
            const double chance = k.restants[static_cast<size_t>(s)] / static_cast<double>(places.size());
            for (const TEmplacement& e : places) {
                // The whole piece and at least one square not hit yet (it is
                // afloat), no other hit square beside it.
                if (!morceau.Inclus(e.cases) || !e.cases.Inclus(permis)) continue;
                if (e.cases.Sauf(morceau).Vide() || e.abords.Croise(k.touche)) continue;
                liste.push_back(&e);
                cumul.push_back(somme += chance);
            }
        }
        if (liste.empty()) p.possible = false;
        // Where the damaged ship goes on: beside it by the shape rule.
        TMasque suite;
        morceau.PourChaque([&](int i) {
            t.voisinage[static_cast<size_t>(i)].PourChaque([&](int j) {
                if (k.forme == 2 || TMasque::Colonne(i) == TMasque::Colonne(j) || TMasque::Ligne(i) == TMasque::Ligne(j))
                    suite.Ajoute(j);
            });
        });
        for (const TEmplacement* e : liste) p.cibles |= e->cases & k.inconnu & suite;
        p.couvrants.push_back(std::move(liste));
        p.cumuls.push_back(std::move(cumul));
    }
    if (k.touche.Vide()) p.cibles = k.inconnu;
    return p;
}

// A place among those of a list that are still free, drawn in proportion
// to `chance(place)`, and an estimate of the share of the list's chance the
// free places hold. A fleet laid out ship after ship among the places left
// is the more likely the fewer places were left: its weight is multiplied
// by that share, so that the draws stand for every legal fleet alike. Random
// picks until a few fall on free places (one less than that count over one
// less than the picks estimates the share without bias), or, when little
// room is left, a scan of the whole list.
template <class FPioche, class FChance>
const TEmplacement* PlaceLibre(const std::vector<const TEmplacement*>& liste, const TMasque& bloque,
                               const std::array<int, 5>& restants, FPioche pioche, FChance chance, TAlea& alea,
                               double& part) {
    constexpr int Reussites = 2;
    auto libre = [&](const TEmplacement* e) { return restants[static_cast<size_t>(e->taille)] > 0 && !e->cases.Croise(bloque); };
    const TEmplacement* choisi = nullptr;
    int essais = 0, reussites = 0;
    while (reussites < Reussites && essais < EssaisAuHasard) {
        const TEmplacement* e = pioche();
        ++essais;
        if (e && libre(e)) {
            if (!choisi) choisi = e;
            ++reussites;
        }
    }
    if (reussites == Reussites) {
        part = (Reussites - 1) / static_cast<double>(essais - 1);
        return choisi;
    }
    double total = 0, libres = 0;
    for (const TEmplacement* e : liste) {
        total += chance(e);
        if (libre(e)) libres += chance(e);
    }
    if (libres <= 0) return nullptr;
    part = libres / total;
    double u = Uniforme(alea) * libres;
    const TEmplacement* dernier = nullptr;  // should rounding leave u above 0
    for (const TEmplacement* e : liste)
        if (libre(e)) {
            dernier = e;
            if ((u -= chance(e)) < 0) return e;
        }
    return dernier;
}

// One whole fleet drawn at random among those the knowledge allows, or false.
// `correction` is its weight: every legal fleet consistent with the
// knowledge is as likely as any other once weighted.
bool TireFlotte(const TConnaissance& k, const TPreparation& p, TAlea& alea,
                std::vector<const TEmplacement*>& flotte, double& correction) {
    flotte.clear();
    correction = 1;
    std::array<int, 5> restants = k.restants;
    TMasque bloque;  // the ships drawn and the squares around them
    auto pose = [&](const TEmplacement* e) {
        flotte.push_back(e);
        bloque |= e->cases | e->abords;
        --restants[static_cast<size_t>(e->taille)];
    };
    for (size_t m = 0; m < p.couvrants.size(); ++m) {
        const auto& liste = p.couvrants[m];
        const auto& cumul = p.cumuls[m];
        // A place of each size is drawn with its size's chance: the weight
        // takes that chance back out too.
        auto chance = [&](const TEmplacement* e) {
            return k.restants[static_cast<size_t>(e->taille)] /
                   static_cast<double>(p.t->parTaille[static_cast<size_t>(e->taille)].size());
        };
        auto pioche = [&]() {
            const double u = Uniforme(alea) * cumul.back();
            const size_t r = static_cast<size_t>(std::upper_bound(cumul.begin(), cumul.end(), u) - cumul.begin());
            return liste[std::min(r, liste.size() - 1)];
        };
        double part = 1;
        const TEmplacement* choisi = PlaceLibre(liste, bloque, restants, pioche, chance, alea, part);
        if (!choisi) return false;
        // The share is of the whole list's chance: the weight counts the
        // fleets themselves, whichever sizes stand on the hit ships.
        correction *= part * cumul.back() / chance(choisi);
        pose(choisi);
    }
    // The largest first, as a random fleet is laid out.
    for (int s = 4; s >= 1; --s) {
        const auto& liste = p.libres[static_cast<size_t>(s)];
        const auto& cumul = p.cumulBord[static_cast<size_t>(s)];
        const auto& groupes = p.parBord[static_cast<size_t>(s)];
        auto chance = [&](const TEmplacement* e) {
            return p.pente != 0 ? p.penche[static_cast<size_t>(e->auBord)] : 1.0;
        };
        auto pioche = [&]() -> const TEmplacement* {
            if (p.pente == 0) return liste[static_cast<size_t>(alea.Entier(static_cast<int>(liste.size())))];
            // Drawn in proportion to its lean: a group by the lean of all its
            // places, then any place of it.
            const double u = Uniforme(alea) * cumul[4];
            size_t b = 0;
            while (b < 4 && (u >= cumul[b] || groupes[b].empty())) ++b;
            const auto& groupe = groupes[b];
            if (groupe.empty()) return nullptr;
            return groupe[static_cast<size_t>(alea.Entier(static_cast<int>(groupe.size())))];
        };
        // Ships of one size come out in any order: a fleet with n of them
        // free is drawn n! ways.
        for (int n = 1; restants[static_cast<size_t>(s)] > 0; ++n) {
            if (liste.empty()) return false;
            double part = 1;
            const TEmplacement* choisi = PlaceLibre(liste, bloque, restants, pioche, chance, alea, part);
            if (!choisi) return false;
            // Each fleet's weight takes the lean back out. The share is of
            // the whole list's lean: how many ships of a size are drawn here
            // depends on those put on the hit ships, and each of them must
            // weigh its places as they are.
            correction *= part * p.penteTotale[static_cast<size_t>(s)] / chance(choisi) / n;
            pose(choisi);
        }
    }
    return true;
}
}  // namespace

TPoidsClasses PoidsNeutres() {
    TPoidsClasses p;
    for (auto& ligne : p.poids)
        for (double& x : ligne) x = 1;
    p.neutre = true;
    return p;
}

TEmplacement DecritEmplacement(const TEmplacements& t, const TMasque& cases) {
    TEmplacement e;
    e.cases = cases;
    e.abords = t.Abords(cases);
    bool coin = false, bord = false;
    cases.PourChaque([&](int i) {
        const int c = TMasque::Colonne(i), l = TMasque::Ligne(i);
        const bool x = c == 0 || c == t.cote - 1, y = l == 0 || l == t.cote - 1;
        ++e.taille;
        if (x || y) ++e.auBord, bord = true;
        if (x && y) coin = true;
    });
    e.classe = ClassePosition(coin, bord, static_cast<TForme>(t.forme));
    return e;
}

std::array<int, 5> FlotteEntiere(int cote) {
    const auto composition = CompositionDe(cote);
    std::array<int, 5> restants{};
    for (size_t s = 1; s < restants.size(); ++s) restants[s] = composition[s - 1];
    return restants;
}

std::pair<int, int> ClasseFlotte(const std::vector<const TEmplacement*>& bateaux, int cote, int forme) {
    // The same sums as the measures of a fleet: the halo is the water around
    // the ships, diagonals included.
    double etale = 0, serre = 0;
    int taille = 0, auBord = 0;
    TMasque navires, abords;
    for (const TEmplacement* b : bateaux) {
        etale += HaloEtaleBateau(b->taille, b->classe);
        serre += HaloSerreBateau(b->taille, b->classe);
        taille += b->taille;
        auBord += b->auBord;
        navires |= b->cases;
        abords |= b->abords;
    }
    const double halo = abords.Sauf(navires).Compte();
    const double x = CompacteBrute(etale, serre, halo);
    const double y = MarginaleBrute(auBord, taille);
    const int indice = IndiceTaille(cote);
    const TForme regle = static_cast<TForme>(forme);  // the expert keeps the shape's number
    return {NiveauQualite(EchelleQualite(indice, regle, true, x)),
            NiveauQualite(EchelleQualite(indice, regle, false, y))};
}

namespace {
// Draws `flottes` fleets and hands each one's ships afloat and weight to f.
template <class F>
bool TireFlottes(const TConnaissance& k, const TPoidsClasses& poids, int flottes, TAlea& alea, TMasque& cibles,
                 F f) {
    const TPreparation p = Prepare(k, poids.penteBord);
    if (!p.possible) return false;
    cibles = p.cibles;
    std::vector<const TEmplacement*> flotte, entiere;
    for (int n = 0; n < flottes; ++n) {
        double correction = 1;
        if (!TireFlotte(k, p, alea, flotte, correction)) continue;
        double w = correction;
        if (!poids.neutre) {
            entiere = flotte;
            for (const TEmplacement& c : p.coules) entiere.push_back(&c);
            const auto [c, m] = ClasseFlotte(entiere, k.cote, k.forme);
            w *= poids.poids[c][m];
        }
        TMasque navires;
        for (const TEmplacement* e : flotte) navires |= e->cases;
        f(navires, w);
    }
    return true;
}

void Compte(TDensite& d, const TConnaissance& k, const TMasque& navires, double w) {
    (navires & k.inconnu).PourChaque([&](int i) { d.score[static_cast<size_t>(i)] += w; });
    d.total += w;
    ++d.flottes;
}

bool MemesPoids(const TPoidsClasses& a, const TPoidsClasses& b) {
    if (a.neutre != b.neutre || a.penteBord != b.penteBord) return false;
    for (int c = 0; c < 5; ++c)
        for (int m = 0; m < 5; ++m)
            if (a.poids[c][m] != b.poids[c][m]) return false;
    return true;
}

// Whether `apres` is `avant` with more water found and nothing else.
bool SeulementDeLEau(const TConnaissance& avant, const TConnaissance& apres) {
    return avant.cote == apres.cote && avant.forme == apres.forme && avant.touche == apres.touche &&
           avant.coules == apres.coules && avant.restants == apres.restants &&
           apres.inconnu.Inclus(avant.inconnu) && !(apres.inconnu == avant.inconnu);
}
}  // namespace

TDensite DensiteEchantillonnee(const TConnaissance& k, const TPoidsClasses& poids, int flottes, TAlea& alea) {
    TDensite d;
    TMasque cibles;
    auto compte = [&](const TMasque& n, double w) { Compte(d, k, n, w); };
    if (!TireFlottes(k, poids, flottes, alea, cibles, compte)) return d;
    d.cibles = cibles;
    return d;
}

TDensite DensiteAvecReserve(const TConnaissance& k, const TPoidsClasses& poids, int flottes, int garde,
                            TAlea& alea, TReserve& reserve) {
    TDensite d;
    auto& navires = reserve.navires;
    auto& poidsFlottes = reserve.poidsFlottes;
    if (reserve.pleine && MemesPoids(reserve.poids, poids) && SeulementDeLEau(reserve.k, k)) {
        // Only the fleets with no ship on the new water still fit.
        const TMasque eau = reserve.k.inconnu.Sauf(k.inconnu);
        size_t gardees = 0;
        for (size_t i = 0; i < navires.size(); ++i)
            if (!navires[i].Croise(eau)) {
                navires[gardees] = navires[i];
                poidsFlottes[gardees++] = poidsFlottes[i];
            }
        navires.resize(gardees);
        poidsFlottes.resize(gardees);
    } else {
        navires.clear();
        poidsFlottes.clear();
    }
    reserve.pleine = false;
    TMasque cibles;
    const bool possible = TireFlottes(k, poids, flottes, alea, cibles, [&](const TMasque& n, double w) {
        navires.push_back(n);
        poidsFlottes.push_back(w);
    });
    if (!possible) {
        navires.clear();
        poidsFlottes.clear();
        return d;
    }
    const size_t plafond = static_cast<size_t>(std::max(garde, flottes));
    if (navires.size() > plafond) {
        const auto enTrop = static_cast<std::ptrdiff_t>(navires.size() - plafond);
        navires.erase(navires.begin(), navires.begin() + enTrop);
        poidsFlottes.erase(poidsFlottes.begin(), poidsFlottes.begin() + enTrop);
    }
    for (size_t i = 0; i < navires.size(); ++i) Compte(d, k, navires[i], poidsFlottes[i]);
    d.cibles = cibles;
    reserve.pleine = true;
    reserve.k = k;
    reserve.poids = poids;
    return d;
}

int MeilleureCase(const TMasque& cibles, const std::array<double, 144>& score, TAlea& alea) {
    int meilleure = -1, exaequo = 0;
    cibles.PourChaque([&](int i) {
        const double s = score[static_cast<size_t>(i)];
        if (meilleure < 0 || s > score[static_cast<size_t>(meilleure)]) {
            meilleure = i;
            exaequo = 1;
        } else if (s == score[static_cast<size_t>(meilleure)] && alea.Entier(++exaequo) == 0) {
            meilleure = i;  // each of the tied squares equally likely
        }
    });
    return meilleure;
}

const std::array<std::array<double, 5>, 5>& ClassesDeBase(int cote, int forme) {
    static std::map<std::pair<int, int>, std::array<std::array<double, 5>, 5>> tables;
    const auto trouve = tables.find({cote, forme});
    if (trouve != tables.end()) return trouve->second;
    constexpr int Flottes = 4000;
    TConnaissance k;
    k.cote = cote;
    k.forme = forme;
    k.inconnu = Emplacements(cote, forme).grille;
    k.restants = FlotteEntiere(cote);
    const TPreparation p = Prepare(k);
    TAlea alea(0x5157ull + static_cast<uint64_t>(cote * 3 + forme));
    std::array<std::array<double, 5>, 5> frequences{};
    std::vector<const TEmplacement*> flotte;
    double n = 0;
    double correction = 1;
    for (int i = 0; i < Flottes; ++i) {
        if (!TireFlotte(k, p, alea, flotte, correction)) continue;
        const auto [c, m] = ClasseFlotte(flotte, cote, forme);
        frequences[static_cast<size_t>(c)][static_cast<size_t>(m)] += correction;
        n += correction;
    }
    for (auto& ligne : frequences)
        for (double& x : ligne) x /= n > 0 ? n : 1;
    return tables[{cote, forme}] = frequences;
}
