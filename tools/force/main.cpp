// quelmor-force: how many shots the game's targeting, its expert level and
// reference shooters take to sink whole fleets from three placers, side by
// side, and what the opponent model's learning is worth against a player
// with a habit. Seeded: the same options print the same table.
#include <time.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Habitudes.h"
#include "Optimum.h"
#include "Placeurs.h"
#include "Tireurs.h"
#include "ai/Expert.h"
#include "ai/Tireur.h"
#include "game/ChoixRegles.h"
#include "model/Hasard.h"

namespace {
// The defaults in brackets are typed by hand. Those for the run itself repeat the initial values
// of TOptionsForce (2048 MB is the 2^31 bytes of reglagesOptimum), so a change there has to be
// made here too.
const char* const Usage =
    "usage: quelmor-force [--games N] [--series N] [--seed N] [--grids 10,12,5] [--shapes 0,1,2]\n"
    "                     [--placers 0,1,2] [--train N] [--habit C,M] [--fleets N] [--confidence X]\n"
    "                     [--learned-confidence X] [--games-seen N] [--neighbours X] [--lean X]\n"
    "                     [--keep X] [--reference-runs N] [--optimum 0,1] [--optimum-threads N]\n"
    "                     [--optimum-memory MB] [--optimum-progress 1]\n"
    "       quelmor-force --habits [...]   the expert against habitual players (--habits --help)\n"
    "  --games N       fleets per placer and rules (1000)\n"
    "  --series N      independent series of --games fleets each, seeded from --seed and their\n"
    "                  number: the mean of their means, its standard error and each series (1)\n"
    "  --reference-runs N  games each reference shooter plays on every fleet, its figure there\n"
    "                  their mean (1)\n"
    "  --placers 0,1,2 the columns measured: uniform, game's placer, habitual placer (all)\n"
    "  --train N       machine games the trained model learns from (1000; 0 skips)\n"
    "  --habit C,M     the class the habitual placer always draws (0,4: spread, on the edge)\n"
    "  --fleets N      fleets the expert draws per shot (1500; twice that on 12 squares)\n"
    "  --confidence X  share of fleets the expert thinks laid out with no habit, fresh model (0.9)\n"
    "  --learned-confidence X  the same share once its model has seen many games (0.05)\n"
    "  --games-seen N  games seen by which the share is halfway between the two (20)\n"
    "  --neighbours X  how much the expert's search shuns squares with many unknown neighbours (0.8)\n"
    "  --lean X        how far the expert's drawn fleets lean toward the likely edge share (1)\n"
    "  --keep X        draws the expert keeps from shot to shot after a miss, times its fresh ones (4; 0 none)\n"
    "  --optimum 0,1   first the fewest shots any shooter can take on average on the 5-square grid\n"
    "                  against uniform layouts, exactly, for these shapes (on 12 threads, straight\n"
    "                  ships 18 s, bent ones 140 s)\n"
    "  --optimum-threads N  threads searching the optimum together (1)\n"
    "  --optimum-memory MB  memory of the positions the optimum's search keeps (2048)\n"
    "  --optimum-progress 1  each first shot's value on the error output as it is found (0)\n";

// Filled by main from the command line, then read only. The expert's own settings are not kept
// here: main writes them straight into ReglagesExpert().
struct TOptionsForce {
    int parties = 1000;
    unsigned graine = 1;
    std::vector<int> grilles{10, 12, 5};
    std::vector<int> formes{0, 1, 2};
    int entrainement = 1000;
    int habitC = 0, habitM = 4;
    int series = 1;
    int essais = 1;  // games of each reference shooter on a fleet
    std::vector<int> placeurs{0, 1, 2};  // the columns measured
    std::vector<int> optimum;             // shapes of the 5-square optimum
    TReglagesOptimum reglagesOptimum{1, size_t{1} << 31, false};
};

// Reads numbers separated by commas: "10,12,5" gives 10, 12 and 5. Each turn adds a number even
// when strtol reads none, so "abc" gives a single 0 and "1,,2" gives 1, 0, 2. An empty text gives
// an empty list; ranges are for the caller to check.
std::vector<int> Liste(const char* texte) {
    std::vector<int> v;
    for (const char* p = texte; *p;) {
        char* fin = nullptr;
        v.push_back(static_cast<int>(std::strtol(p, &fin, 10)));
        p = *fin == ',' ? fin + 1 : fin;
        // After a comma p stands one past fin, so the two are equal only when something else
        // follows the number. Reading stops there: "5x7" gives 5 alone. Without this a character
        // strtol cannot pass would keep the loop turning for ever.
        if (fin == p && *p) break;
    }
    return v;
}

// The shots of one shooter on each fleet of a column (a mean when the
// shooter plays each fleet more than once).
using TTirs = std::vector<double>;

// Left all zero by Resume for an empty column; the functions that print cells test for empty
// first, so that such a column shows as blank and not as 0 shots.
struct TResume {
    double moyenne = 0, ecart = 0, mediane = 0, p10 = 0, p90 = 0;
};

// Takes its own copy because it sorts: the caller's figures must stay in fleet order, since
// Avances pairs them fleet by fleet.
TResume Resume(TTirs v) {
    TResume r;
    if (v.empty()) return r;
    std::sort(v.begin(), v.end());
    const double n = static_cast<double>(v.size());
    for (double x : v) r.moyenne += x;
    r.moyenne /= n;
    for (double x : v) r.ecart += (x - r.moyenne) * (x - r.moyenne);
    // Sample deviation, over n - 1. The floor of 1 keeps a single value from dividing by zero: its
    // deviation comes out as 0.
    r.ecart = std::sqrt(r.ecart / std::max(n - 1, 1.0));
    const size_t m = v.size();
    r.mediane = m % 2 ? v[m / 2] : (v[m / 2 - 1] + v[m / 2]) / 2.0;
    // Nearest rank.
    auto rang = [&](double part) { return v[std::min(m - 1, static_cast<size_t>(std::max(1.0, std::ceil(part * n))) - 1)]; };
    // With 25 values the 10% rank is ceil(2.5) = 3, so v[2], and the 90% rank ceil(22.5) = 23, so
    // v[22]. Both are figures that were really played, never a value between two.
    r.p10 = rang(0.10);
    r.p90 = rang(0.90);
    return r;
}

// Three fleets sunk in 40, 50 and 60 shots print as "50.0 ± 10.0 (50; 40–60)": mean, deviation,
// median, then the 10% and 90% ranks.
std::string Cellule(const TTirs& v) {
    if (v.empty()) return "";
    const TResume r = Resume(v);
    char texte[96];
    std::snprintf(texte, sizeof texte, "%.1f ± %.1f (%g; %g–%g)", r.moyenne, r.ecart, r.mediane, r.p10, r.p90);
    return texte;
}

// The monotonic clock does not jump when the system's time is set. Its zero point means nothing,
// so only differences between two calls count.
double MurSecondes() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Counts the CPU time of all the process's threads together, so with several optimum threads it
// can grow faster than MurSecondes.
double CpuSecondes() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Any number but 0 and 1 reads as "free"; main lets only 0 to 2 through.
const char* NomForme(int f) { return f == 0 ? "straight" : f == 1 ? "bent" : "free"; }

// One row of a Markdown table. The header Mesure prints has the shooter and three placers, so
// callers pass three cells, blank ones included.
void Ligne(const std::string& tireur, const std::vector<std::string>& cellules) {
    std::printf("| %s |", tireur.c_str());
    for (const std::string& c : cellules) std::printf(" %s |", c.c_str());
    std::printf("\n");
}

// The first rows of every table, in this order.
constexpr std::array<TTireurReference, 4> References = {TTireurReference::Hasard, TTireurReference::ChasseCible,
                                                        TTireurReference::Parite, TTireurReference::Densite};
// The row the expert's lead is worked out from.
constexpr const char* ExpertFrais = "expert, fresh model";

// One series of a rule set: each row's shots on each placer's fleets.
struct TSerieForce {
    // noms[l] names lignes[l]: the two grow together. The reference shooters come first, in the
    // order of References, and Avances relies on that to use the same index for both.
    std::vector<std::string> noms;
    // The inner index is the placer: 0 uniform, 1 the game's, 2 habitual. A column that was not
    // measured, or that a row does not play, stays empty.
    std::vector<std::array<TTirs, 3>> lignes;
    std::vector<double> durees;  // the expert's decisions, ms of CPU
    // CPU seconds, not wall time; training is kept apart so that it does not weigh on the cost per
    // game.
    double placement = 0, tirs = 0, entrainement = 0;
    long parties = 0;
};

// Draws every fleet first, then has each shooter play those same fleets in the same order. That
// order is what makes the figures of two rows comparable fleet by fleet. The rules are chosen
// before anything is drawn or played.
TSerieForce Serie(const TOptionsForce& o, unsigned graineSerie, int cote, int forme) {
    TSerieForce r;
    ChoisitRegles(cote, static_cast<TForme>(forme));
    const double debut = CpuSecondes();
    // Gives each rule set its own seed: cote * 3 + forme differs for each pair since forme stays
    // below 3. Seed 1 gives 1000033 for 10 squares straight, 1000034 for bent. Large seeds wrap
    // round, which is well defined for unsigned numbers.
    const unsigned graine = graineSerie * 1000003u + static_cast<unsigned>(cote * 3 + forme);
    FixeGraine(graine);
    TAlea aleaPlaceur(graine);
    const TPersonnalite frais(L"Machine2");
    const TPersonnalite habitudes = RecordHabituel(o.habitC, o.habitM);
    std::vector<TFlotte> placeurs[3];
    // A placer number outside 0 to 2 in the options matches no column and is simply ignored.
    auto mesure = [&](int p) { return std::find(o.placeurs.begin(), o.placeurs.end(), p) != o.placeurs.end(); };
    for (int i = 0; i < o.parties; ++i) {
        // The uniform fleets come from their own generator: the same
        // whichever columns are measured.
        TFlotte f[3] = {PlaceurUniforme(cote, forme, aleaPlaceur), mesure(1) ? PlaceurJeu(frais) : TFlotte(),
                        mesure(2) ? PlaceurJeu(habitudes) : TFlotte()};
        // The unmeasured columns hold default fleets in f; they must not be kept, as the shooters
        // would then play them.
        for (int p = 0; p < 3; ++p)
            if (mesure(p)) placeurs[p].push_back(f[p]);
    }
    r.placement = CpuSecondes() - debut;

    const double debutTirs = CpuSecondes();
    for (TTireurReference t : References) {
        std::array<TTirs, 3> ligne;
        for (int p = 0; p < 3; ++p) {
            // Reseeding for each shooter and column keeps its draws independent of how many the
            // earlier ones used. The added number runs from 0 to 11: Densite on the habitual
            // placer gives 3 * 3 + 2 = 11.
            FixeGraine(graine * 7919u + static_cast<unsigned>(static_cast<int>(t) * 3 + p));
            // Each reference plays a fleet `essais` times with its own draws:
            // its mean on the fleets is then known closely for little time.
            for (const TFlotte& f : placeurs[p]) {
                double somme = 0;
                for (int e = 0; e < o.essais; ++e) somme += TirsDuJeu(f, frais, TireurReference(t));
                // One figure per fleet, whatever the number of runs, so this list keeps the same
                // length and order as the game's and the expert's, which play each fleet once.
                ligne[static_cast<size_t>(p)].push_back(somme / o.essais);
            }
            r.parties += static_cast<long>(placeurs[p].size()) * o.essais;
        }
        r.noms.push_back(NomTireur(t));
        r.lignes.push_back(ligne);
    }
    // Plays one row on the columns premier to dernier and leaves the others empty. Only the expert
    // passes its decision times on; its fresh and trained rows add to the same list.
    auto jeu = [&](const std::string& nom, bool expert, const TPersonnalite& modele, int premier, int dernier) {
        TTireur& tireur = expert ? TireurExpert() : TireurDuJeu();
        std::array<TTirs, 3> ligne;
        for (int p = premier; p <= dernier; ++p) {
            // The seed depends on the column but not on the shooter or the model, so all the rows
            // made here start a column from the same point of the generator.
            FixeGraine(graine + 17u * static_cast<unsigned>(p + 1));
            for (const TFlotte& f : placeurs[p])
                ligne[static_cast<size_t>(p)].push_back(TirsDuJeu(f, modele, tireur, expert ? &r.durees : nullptr));
            r.parties += static_cast<long>(placeurs[p].size());
        }
        r.noms.push_back(nom);
        r.lignes.push_back(ligne);
    };
    jeu("game's targeting, fresh model", false, frais, 0, 2);
    // Avances looks this row up by its name, hence the shared constant.
    jeu(ExpertFrais, true, frais, 0, 2);
    // Read before training starts; the trained rows add their own time further down.
    r.tirs = CpuSecondes() - debutTirs;
    // The trained model learns from the habitual record, so it is only tried on that placer's
    // fleets. The test gives the same answer in every series, so all series have the same rows, as
    // Mesure and Avances require.
    if (o.entrainement > 0 && mesure(2)) {
        const double d = CpuSecondes();
        const TPersonnalite appris = ModeleEntraine(habitudes, o.entrainement);
        r.entrainement = CpuSecondes() - d;
        const double debutAppris = CpuSecondes();
        jeu("game's targeting, model trained on " + std::to_string(o.entrainement) + " games", false, appris, 2, 2);
        jeu("expert, model trained on " + std::to_string(o.entrainement) + " games", true, appris, 2, 2);
        r.tirs += CpuSecondes() - debutAppris;
    }
    return r;
}

// An empty column gives 0, so callers check for empty where a 0 would be taken for a result.
double MoyenneDe(const TTirs& v) {
    double s = 0;
    for (double x : v) s += x;
    return v.empty() ? 0 : s / static_cast<double>(v.size());
}

// "mean ± standard error" of one series' games.
std::string MoyenneEtErreur(const TTirs& v) {
    if (v.empty()) return "";
    const TResume r = Resume(v);
    char texte[48];
    // The error shrinks with the square root of the number of fleets: a deviation of 10 over 1000
    // fleets gives ± 0.32.
    std::snprintf(texte, sizeof texte, "%.2f ± %.2f", r.moyenne, r.ecart / std::sqrt(static_cast<double>(v.size())));
    return texte;
}

// Over several series: the mean of their means ± its standard error from
// the spread between series, the lowest and highest series mean.
std::string CelluleSeries(const std::vector<const TTirs*>& series) {
    std::vector<double> moyennes;
    for (const auto* v : series)
        if (!v->empty()) moyennes.push_back(MoyenneDe(*v));
    if (moyennes.empty()) return "";
    double m = 0, e = 0;
    for (double x : moyennes) m += x;
    m /= static_cast<double>(moyennes.size());
    for (double x : moyennes) e += (x - m) * (x - m);
    const double n = static_cast<double>(moyennes.size());
    // A single mean has no spread to measure: it gives 0 and not a division by zero.
    const double sd = n > 1 ? std::sqrt(e / (n - 1)) : 0;
    const auto [bas, haut] = std::minmax_element(moyennes.begin(), moyennes.end());
    char texte[96];
    // Here n counts series, not fleets. Series means of 48, 50 and 52 print "50.00 ± 1.15 (sd
    // 2.00; 48.00–52.00)": the deviation is 2 and its error 2 / √3.
    std::snprintf(texte, sizeof texte, "%.2f ± %.2f (sd %.2f; %.2f–%.2f)", m, sd / std::sqrt(n), sd, *bas, *haut);
    return texte;
}

// The fresh expert's lead over the reference shooter with the fewest shots,
// per column: the mean of the differences on the same fleets ± its standard
// error, from the spread between series (or between fleets in one series).
std::vector<std::string> Avances(const std::vector<TSerieForce>& series, const std::vector<std::string>& noms) {
    // Equals noms.size() when the row is not found, which the test below turns into blank cells.
    const size_t expert = static_cast<size_t>(std::find(noms.begin(), noms.end(), ExpertFrais) - noms.begin());
    std::vector<std::string> cellules;
    for (size_t p = 0; p < 3; ++p) {
        if (expert >= noms.size() || series.front().lignes[expert][p].empty()) {
            cellules.emplace_back();
            continue;
        }
        // The best reference is chosen per column over all the series together, so each series is
        // compared with the same shooter. Sums of series means are enough for ranking, as each
        // reference has as many; on a tie the earlier row stays.
        size_t meilleure = 0;
        double plusBas = 0;
        for (size_t l = 0; l < References.size(); ++l) {
            double m = 0;
            for (const TSerieForce& s : series) m += MoyenneDe(s.lignes[l][p]);
            if (l == 0 || m < plusBas) plusBas = m, meilleure = l;
        }
        TTirs ecarts;
        for (const TSerieForce& s : series) {
            const TTirs& ref = s.lignes[meilleure][p];
            const TTirs& ex = s.lignes[expert][p];
            // With several series each gives one difference of means. With one, each fleet gives
            // its own, ref[i] and ex[i] being shots on the same fleet, so what makes a fleet hard
            // for both largely cancels out.
            if (series.size() > 1) ecarts.push_back(MoyenneDe(ref) - MoyenneDe(ex));
            else
                for (size_t i = 0; i < ref.size() && i < ex.size(); ++i) ecarts.push_back(ref[i] - ex[i]);
        }
        const TResume r = Resume(ecarts);
        char texte[96];
        // Positive when the expert needs fewer shots: 50 for the reference and 45 for the expert
        // shows as +5.00. The sign is always printed.
        std::snprintf(texte, sizeof texte, "%+.2f ± %.2f (over %s)", r.moyenne,
                      r.ecart / std::sqrt(static_cast<double>(ecarts.size())), noms[meilleure].c_str());
        cellules.push_back(texte);
    }
    return cellules;
}

// Plays all the series of one rule set before printing anything, since each cell needs every
// series. main keeps o.series at 1 or more, so series.front() exists.
void Mesure(const TOptionsForce& o, int cote, int forme) {
    std::vector<TSerieForce> series;
    std::vector<unsigned> graines;
    for (int k = 0; k < o.series; ++k) {
        // One series keeps the seed as given: its table is the one it always printed.
        graines.push_back(o.series == 1 ? o.graine : GraineSerie(o.graine, static_cast<unsigned>(k)));
        series.push_back(Serie(o, graines.back(), cote, forme));
    }
    std::printf("\n### %d squares, %s ships\n\n", cote, NomForme(forme));
    if (o.series > 1)
        std::printf("Mean of the %d series' means ± its standard error (sd between series; lowest–highest series)\n\n",
                    o.series);
    std::printf("| shooter | uniform random layouts | game's placer, fresh record | habitual placer (class %d,%d) |\n",
                o.habitC, o.habitM);
    std::printf("|---|---|---|---|\n");
    const TSerieForce& premiere = series.front();
    // The first series' names serve for all: row l is the same shooter in each.
    for (size_t l = 0; l < premiere.noms.size(); ++l) {
        std::vector<std::string> cellules;
        for (size_t p = 0; p < 3; ++p) {
            // A single series shows the spread between fleets, with median and ranks; several show
            // the spread between their means. The two kinds of ± in the tables are not the same
            // measure.
            if (o.series == 1) {
                cellules.push_back(Cellule(premiere.lignes[l][p]));
                continue;
            }
            std::vector<const TTirs*> v;
            for (const TSerieForce& s : series) v.push_back(&s.lignes[l][p]);
            cellules.push_back(CelluleSeries(v));
        }
        Ligne(premiere.noms[l], cellules);
    }
    Ligne("expert's lead over the best reference", Avances(series, premiere.noms));
    if (o.series > 1) {
        std::printf("\nEach series (seed): mean ± standard error of its %d fleets\n\n", o.parties);
        for (size_t l = 0; l < premiere.noms.size(); ++l)
            for (size_t k = 0; k < series.size(); ++k) {
                std::vector<std::string> cellules;
                for (size_t p = 0; p < 3; ++p) cellules.push_back(MoyenneEtErreur(series[k].lignes[l][p]));
                // The seed shown is the one Serie received: given as --seed with a single series
                // and the other options unchanged, it feeds Serie the same number again.
                Ligne(premiere.noms[l] + ", series " + std::to_string(k + 1) + " (" + std::to_string(graines[k]) + ")",
                      cellules);
            }
    }
    std::vector<double> durees;
    double placement = 0, tirs = 0, entrainement = 0;
    long parties = 0;
    for (const TSerieForce& s : series) {
        durees.insert(durees.end(), s.durees.begin(), s.durees.end());
        placement += s.placement;
        tirs += s.tirs;
        entrainement += s.entrainement;
        parties += s.parties;
    }
    // Sorted for the 99% rank and the maximum, which is then the last element.
    std::sort(durees.begin(), durees.end());
    double moyenne = 0;
    for (double d : durees) moyenne += d;
    if (!durees.empty()) moyenne /= static_cast<double>(durees.size());
    // Integer arithmetic: 1000 decisions give index 990, and a single one index 0.
    const double p99 = durees.empty() ? 0 : durees[std::min(durees.size() - 1, durees.size() * 99 / 100)];
    // The games counted include every run of the reference shooters. With the default options that
    // is 12000 for the four references, 6000 for the two fresh rows and 2000 for the two trained
    // ones, 20000 in all per rule set.
    std::printf("\nCPU: layouts %.1f s, %ld measured games %.1f s (%.2f s per 1000), training %.1f s; "
                "expert decision mean %.2f ms, p99 %.2f ms, max %.2f ms\n",
                placement, parties, tirs, parties ? tirs * 1000 / static_cast<double>(parties) : 0, entrainement,
                moyenne, p99, durees.empty() ? 0 : durees.back());
    // Each table goes out as soon as it is done, even into a pipe or a file, as the next may take
    // long.
    std::fflush(stdout);
}
}  // namespace

