#include "Optimum.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <unordered_map>
#include <utility>

#include "ai/Emplacements.h"

namespace {
uint32_t Local(const TMasque& m) {
    uint32_t b = 0;
    m.PourChaque([&](int i) { b |= uint32_t{1} << (TMasque::Colonne(i) * 5 + TMasque::Ligne(i)); });
    return b;
}

int Compte(uint32_t b) { return __builtin_popcount(b); }

// The eight turns and mirrors of the grid, square by square.
int Image(int k, int i) {
    int c = i / 5, l = i % 5;
    if (k & 1) c = 4 - c;
    if (k & 2) l = 4 - l;
    if (k & 4) std::swap(c, l);
    return c * 5 + l;
}

uint32_t Image(int k, uint32_t b) {
    uint32_t r = 0;
    for (; b; b &= b - 1) r |= uint32_t{1} << Image(k, __builtin_ctz(b));
    return r;
}

// A fleet by its ships, the two single squares in order.
std::pair<uint64_t, uint64_t> Cle(const TFlotteCinq& f) {
    const uint32_t u = std::min(f.bateaux[2], f.bateaux[3]), v = std::max(f.bateaux[2], f.bateaux[3]);
    return {uint64_t{f.bateaux[0]} << 25 | f.bateaux[1], uint64_t{u} << 25 | v};
}

// What the search knows of a position: the fleets still possible, by the
// sum of a random number each (their set, up to the grid's turns and
// mirrors), and the hits.
struct TPosition {
    uint64_t flottes = 0;
    uint32_t touches = 0;
    bool operator==(const TPosition& o) const { return flottes == o.flottes && touches == o.touches; }
};

struct THachage {
    size_t operator()(const TPosition& p) const {
        const uint64_t h = (p.flottes ^ uint64_t{p.touches} * 0xBF58476D1CE4E5B9ull) * 0x94D049BB133111EBull;
        return static_cast<size_t>(h ^ (h >> 31));
    }
};

class TRecherche {
public:
    explicit TRecherche(std::vector<TFlotteCinq> f) : flottes(std::move(f)) {
        // A random number for each fleet, the same under every turn: the
        // image of a fleet takes the number of that fleet, drawn once.
        uint64_t etat = 0x243F6A8885A308D3ull;
        std::map<std::pair<uint64_t, uint64_t>, uint64_t> aleas;
        auto alea = [&](const TFlotteCinq& flotte) {
            const auto [it, neuf] = aleas.emplace(Cle(flotte), 0);
            if (neuf) {
                uint64_t z = (etat += 0x9E3779B97F4A7C15ull);
                z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
                z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
                it->second = z ^ (z >> 31);
            }
            return it->second;
        };
        for (int k = 0; k < 8; ++k) {
            auto& table = tirages[static_cast<size_t>(k)];
            table.resize(flottes.size());
            for (size_t i = 0; i < flottes.size(); ++i) {
                TFlotteCinq image;
                for (size_t b = 0; b < 4; ++b) image.bateaux[b] = Image(k, flottes[i].bateaux[b]);
                table[i] = alea(image);
            }
        }
    }

    // The fewest shots, on average over the fleets `possibles`, to sink
    // every ship, `touches` hit so far: exact when below `borne`, else only
    // some value no lower than `borne` (the caller has a better shot).
    double Valeur(const std::vector<int>& possibles, uint32_t touches, double borne) {
        if (possibles.size() == 1) return Compte(flottes[static_cast<size_t>(possibles[0])].navires & ~touches);
        uint32_t partout = ~uint32_t{0}, quelquePart = 0;
        std::array<uint64_t, 8> sommes{};
        for (int f : possibles) {
            partout &= flottes[static_cast<size_t>(f)].navires;
            quelquePart |= flottes[static_cast<size_t>(f)].navires;
            for (size_t k = 0; k < 8; ++k) sommes[k] += tirages[k][static_cast<size_t>(f)];
        }
        partout &= ~touches;
        quelquePart &= ~touches;
        // A square every fleet still possible has a ship on must be shot
        // anyway: shot now, its answer only tells more.
        if (partout) return Coup(possibles, touches, __builtin_ctz(partout), borne);
        TPosition cle{~uint64_t{0}, 0};
        for (int k = 0; k < 8; ++k) {
            const TPosition p{sommes[static_cast<size_t>(k)], Image(k, touches)};
            if (p.flottes < cle.flottes || (p.flottes == cle.flottes && p.touches < cle.touches)) cle = p;
        }
        auto trouve = memoire.find(cle);
        if (trouve != memoire.end()) {
            if (trouve->second.exacte || trouve->second.valeur >= borne) return trouve->second.valeur;
        }
        // The squares most likely hit first: a shot costs at least one, less
        // its chance of a hit, above what is left to hit.
        std::array<int, 25> sur{};
        int reste = 0;
        for (int f : possibles) Ajoute(sur, reste, flottes[static_cast<size_t>(f)].navires & ~touches);
        const double n = static_cast<double>(possibles.size());
        std::vector<std::pair<double, int>> ordre;
        for (uint32_t b = quelquePart; b; b &= b - 1) {
            const int x = __builtin_ctz(b);
            ordre.push_back({1 + reste / n - sur[static_cast<size_t>(x)] / n, x});
        }
        std::sort(ordre.begin(), ordre.end());
        double meilleure = borne;
        bool trouvee = false;
        for (const auto& [plancher, x] : ordre) {
            if (plancher >= meilleure) break;
            const double v = Coup(possibles, touches, x, meilleure);
            if (v < meilleure) {
                meilleure = v;
                trouvee = true;
            }
        }
        // No shot below the bound: what is known is that none is.
        const TEntree entree{trouvee ? meilleure : borne, trouvee};
        if (trouve != memoire.end()) trouve->second = entree;
        else {
            memoire.emplace(cle, entree);
        }
        return entree.valeur;
    }

