#include "Optimum.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <thread>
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

// Binomial coefficients, large enough for every count of answers below.
struct TBinomes {
    double c[64][64]{};
    TBinomes() {
        for (int a = 0; a < 64; ++a) {
            c[a][0] = 1;
            for (int b = 1; b <= a; ++b) c[a][b] = c[a - 1][b - 1] + (b < a ? c[a - 1][b] : 0);
        }
    }
    double operator()(int a, int b) const {
        if (a < 0 || b < 0 || b > a) return 0;
        return a < 64 ? c[a][b] : std::numeric_limits<double>::infinity();
    }
};
const TBinomes Binome;

// The fewest misses any shooter can take on average before every ship is
// sunk, from what the fleets still possible have in common: `n` fleets, `h`
// squares left to hit in each, `parNavires[s]` of them with `s` ships
// afloat, at most `plus` of them with a ship on any one square.
//
// A shooter is a tree of shots; two fleets left apart must end on two
// different strings of answers (their ship squares differ), and a string
// ending after m misses is one of C(h+m-1, m) places of the misses (the
// last answer sinks) times C(h-1, s-1) places of the s answers "sunk" among
// the hits. So the fleets cost at least the m of the cheapest strings,
// one fleet each. Besides, whatever the first shot, at most `plus` fleets
// answer it with a hit: the rest of the strings begin with a miss.
double MoindresRates(int n, int h, const std::array<int, 5>& parNavires, int plus) {
    if (n <= 1 || h <= 0) return 0;
    const double dn = n;
    // The next shot's chance of missing.
    double meilleur = 1 - plus / dn;
    // The strings by the number of ships afloat, each fleet in its own kind.
    double total = 0, etiquettes = 0;
    for (int s = 1; s <= 4; ++s) {
        if (!parNavires[static_cast<size_t>(s)]) continue;
        const double sortes = Binome(h - 1, s - 1);
        etiquettes += sortes;
        double reste = parNavires[static_cast<size_t>(s)];
        for (int m = 0; reste > 0; ++m) {
            const double pris = std::min(reste, Binome(h + m - 1, m) * sortes);
            total += pris * m;
            reste -= pris;
        }
    }
    meilleur = std::max(meilleur, total / dn);
    // Every kind together, with at most `plus` strings beginning with a hit.
    total = 0;
    double reste = dn, touches = 0;
    for (int m = 0; reste > 0; ++m) {
        const double parTouche = h == 1 ? (m == 0 ? 1 : 0) : Binome(h + m - 2, m);
        const double parRate = m == 0 ? 0 : (h == 1 ? 1 : Binome(h + m - 2, m - 1));
        const double a = std::min({reste, parTouche * etiquettes, plus - touches});
        touches += a;
        reste -= a;
        const double b = std::min(reste, parRate * etiquettes);
        reste -= b;
        total += (a + b) * m;
    }
    return std::max(meilleur, total / dn);
}

// What the search has learnt of positions, shared by every thread: a fixed
// number of places, four to a line, the position with the fewest fleets of
// a line given up for a new one (it is the quickest to search again). A
// place is two words, the second the answer, the first the position's key
// mixed with it, so that a place half written by another thread reads as
// empty. A value is kept as shots over all its fleets, a whole number.
class TMemoire {
public:
    explicit TMemoire(size_t octets) {
        size_t lignes = 1;
        while (lignes * 2 * sizeof(TLigne) <= octets) lignes *= 2;
        masque = lignes - 1;
        table = std::make_unique<TLigne[]>(lignes);
    }

    // The value of this position kept, if any.
    bool Lit(uint64_t cle, uint32_t touches, int n, double& valeur) const {
        const TLigne& ligne = table[Ligne(cle, touches)];
        for (const TPlace& p : ligne.places) {
            const uint64_t donnee = p.donnee.load(std::memory_order_relaxed);
            if ((p.mele.load(std::memory_order_relaxed) ^ donnee) != cle || donnee == 0) continue;
            if ((donnee & MasqueTouches) != touches) continue;
            valeur = static_cast<double>(donnee >> 26 & MasqueTotal) / n;
            return true;
        }
        return false;
    }