// Returns 0 once everything is printed and 2 on a bad option. All options are read and the grids
// and shapes checked before the first measurement, so a mistake does not show up halfway through a
// long run.
int main(int argc, char** argv) {
    // Looked for anywhere on the line before the other options are read, because that mode reads
    // the whole command line by its own rules.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--habits") == 0) return MesureHabitudes(argc, argv);
    TOptionsForce o;
    for (int i = 1; i < argc; ++i) {
        const std::string nom = argv[i];
        if (nom == "--help" || nom == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        }
        // Every option but the help takes a value, so a name in last place is an error, known or
        // not.
        if (i + 1 >= argc) {
            std::fprintf(stderr, "quelmor-force: %s needs a value\n%s", nom.c_str(), Usage);
            return 2;
        }
        const char* v = argv[++i];
        // Counts are raised to their lowest usable value. atoi gives 0 for text that is no number,
        // so "--games x" plays 1 fleet. The memory option is in MB and shifted to bytes: 2048
        // becomes 2147483648.
        if (nom == "--games") o.parties = std::max(1, std::atoi(v));
        else if (nom == "--seed") o.graine = static_cast<unsigned>(std::strtoul(v, nullptr, 10));
        else if (nom == "--grids") o.grilles = Liste(v);
        else if (nom == "--shapes") o.formes = Liste(v);
        else if (nom == "--placers") o.placeurs = Liste(v);
        else if (nom == "--optimum") o.optimum = Liste(v);
        else if (nom == "--optimum-threads") o.reglagesOptimum.fils = std::max(1, std::atoi(v));
        else if (nom == "--optimum-memory")
            o.reglagesOptimum.octets = static_cast<size_t>(std::max(1L, std::atol(v))) << 20;
        else if (nom == "--optimum-progress") o.reglagesOptimum.suivi = std::atoi(v) != 0;
        else if (nom == "--series") o.series = std::max(1, std::atoi(v));
        else if (nom == "--reference-runs") o.essais = std::max(1, std::atoi(v));
        else if (nom == "--train") o.entrainement = std::max(0, std::atoi(v));
        else if (nom == "--fleets") ReglagesExpert().flottes = std::max(1, std::atoi(v));
        else if (nom == "--confidence") ReglagesExpert().confiance = std::atof(v);
        else if (nom == "--lean") ReglagesExpert().pente = std::atof(v);
        else if (nom == "--keep") ReglagesExpert().reserve = std::atof(v);
        else if (nom == "--learned-confidence") ReglagesExpert().confianceApprise = std::atof(v);
        else if (nom == "--games-seen") ReglagesExpert().parties = std::max(0.0, std::atof(v));
        else if (nom == "--neighbours") ReglagesExpert().voisins = std::atof(v);
        else if (nom == "--habit") {
            // Exactly two numbers, each 0 to 4; they become the class RecordHabituel is built from
            // in Serie.
            const auto h = Liste(v);
            if (h.size() != 2 || h[0] < 0 || h[0] > 4 || h[1] < 0 || h[1] > 4) {
                std::fprintf(stderr, "quelmor-force: --habit wants C,M, each 0 to 4\n");
                return 2;
            }
            o.habitC = h[0];
            o.habitM = h[1];
        } else {
            std::fprintf(stderr, "quelmor-force: unknown option %s\n%s", nom.c_str(), Usage);
            return 2;
        }
    }
    for (int g : o.grilles)
        if (g != 5 && g != 10 && g != 12) {
            std::fprintf(stderr, "quelmor-force: --grids wants 5, 10 or 12\n");
            return 2;
        }
    // The optimum's shapes follow the same numbering as the tables', so one check covers both
    // lists. An empty list passes and runs nothing.
    for (const auto* formes : {&o.formes, &o.optimum})
        for (int f : *formes)
            if (f < 0 || f > 2) {
                std::fprintf(stderr, "quelmor-force: --shapes and --optimum want 0, 1 or 2\n");
                return 2;
            }
    for (int f : o.optimum) {
        // Both clocks are read, as the search may use several threads: their ratio tells how well
        // these were kept busy.
        const double debut = CpuSecondes(), debutMur = MurSecondes();
        const TOptimum r = OptimumCinqCases(f, o.reglagesOptimum);
        std::printf("Optimum, 5 squares, %s ships: %.4f shots on average (%ld / %ld) over the %ld legal "
                    "fleets, each as likely; the quick shooter it starts from %.4f (%ld positions searched, "
                    "%ld written to %zu MB of memory, %d threads, %.0f s, CPU %.0f s)\n",
                    NomForme(f), r.tirs, r.total, r.flottes, r.flottes, r.politique, r.noeuds, r.etats,
                    o.reglagesOptimum.octets >> 20, o.reglagesOptimum.fils, MurSecondes() - debutMur,
                    CpuSecondes() - debut);
        std::fflush(stdout);
    }
    if (o.series == 1)
        std::printf("Shots to sink a whole fleet: mean ± sd (median; p10–p90), %d fleets per cell, seed %u\n",
                    o.parties, o.graine);
    else
        std::printf("Shots to sink a whole fleet: %d series of %d fleets per cell, seed %u\n", o.series, o.parties,
                    o.graine);
    if (o.essais > 1)
        std::printf("Each reference shooter plays every fleet %d times: its figure on a fleet is their mean\n",
                    o.essais);
    // Serie reseeds for each rule set from the seed, the side and the shape, so asking for fewer
    // grids or shapes leaves the seeds of the remaining tables as they were.
    for (int g : o.grilles)
        for (int f : o.formes) Mesure(o, g, f);
    return 0;
}