    long Etats() const { return static_cast<long>(memoire.size()); }

private:
    struct TEntree {
        double valeur;
        bool exacte;  // else a lower bound
    };

    // The least the fleets can cost from here: what is left to hit, on
    // average, and, with no square sure to be hit, the chance that the next
    // shot misses. From the count of the fleets with a ship on each square.
    static double Plancher(const std::array<int, 25>& sur, int n, int reste) {
        if (n <= 0) return 0;
        int plus = 0;
        for (int c : sur) plus = std::max(plus, c);
        const double r = static_cast<double>(reste) / n;
        return n == 1 || plus == n ? r : r + 1 - static_cast<double>(plus) / n;
    }

    void Ajoute(std::array<int, 25>& sur, int& reste, uint32_t b) const {
        reste += Compte(b);
        for (; b; b &= b - 1) ++sur[static_cast<size_t>(__builtin_ctz(b))];
    }

    double Reste(const std::vector<int>& possibles, uint32_t touches) const {
        std::array<int, 25> sur{};
        int reste = 0;
        for (int f : possibles) Ajoute(sur, reste, flottes[static_cast<size_t>(f)].navires & ~touches);
        return Plancher(sur, static_cast<int>(possibles.size()), reste);
    }

    // 0 water, 1 hit, 2 sunk.
    static size_t Reponse(const TFlotteCinq& flotte, uint32_t touches, uint32_t bit) {
        if (!(flotte.navires & bit)) return 0;
        uint32_t bateau = 0;
        for (uint32_t b : flotte.bateaux)
            if (b & bit) bateau = b;
        // Ships never touch: a ship whose every square is hit is the hit
        // piece itself, the same in every fleet that sinks it here.
        return (bateau & ~(touches | bit)) == 0 ? 2 : 1;
    }

    // One shot at x, then the best from each answer (water, hit, sunk):
    // exact when below `borne`.
    double Coup(const std::vector<int>& possibles, uint32_t touches, int x, double borne) {
        const uint32_t bit = uint32_t{1} << x;
        std::array<std::vector<int>, 3> reponses;
        for (int f : possibles) reponses[Reponse(flottes[static_cast<size_t>(f)], touches, bit)].push_back(f);
        const double n = static_cast<double>(possibles.size());
        const uint32_t apres[3] = {touches, touches | bit, touches | bit};
        // Each answer's share and the least it can cost.
        std::array<double, 3> part{}, plancher{};
        double reste = 0;
        for (size_t a = 0; a < 3; ++a) {
            if (reponses[a].empty()) continue;
            part[a] = static_cast<double>(reponses[a].size()) / n;
            plancher[a] = Reste(reponses[a], apres[a]);
            reste += part[a] * plancher[a];
        }
        // Not even the least each answer can cost keeps the shot below the bound.
        if (1 + reste >= borne) return 1 + reste;
        double somme = 1;
        for (size_t a = 0; a < 3; ++a) {
            if (reponses[a].empty()) continue;
            reste -= part[a] * plancher[a];
            // What this answer may cost for the shot to stay below the bound.
            const double budget = (borne - somme - reste) / part[a];
            const double v = Valeur(reponses[a], apres[a], budget);
            somme += part[a] * v;
            if (v >= budget) return std::max(somme + reste, borne);
        }
        return somme;
    }

    std::vector<TFlotteCinq> flottes;
    std::array<std::vector<uint64_t>, 8> tirages;
    std::unordered_map<TPosition, TEntree, THachage> memoire;
};
}  // namespace

std::vector<TFlotteCinq> FlottesCinqCases(int forme) {
    const TEmplacements& t = Emplacements(5, forme);
    std::vector<TFlotteCinq> flottes;
    const auto& uns = t.parTaille[1];
    for (const TEmplacement& a : t.parTaille[3])
        for (const TEmplacement& b : t.parTaille[2]) {
            if (b.cases.Croise(a.cases | a.abords)) continue;
            const TMasque pris = a.cases | a.abords | b.cases | b.abords;
            for (size_t i = 0; i < uns.size(); ++i) {
                if (uns[i].cases.Croise(pris)) continue;
                for (size_t j = i + 1; j < uns.size(); ++j) {
                    if (uns[j].cases.Croise(pris | uns[i].abords)) continue;
                    TFlotteCinq f;
                    f.bateaux = {Local(a.cases), Local(b.cases), Local(uns[i].cases), Local(uns[j].cases)};
                    for (uint32_t m : f.bateaux) f.navires |= m;
                    flottes.push_back(f);
                }
            }
        }
    return flottes;
}

TOptimum OptimumParmi(const std::vector<TFlotteCinq>& flottes) {
    TOptimum o;
    o.flottes = static_cast<long>(flottes.size());
    if (flottes.empty()) return o;
    TRecherche recherche(flottes);
    std::vector<int> toutes(flottes.size());
    for (size_t i = 0; i < toutes.size(); ++i) toutes[i] = static_cast<int>(i);
    o.tirs = recherche.Valeur(toutes, 0, std::numeric_limits<double>::infinity());
    o.etats = recherche.Etats();
    return o;
}

TOptimum OptimumCinqCases(int forme) { return OptimumParmi(FlottesCinqCases(forme)); }
