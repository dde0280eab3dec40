/*
 * Measures how many shots the expert takes to sink fleets laid out by players of different habits,
 * according to how many of their earlier fleets it was given. MesureHabitudes reads the options,
 * sets the rules, then has PlaceurHabituel build each placer by name; that placer supplies both
 * the target fleet and the fleets before it. HabitudesDe turns the latest of those into a history,
 * classing each with ClasseDeFlotte. The history goes through the shared HabitudesAdversaire(),
 * which must be replaced before each TirsDuJeu whose column differs, and which is emptied after
 * the last measure.
 */
#include "Habitudes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <tuple>

#include "ai/Expert.h"
#include "ai/Habitudes.h"
#include "ai/Tireur.h"
#include "game/ChoixRegles.h"
#include "model/Hasard.h"

namespace {
// Printed with fputs or through %s, never as a format itself: the bare percent sign in it would be
// read as a conversion.
const char* const UsageHabitudes =
    "usage: quelmor-force --habits [--grid 5|10|12] [--shape 0|1|2] [--games N] [--seed N]\n"
    "                     [--placers repeat,repeat3,class,edge,uniform] [--class C,M] [--past N]\n"
    "  The expert's shots on a fleet of each habitual placer after 0, 1, 3, 10 and 30\n"
    "  earlier games of that placer in a fresh history: the same fleets and draws in\n"
    "  every column, mean±se over --games fleets (40), and the paired gain of the last\n"
    "  column over the first.\n"
    "  --class C,M  the class the \"class\" placer lays out (by default the class most on the\n"
    "               edge, then the most packed, that 3 % of random fleets fall in)\n"
    "  --past N     also the expert's p99 time a shot with N earlier games (0: not measured)\n"
    "  --columns 0,1,3,10,30  the numbers of earlier games measured (the first and the last\n"
    "               give the gain)\n"
    "  --alpha X    random fleets' worth of trust the classes seen must outweigh (10)\n"
    "  --repeat-prior A,B  a repeat's chance before any: A repeats in A + B games (0.5,2)\n"
    "  --no-classes, --no-fleets  the habit model without its classes or its past fleets\n";


// Keeps to a few fleets and picks one at random at each call, so with three of them the same one
// may come twice running. The list must be filled before the first Suivante; PlaceurHabituel puts
// one or three fleets in it.
struct TFixe : TPlaceurHabituel {
    std::vector<TFlotte> flottes;
    TFlotte Suivante(TAlea& alea) override {
        return flottes[static_cast<size_t>(alea.Entier(static_cast<int>(flottes.size())))];
    }
};

// The player without a habit, the control of the table; the class and edge placers inherit its
// grid and shape.
struct TUniforme : TPlaceurHabituel {
    int cote, forme;
    TUniforme(int cote_, int forme_) : cote(cote_), forme(forme_) {}
    TFlotte Suivante(TAlea& alea) override { return PlaceurUniforme(cote, forme, alea); }
};

// Uniform among the fleets of one class: drawn uniform until one falls there.
struct TDUneClasse : TUniforme {
    int c, m;
    TDUneClasse(int cote_, int forme_, int c_, int m_) : TUniforme(cote_, forme_), c(c_), m(m_) {}
    TFlotte Suivante(TAlea& alea) override {
        // Takes 1/p draws on average for a class of share p: about 33 at 3 %. MesureHabitudes
        // refuses a class under 0.001, which keeps the average near 1000 draws at worst.
        for (;;) {
            TFlotte f = PlaceurUniforme(cote, forme, alea);
            if (ClasseDeFlotte(f, cote, forme) == std::make_pair(c, m)) return f;
        }
    }
};

// Of a few uniform fleets, the one with most ship squares on the edge.
struct TAuBord : TUniforme {
    using TUniforme::TUniforme;
    TFlotte Suivante(TAlea& alea) override {
        const TEmplacements& t = Emplacements(cote, forme);
        TMasque bord;
        for (int i = 0; i < cote; ++i) {
            bord.Ajoute(TMasque::Indice(i, 0));
            bord.Ajoute(TMasque::Indice(i, cote - 1));
            bord.Ajoute(TMasque::Indice(0, i));
            bord.Ajoute(TMasque::Indice(cote - 1, i));
        }
        // Starting from -1 makes the first fleet taken even with no square on the edge; after it
        // only a strictly higher count replaces the best, so a tie keeps the earlier fleet.
        TFlotte meilleure;
        int plus = -1;
        for (int essai = 0; essai < 6; ++essai) {
            TFlotte f = PlaceurUniforme(cote, forme, alea);
            int n = 0;
            for (const TMasque& b : f) n += (b & bord & t.grille).Compte();
            if (n > plus) plus = n, meilleure = f;
        }
        return meilleure;
    }
};

// Mean and standard error from running sums, without keeping the values.
struct TMoyenne {
    double somme = 0, carres = 0;
    int n = 0;
    void Ajoute(double x) { somme += x, carres += x * x, ++n; }
    double Moyenne() const { return n ? somme / n : 0; }
    double Erreur() const {
        if (n < 2) return 0;
        const double m = Moyenne();
        // For 40 and 44: 3536 / 2 - 42² = 4, times 2 / 1 gives the sample variance 8, over 2 gives
        // 4, so the error is 2. The max guards the root against a tiny negative left by rounding
        // when the values are nearly equal.
        return std::sqrt(std::max(0.0, (carres / n - m * m) * n / (n - 1)) / n);
    }
};

// Takes its own copy, since it sorts: the caller's list keeps its order.
double Centile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    // With 150 values, q = 0.99 gives index 148, the second largest. q = 1 would give 150, one
    // past the end, and is brought back to the maximum.
    return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
}
}  // namespace

