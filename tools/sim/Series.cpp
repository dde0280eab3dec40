/*
 * Plays each series in a forked child and gathers the figures in the parent. LanceSeries derives a
 * seed per series, SerieAPart forks and reads one TBilanSerie from a pipe, and JoueSerie plays the
 * games inside the child. What the child learns or adds to its window stays in its own memory, so
 * the next fork starts again from the parent's unchanged state. Series run one at a time, and the
 * first failure or stop signal ends the whole run.
 */
#include "Series.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "Arret.h"
#include "FenetreSim.h"
#include "Niveau.h"
#include "Options.h"
#include "Statistiques.h"
#include "game/Lancement.h"
#include "game/Partie.h"
#include "model/Hasard.h"

namespace {
// What a series sends back to the run, through a pipe.
struct TBilanSerie {
    int parties = 0;
    int victoires1 = 0;
    double coupsGagnants = 0;  // mean shots of the winner
    double decision = 0;       // mean shot decision, ms of CPU
    double decisionP99 = 0;
    int signal = 0;
};

TBilanSerie JoueSerie(const TOptions& o, unsigned graine, TFenetreSim& fenetre) {
    // The child inherits the parent's generator, so without a new seed the series would all begin
    // from the same state.
    FixeGraine(graine);
    if (o.parties == 1) ModeMachine();
    else ModeSerie();
    LanceParties(o.parties);
    TBilanSerie b;
    std::vector<double> coups;
    for (const TBilanPartie& p : fenetre.parties) {
        ++b.parties;
        if (p.gagnant == 1) ++b.victoires1;
        // The winner is 1 or 2, so with gagnant 2 and shots {38, 41} the value kept is 41.
        coups.push_back(p.tirs[p.gagnant - 1]);
    }
    const std::vector<double> decisions(fenetre.decisions.begin(), fenetre.decisions.end());
    b.coupsGagnants = Moyenne(coups);
    b.decision = Moyenne(decisions);
    b.decisionP99 = Centile(decisions, 0.99);
    b.signal = SignalArret();
    return b;
}

// The series in a child process, so that it starts from the run's records
// and leaves them as they are for the next one.
bool SerieAPart(const TOptions& o, unsigned graine, TFenetreSim& fenetre, TBilanSerie& bilan) {
    int tube[2];
    if (::pipe(tube) != 0) return false;
    // Text still buffered here would be copied into the child and written twice.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(tube[0]);
        ::close(tube[1]);
        return false;
    }
    if (pid == 0) {
        ::close(tube[0]);
        const TBilanSerie b = JoueSerie(o, graine, fenetre);
        // The raw bytes of the struct can cross the pipe because both ends are the same program; a
        // pointer or a string in TBilanSerie would mean nothing to the parent.
        const bool ecrit = ::write(tube[1], &b, sizeof b) == static_cast<ssize_t>(sizeof b);
        // _exit does not flush the stdio buffers, so the child's log would be lost without this.
        std::fflush(nullptr);
        ::_exit(ecrit ? 0 : 1);
    }
    ::close(tube[1]);
    // The parent has closed its own write end, so a child that dies early gives an end of file
    // here instead of an endless wait.
    size_t lus = 0;
    char* octets = reinterpret_cast<char*>(&bilan);
    while (lus < sizeof bilan) {
        const ssize_t n = ::read(tube[0], octets + lus, sizeof bilan - lus);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        lus += static_cast<size_t>(n);
    }
    ::close(tube[0]);
    int etat = 0;
    // Reaps the child, trying again when a signal interrupts the wait.
    while (::waitpid(pid, &etat, 0) < 0 && errno == EINTR) {
    }
    // Success is judged by the bytes received, not by the child's exit status.
    return lus == sizeof bilan;
}

// Sample deviation, dividing by n - 1: 48, 50 and 52 give sqrt(8 / 2) = 2. Fewer than two values
// have no spread and give 0.
double EcartType(const std::vector<double>& v) {
    if (v.size() < 2) return 0;
    const double m = Moyenne(v);
    double s = 0;
    for (double x : v) s += (x - m) * (x - m);
    return std::sqrt(s / static_cast<double>(v.size() - 1));
}
}  // namespace

int LanceSeries(const TOptions& o, unsigned graine, TFenetreSim& fenetre) {
    std::printf("Series: %d of %d games (grid %d, shape %d, seed %u; each series seeded from it and its number)\n",
                o.series, o.parties, o.grille, o.forme, graine);
    std::vector<double> parts, coups;
    double decision = 0, p99 = 0;
    for (int k = 0; k < o.series; ++k) {
        const unsigned g = GraineSerie(graine, static_cast<unsigned>(k));
        TBilanSerie b;
        if (!SerieAPart(o, g, fenetre, b)) {
            std::fprintf(stderr, "quelmor-sim: series %d (seed %u) gave no result: %s\n", k + 1, g,
                         std::strerror(errno));
            return 2;
        }
        // The signal may have reached the child, the parent or both. A series cut short is not
        // printed or averaged.
        if (b.signal || SignalArret()) {
            const int s = b.signal ? b.signal : SignalArret();
            std::fprintf(stderr, "quelmor-sim: stopped by signal %d (%s) in series %d\n", s, strsignal(s), k + 1);
            return 128 + s;
        }
        std::printf("Series %d (seed %u): Machine1 wins %s, shots to win mean %.2f, shot decision mean %.3f ms, "
                    "p99 %.3f ms\n",
                    k + 1, g, PartAvecIntervalle(b.victoires1, b.parties).c_str(), b.coupsGagnants, b.decision,
                    b.decisionP99);
        std::fflush(stdout);
        parts.push_back(b.parties ? 100.0 * b.victoires1 / b.parties : 0);
        coups.push_back(b.coupsGagnants);
        decision += b.decision / o.series;
        // The decisions themselves stay in the child, so a p99 over all series cannot be had; the
        // highest one is kept.
        p99 = std::max(p99, b.decisionP99);
    }
    // The results are dereferenced below, so at least one series must have been played.
    const auto [bas, haut] = std::minmax_element(parts.begin(), parts.end());
    std::printf("Machine1 wins over %d series: mean %.1f %%, sd between series %.1f (lowest %.1f, highest %.1f)\n",
                o.series, Moyenne(parts), EcartType(parts), *bas, *haut);
    std::printf("Shots to win over the series: mean %.2f, sd between series %.2f\n", Moyenne(coups), EcartType(coups));
    std::printf("Shot decision (CPU, both sides): mean %.3f ms, highest series p99 %.3f ms\n", decision, p99);
    return 0;
}