    // Returns whether the position is new to the memory.
    bool Ecrit(uint64_t cle, uint32_t touches, int n, double valeur) {
        TLigne& ligne = table[Ligne(cle, touches)];
        const uint64_t t = static_cast<uint64_t>(std::llround(valeur * n)) & MasqueTotal;
        const uint64_t poids = static_cast<uint64_t>(std::min(n, 16383));
        const uint64_t donnee = touches | t << 26 | poids << 50;
        TPlace* cible = &ligne.places[0];
        uint64_t moindre = ~uint64_t{0};
        bool neuve = true;
        for (TPlace& p : ligne.places) {
            const uint64_t d = p.donnee.load(std::memory_order_relaxed);
            if (d != 0 && (p.mele.load(std::memory_order_relaxed) ^ d) == cle && (d & MasqueTouches) == touches) {
                cible = &p;
                neuve = false;
                break;
            }
            const uint64_t w = d == 0 ? 0 : (d >> 50) + 1;
            if (w < moindre) {
                moindre = w;
                cible = &p;
            }
        }
        cible->donnee.store(donnee, std::memory_order_relaxed);
        cible->mele.store(cle ^ donnee, std::memory_order_relaxed);
        return neuve;
    }

private:
    static constexpr uint64_t MasqueTouches = (uint64_t{1} << 25) - 1;
    static constexpr uint64_t MasqueTotal = (uint64_t{1} << 24) - 1;
    struct TPlace {
        std::atomic<uint64_t> mele{0}, donnee{0};
    };
    struct alignas(64) TLigne {
        TPlace places[4];
    };
    size_t Ligne(uint64_t cle, uint32_t touches) const {
        uint64_t h = (cle ^ uint64_t{touches} * 0xBF58476D1CE4E5B9ull) * 0x94D049BB133111EBull;
        return static_cast<size_t>(h ^ (h >> 31)) & masque;
    }
    std::unique_ptr<TLigne[]> table;
    size_t masque = 0;
};

// The fleets and what every thread shares.
struct TCommun {
    explicit TCommun(const std::vector<TFlotteCinq>& f, size_t octets) : flottes(f), memoire(octets) {
        for (int k = 0; k < 8; ++k)
            for (int i = 0; i < 25; ++i) images[static_cast<size_t>(k)][static_cast<size_t>(i)] = Image(k, i);
        // A random number for each fleet, the same under every turn: the
        // image of a fleet takes the number of that fleet, drawn once. A
        // set of fleets is known by their sum.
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
        tirages.resize(flottes.size());
        for (size_t i = 0; i < flottes.size(); ++i)
            for (int k = 0; k < 8; ++k) {
                TFlotteCinq image;
                for (size_t b = 0; b < 4; ++b) image.bateaux[b] = Image(k, flottes[i].bateaux[b]);
                tirages[i][static_cast<size_t>(k)] = alea(image);
            }
    }

    uint32_t ImageDe(int k, uint32_t b) const {
        uint32_t r = 0;
        for (; b; b &= b - 1)
            r |= uint32_t{1} << images[static_cast<size_t>(k)][static_cast<size_t>(__builtin_ctz(b))];
        return r;
    }

    std::vector<TFlotteCinq> flottes;
    std::vector<std::array<uint64_t, 8>> tirages;
    std::array<std::array<int, 25>, 8> images{};
    TMemoire memoire;
    std::atomic<bool> fini{false};
    std::atomic<long> etats{0};
};

// 0 water, 1 hit, 2 sunk.
int Reponse(const TFlotteCinq& flotte, uint32_t touches, uint32_t bit) {
    if (!(flotte.navires & bit)) return 0;
    uint32_t bateau = 0;
    for (uint32_t b : flotte.bateaux)
        if (b & bit) bateau = b;
    // Ships never touch: a ship whose every square is hit is the hit
    // piece itself, the same in every fleet that sinks it here.
    return (bateau & ~(touches | bit)) == 0 ? 2 : 1;
}