std::pair<int, int> ClasseDeFlotte(const TFlotte& flotte, int cote, int forme) {
    const TEmplacements& t = Emplacements(cote, forme);
    std::vector<TEmplacement> bateaux;
    for (const TMasque& b : flotte) bateaux.push_back(DecritEmplacement(t, b));
    std::vector<const TEmplacement*> pointeurs;
    // Pointers are taken only once every ship is in: a push_back that made the vector grow would
    // leave the earlier ones dangling.
    for (const TEmplacement& e : bateaux) pointeurs.push_back(&e);
    return ClasseFlotte(pointeurs, cote, forme);
}

// With no past fleet, the history is only emptied for these rules; that is what the column 0 plays
// with.
THabitudes HabitudesDe(const std::vector<TFlotte>& passees, int cote, int forme) {
    THabitudes h;
    h.Vide(cote, forme);
    for (const TFlotte& f : passees) {
        const auto [c, m] = ClasseDeFlotte(f, cote, forme);
        h.Ajoute(f, c, m);
    }
    return h;
}

std::unique_ptr<TPlaceurHabituel> PlaceurHabituel(const std::string& nom, int cote, int forme, int c, int m,
                                                  TAlea& alea) {
    std::unique_ptr<TPlaceurHabituel> p;
    if (nom == "repeat" || nom == "repeat3") {
        auto fixe = std::make_unique<TFixe>();
        // The kept fleets are drawn here, before any call to Suivante, so they come first in the
        // placer's sequence of draws.
        for (int i = 0; i < (nom == "repeat" ? 1 : 3); ++i) fixe->flottes.push_back(PlaceurUniforme(cote, forme, alea));
        p = std::move(fixe);
    } else if (nom == "class") {
        p = std::make_unique<TDUneClasse>(cote, forme, c, m);
    } else if (nom == "edge") {
        p = std::make_unique<TAuBord>(cote, forme);
    } else if (nom == "uniform") {
        p = std::make_unique<TUniforme>(cote, forme);
    }
    if (p) p->nom = nom;
    return p;
}

std::pair<int, int> ClasseHabituelle(int cote, int forme) {
    const auto& base = ClassesDeBase(cote, forme);
    // The edge level is the outer loop, so it outranks packing: {4,4}, {3,4} down to {0,4} are
    // tried before {4,3}.
    for (int m = 4; m >= 0; --m)
        for (int c = 4; c >= 0; --c)
            if (base[static_cast<size_t>(c)][static_cast<size_t>(m)] >= 0.03) return {c, m};
    return {2, 2};
}