// What a set of fleets has in common, for the bounds and the shots.
struct TBilan {
    std::array<int, 25> sur{};        // fleets with a ship left to hit on each square
    std::array<int, 5> parNavires{};  // fleets by their ships afloat
    int reste = 0;                    // squares left to hit, every fleet counted
    uint32_t partout = ~uint32_t{0}, quelquePart = 0;
    std::array<uint64_t, 8> sommes{};  // the set's number under each turn of the grid
};

// One thread's search, over fleet numbers kept in its own stack: a shot's
// answers are written above the fleets they split.
class TRecherche {
public:
    TRecherche(TCommun& c, int n) : commun(c), fil(n), pile(commun.flottes.size() * 27) {}

    // The fewest shots, on average over the `n` fleets at `p`, to sink
    // every ship, `touches` hit so far: exact when below `borne`, else only
    // some value no lower than `borne` (the caller has a better shot).
    // `connu`, if given, is what the fleets have in common, worked out already.
    //
    // Below the first shot a position is worked out exactly whatever the
    // bound, and once, unless its floor alone reaches the bound: searching
    // it again under each caller's bound costs far more than it cuts.
    double Valeur(const int* p, int n, uint32_t touches, double borne, int profondeur, const TBilan* connu = nullptr) {
        if (commun.fini.load(std::memory_order_relaxed)) return borne;
        ++noeuds;
        if (n == 1) return Compte(commun.flottes[static_cast<size_t>(p[0])].navires & ~touches);
        TBilan calcule;
        if (!connu) {
            Bilan(p, n, touches, calcule);
            connu = &calcule;
        }
        const TBilan& b = *connu;
        const auto& sommes = b.sommes;
        // A square every fleet still possible has a ship on must be shot
        // anyway: shot now, its answer only tells more.
        if (b.partout) return Coup(p, n, touches, __builtin_ctz(b.partout), borne, profondeur);
        const double plancher = Plancher(b, n);
        if (plancher >= borne) return plancher;
        uint64_t cle = ~uint64_t{0};
        uint32_t cleTouches = 0;
        std::array<bool, 8> invariante{};
        for (int k = 0; k < 8; ++k) {
            const uint32_t t = commun.ImageDe(k, touches);
            const uint64_t s = sommes[static_cast<size_t>(k)];
            invariante[static_cast<size_t>(k)] = s == sommes[0] && t == touches;
            if (s < cle || (s == cle && t < cleTouches)) {
                cle = s;
                cleTouches = t;
            }
        }
        double connue = 0;
        if (commun.memoire.Lit(cle, cleTouches, n, connue)) return connue;
        // The squares most likely hit first; of squares the grid's turns
        // that keep this position exchange, one only.
        std::array<std::pair<int, int>, 25> ordre;
        size_t m = 0;
        for (uint32_t q = b.quelquePart; q; q &= q - 1) {
            const int x = __builtin_ctz(q);
            bool double_ = false;
            for (int k = 1; k < 8 && !double_; ++k)
                double_ = invariante[static_cast<size_t>(k)] &&
                          commun.images[static_cast<size_t>(k)][static_cast<size_t>(x)] < x;
            if (!double_) ordre[m++] = {-b.sur[static_cast<size_t>(x)], x};
        }
        std::sort(ordre.begin(), ordre.begin() + static_cast<long>(m));
        // Threads begin their search near the top on different shots, so
        // that they share the work through the memory.
        size_t debut = 0;
        if (fil > 0 && profondeur == 0) debut = static_cast<size_t>(fil) % m;
        if (fil > 0 && profondeur == 1) debut = static_cast<size_t>(fil / 6 + fil) % m;
        const double dn = n;
        double meilleure = profondeur == 0 ? borne : std::numeric_limits<double>::infinity();
        for (size_t j = 0; j < m; ++j) {
            const auto [moinsSur, x] = ordre[(debut + j) % m];
            // A shot costs one, less its chance of a hit, above what is left to hit.
            if (1 + (b.reste + moinsSur) / dn >= meilleure) {
                if (debut == 0) break;
                continue;
            }
            const double v = Coup(p, n, touches, x, meilleure, profondeur);
            if (profondeur == 0 && suivi && !commun.fini.load(std::memory_order_relaxed))
                std::fprintf(stderr, "optimum: thread %d, first shot at square %d: %s %.6f\n", fil, x,
                             v < meilleure ? "exactly" : "at least", v);
            meilleure = std::min(meilleure, v);
        }
        if (commun.fini.load(std::memory_order_relaxed) || profondeur == 0) return meilleure;
        if (commun.memoire.Ecrit(cle, cleTouches, n, meilleure)) commun.etats.fetch_add(1, std::memory_order_relaxed);
        return meilleure;
    }

    // The exact average of a quick shooter: a square sure to be hit, else
    // the one hit in the most fleets.
    double Politique(const int* p, int n, uint32_t touches) {
        if (n == 1) return Compte(commun.flottes[static_cast<size_t>(p[0])].navires & ~touches);
        TBilan b;
        Bilan(p, n, touches, b);
        int x = 0;
        if (b.partout) x = __builtin_ctz(b.partout);
        else
            for (int i = 1; i < 25; ++i)
                if (b.sur[static_cast<size_t>(i)] > b.sur[static_cast<size_t>(x)]) x = i;
        const uint32_t bit = uint32_t{1} << x;
        std::array<int, 3> tailles{};
        int* dessus = Partage(p, n, touches, bit, tailles);
        double somme = 1;
        const int* q = dessus;
        for (size_t a = 0; a < 3; ++a) {
            if (tailles[a]) somme += tailles[a] * Politique(q, tailles[a], a ? touches | bit : touches) / n;
            q += tailles[a];
        }
        haut = dessus;
        return somme;
    }

    int* Toutes(int n) {
        for (int i = 0; i < n; ++i) pile[static_cast<size_t>(i)] = i;
        haut = pile.data() + n;
        return pile.data();
    }

    long noeuds = 0;
    bool suivi = false;  // each first shot's result on the error output

private:
    void Bilan(const int* p, int n, uint32_t touches, TBilan& b) const {
        for (int i = 0; i < n; ++i) {
            const size_t f = static_cast<size_t>(p[i]);
            Ajoute(b, commun.flottes[f], touches);
            const auto& t = commun.tirages[f];
            for (size_t k = 0; k < 8; ++k) b.sommes[k] += t[k];
        }
    }

    static void Ajoute(TBilan& b, const TFlotteCinq& f, uint32_t touches) {
        const uint32_t restant = f.navires & ~touches;
        b.partout &= restant;
        b.quelquePart |= restant;
        b.reste += Compte(restant);
        for (uint32_t q = restant; q; q &= q - 1) ++b.sur[static_cast<size_t>(__builtin_ctz(q))];
        int afloat = 0;
        for (uint32_t s : f.bateaux) afloat += (s & ~touches) != 0;
        ++b.parNavires[static_cast<size_t>(afloat)];
    }

    // The least these fleets can cost from here: what is left to hit, on
    // average, and the fewest misses.
    static double Plancher(const TBilan& b, int n) {
        if (n <= 0) return 0;
        int plus = 0;
        for (int c : b.sur) plus = std::max(plus, c);
        const int h = b.reste / n;  // every fleet has as many squares left
        return h + MoindresRates(n, h, b.parNavires, plus);
    }

    // The fleets at `p` split by their answer to a shot at `bit`, written at
    // the top of the stack, water first: returns where they begin.
    int* Partage(const int* p, int n, uint32_t touches, uint32_t bit, std::array<int, 3>& tailles) {
        int* dessus = haut;
        for (int i = 0; i < n; ++i)
            ++tailles[static_cast<size_t>(Reponse(commun.flottes[static_cast<size_t>(p[i])], touches, bit))];
        std::array<int*, 3> o{dessus, dessus + tailles[0], dessus + tailles[0] + tailles[1]};
        for (int i = 0; i < n; ++i) *o[static_cast<size_t>(Reponse(commun.flottes[static_cast<size_t>(p[i])], touches, bit))]++ = p[i];
        haut = dessus + n;
        return dessus;
    }