int MesureHabitudes(int argc, char** argv) {
    // c stays at -1 unless --class is given, which later calls for the default class.
    int cote = 10, forme = 0, fleets = 40, passe = 0, c = -1, m = -1;
    unsigned graine = 1;
    std::vector<std::string> noms{"repeat", "repeat3", "class", "edge", "uniform"};
    std::vector<int> colonnes{0, 1, 3, 10, 30};
    for (int i = 1; i < argc; ++i) {
        const std::string nom = argv[i];
        if (nom == "--habits") continue;
        // Options without a value must be handled before the test below, which would ask for one
        // or take the next option as theirs.
        if (nom == "--no-classes" || nom == "--no-fleets") {
            (nom == "--no-classes" ? ReglagesHabitudes().classes : ReglagesHabitudes().flottes) = false;
            continue;
        }
        if (nom == "--help" || nom == "-h") {
            std::fputs(UsageHabitudes, stdout);
            return 0;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "quelmor-force: %s needs a value\n%s", nom.c_str(), UsageHabitudes);
            return 2;
        }
        const char* v = argv[++i];
        if (nom == "--grid") cote = std::atoi(v);
        else if (nom == "--shape") forme = std::atoi(v);
        else if (nom == "--games") fleets = std::max(1, std::atoi(v));
        else if (nom == "--seed") graine = static_cast<unsigned>(std::strtoul(v, nullptr, 10));
        else if (nom == "--past") passe = std::max(0, std::atoi(v));
        else if (nom == "--alpha") ReglagesHabitudes().alpha = std::atof(v);
        else if (nom == "--repeat-prior" &&
                 std::sscanf(v, "%lf,%lf", &ReglagesHabitudes().repetitionA, &ReglagesHabitudes().repetitionB) == 2) {
        } else if (nom == "--columns") {
            colonnes.clear();
            for (const char* p = v; *p;) {
                char* fin = nullptr;
                colonnes.push_back(std::max(0, static_cast<int>(std::strtol(p, &fin, 10))));
                // strtol leaves fin at p when it reads no number; without this stop, a letter
                // there would be read for ever.
                if (fin == p) break;
                p = *fin == ',' ? fin + 1 : fin;
            }
        }
        else if (nom == "--class" && std::sscanf(v, "%d,%d", &c, &m) == 2 && c >= 0 && c < 5 && m >= 0 && m < 5) {
        } else if (nom == "--placers") {
            noms.clear();
            for (const char* p = v; *p;) {
                const char* fin = std::strchr(p, ',');
                noms.emplace_back(p, fin ? static_cast<size_t>(fin - p) : std::strlen(p));
                p = fin ? fin + 1 : p + std::strlen(p);
            }
        } else {
            // Values that fail their test inside the conditions above also end here: --class 5,0
            // is read as two numbers but 5 is out of range.
            std::fprintf(stderr, "quelmor-force: bad option %s %s\n%s", nom.c_str(), v, UsageHabitudes);
            return 2;
        }
    }
    if ((cote != 5 && cote != 10 && cote != 12) || forme < 0 || forme > 2) {
        std::fprintf(stderr, "quelmor-force: --grid wants 5, 10 or 12 and --shape 0, 1 or 2\n");
        return 2;
    }
    // The rules must be in place before any game is played; the same grid and shape are then
    // passed to every placer and history.
    ChoisitRegles(cote, static_cast<TForme>(forme));
    if (c < 0) std::tie(c, m) = ClasseHabituelle(cote, forme);
    // A class no fleet falls in would be drawn for ever.
    if (ClassesDeBase(cote, forme)[static_cast<size_t>(c)][static_cast<size_t>(m)] < 0.001) {
        std::fprintf(stderr, "quelmor-force: hardly any fleet falls in class %d,%d under these rules\n", c, m);
        return 2;
    }
    const TPersonnalite neuf(L"Habitudes");
    // An empty --columns value leaves no column, while the front, back and max_element below need
    // at least one.
    if (colonnes.empty()) colonnes = {0};
    std::string liste;
    for (int n : colonnes) liste += (liste.empty() ? "" : ", ") + std::to_string(n);
    std::printf("The expert's shots after %s earlier games of the player (grid %d, shape %d, %d fleets, seed %u; "
                "class %d,%d)\n",
                liste.c_str(), cote, forme, fleets, graine, c, m);
    std::printf("%-8s", "placer");
    for (int n : colonnes) std::printf(" %13d", n);
    const std::string gainTitre = "gain " + std::to_string(colonnes.front()) + "->" + std::to_string(colonnes.back());
    std::printf(" %14s\n", gainTitre.c_str());
    for (size_t p = 0; p < noms.size(); ++p) {
        // Each placer has its own sequence, fixed by the seed and its place in the list, not its
        // name: "edge" alone draws other fleets than "edge" in fourth place.
        TAlea alea(graine * 0x9E3779B97F4A7C15ull + p + 1);
        auto placeur = PlaceurHabituel(noms[p], cote, forme, c, m, alea);
        if (!placeur) {
            std::fprintf(stderr, "quelmor-force: unknown placer %s\n", noms[p].c_str());
            return 2;
        }
        std::vector<TMoyenne> moyennes(colonnes.size());
        TMoyenne gain;
        const int plusLongue = *std::max_element(colonnes.begin(), colonnes.end());
        for (int essai = 0; essai < fleets; ++essai) {
            // The fleet measured, and the games before it, newest last.
            const TFlotte cible = placeur->Suivante(alea);
            std::vector<TFlotte> avant;
            for (int i = 0; i < plusLongue; ++i) avant.push_back(placeur->Suivante(alea));
            std::vector<double> tirs(colonnes.size());
            for (size_t k = 0; k < colonnes.size(); ++k) {
                // Takes the newest games only, so the columns are nested: of 30 games, column 3
                // sees the last three and column 30 sees them all. No column exceeds plusLongue,
                // so the start never falls before the first fleet.
                const std::vector<TFlotte> vues(avant.end() - colonnes[k], avant.end());
                // Built anew for each column and put in place before the game, so nothing from the
                // previous column is left in it.
                HabitudesAdversaire() = HabitudesDe(vues, cote, forme);
                // The same draws in every column: only what was seen differs.
                FixeGraine(graine * 7919u + static_cast<unsigned>(essai));
                tirs[k] = TirsDuJeu(cible, neuf, TireurExpert());
                moyennes[k].Ajoute(tirs[k]);
            }
            // The difference is taken fleet by fleet, so that easy and hard fleets weigh on both
            // sides alike. 48 shots in the first column and 45 in the last count as +3: a positive
            // gain means fewer shots.
            gain.Ajoute(tirs.front() - tirs.back());
        }
        std::printf("%-8s", placeur->nom.c_str());
        for (const TMoyenne& col : moyennes) std::printf(" %7.2f±%-5.2f", col.Moyenne(), col.Erreur());
        std::printf(" %+7.2f±%-5.2f\n", gain.Moyenne(), gain.Erreur());
        std::fflush(stdout);
    }
    if (passe > 0) {
        // A long history costs nothing a shot: the model is summarised once.
        TAlea alea(graine);
        std::vector<TFlotte> vues;
        for (int i = 0; i < passe; ++i) vues.push_back(PlaceurUniforme(cote, forme, alea));
        HabitudesAdversaire() = HabitudesDe(vues, cote, forme);
        // Gathers the times of all the games below, so the percentile is taken over their shots
        // together and not game by game.
        std::vector<double> durees;
        for (int essai = 0; essai < fleets; ++essai)
            TirsDuJeu(PlaceurUniforme(cote, forme, alea), neuf, TireurExpert(), &durees);
        std::printf("Expert's time a shot with %d earlier games: p99 %.2f ms, max %.2f ms (CPU)\n", passe,
                    Centile(durees, 0.99), Centile(durees, 1.0));
    }
    // Leaves no measured player's history in the shared state for whatever runs next in the
    // process.
    HabitudesAdversaire() = THabitudes();
    return 0;
}