    // One shot at x, then the best from each answer (water, hit, sunk):
    // exact when below `borne`.
    double Coup(const int* p, int n, uint32_t touches, int x, double borne, int profondeur) {
        const uint32_t bit = uint32_t{1} << x;
        std::array<int, 3> tailles{};
        int* dessus = Partage(p, n, touches, bit, tailles);
        const double dn = n;
        const uint32_t apres[3] = {touches, touches | bit, touches | bit};
        const int* debuts[3] = {dessus, dessus + tailles[0], dessus + tailles[0] + tailles[1]};
        // Each answer's share and the least it can cost.
        std::array<double, 3> part{}, plancher{};
        std::array<TBilan, 3> bilans;
        double reste = 0;
        for (size_t a = 0; a < 3; ++a) {
            if (!tailles[a]) continue;
            part[a] = tailles[a] / dn;
            TBilan& b = bilans[a];
            Bilan(debuts[a], tailles[a], apres[a], b);
            plancher[a] = tailles[a] == 1 ? b.reste : Plancher(b, tailles[a]);
            reste += part[a] * plancher[a];
        }
        double somme = 1;
        // Not even the least each answer can cost keeps the shot below the bound.
        if (1 + reste >= borne) somme += reste;
        else
            for (size_t a = 0; a < 3; ++a) {
                if (!tailles[a]) continue;
                reste -= part[a] * plancher[a];
                // What this answer may cost for the shot to stay below the bound.
                const double budget = (borne - somme - reste) / part[a];
                const double v = Valeur(debuts[a], tailles[a], apres[a], budget, profondeur + 1, &bilans[a]);
                somme += part[a] * v;
                if (v >= budget) {
                    somme = std::max(somme + reste, borne);
                    break;
                }
            }
        haut = dessus;
        return somme;
    }

    TCommun& commun;
    int fil;
    std::vector<int> pile;
    int* haut = nullptr;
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

TOptimum OptimumParmi(const std::vector<TFlotteCinq>& flottes, const TReglagesOptimum& reglages) {
    TOptimum o;
    o.flottes = static_cast<long>(flottes.size());
    if (flottes.empty()) return o;
    const int n = static_cast<int>(flottes.size());
    TCommun commun(flottes, reglages.octets);
    {
        TRecherche rapide(commun, 0);
        o.politique = rapide.Politique(rapide.Toutes(n), n, 0);
    }
    // The quick shooter's average, a hair above: the best shot is below it.
    const double borne = o.politique + 1e-9;
    const int fils = std::max(1, reglages.fils);
    std::vector<std::unique_ptr<TRecherche>> recherches;
    for (int i = 0; i < fils; ++i) {
        recherches.push_back(std::make_unique<TRecherche>(commun, i));
        recherches.back()->suivi = reglages.suivi;
    }
    std::atomic<int> premier{-1};
    std::vector<double> valeurs(static_cast<size_t>(fils), 0);
    auto cherche = [&](int i) {
        TRecherche& r = *recherches[static_cast<size_t>(i)];
        const double v = r.Valeur(r.Toutes(n), n, 0, borne, 0);
        // Every thread's search is exact on its own; the first to end gives it.
        int personne = -1;
        if (premier.compare_exchange_strong(personne, i)) {
            valeurs[static_cast<size_t>(i)] = v;
            commun.fini = true;
        }
    };
    std::vector<std::thread> autres;
    for (int i = 1; i < fils; ++i) autres.emplace_back(cherche, i);
    cherche(0);
    for (std::thread& t : autres) t.join();
    o.tirs = valeurs[static_cast<size_t>(premier.load())];
    o.total = std::lround(o.tirs * n);
    o.etats = commun.etats.load();
    for (const auto& r : recherches) o.noeuds += r->noeuds;
    return o;
}

TOptimum OptimumCinqCases(int forme, const TReglagesOptimum& reglages) {
    return OptimumParmi(FlottesCinqCases(forme), reglages);
}
