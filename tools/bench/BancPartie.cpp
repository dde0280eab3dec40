// One whole machine-against-machine game through the launch command.
#include <benchmark/benchmark.h>

#include "Positions.h"
#include "game/ChoixRegles.h"
#include "game/EtatPartie.h"
#include "game/Lancement.h"
#include "game/Partie.h"
#include "model/Hasard.h"
#include "personalities/ListePersonnalites.h"

namespace {
void PartieEntiere(benchmark::State& etat) {
    ChoisitRegles(static_cast<int>(etat.range(0)), static_cast<TForme>(etat.range(1)));
    FixeGraine(5);
    ModeSerie();  // no box at the end
    for (auto _ : etat) {
        // Every game from fresh records: learning would change the work.
        etat.PauseTiming();
        TListePersonnalites::Instance().Reinitialise();
        etat.ResumeTiming();
        LanceParties(1);
    }
}
}  // namespace

BENCHMARK(PartieEntiere)->Args({10, 0})->Args({10, 2})->Args({5, 0})->Unit(benchmark::kMillisecond);
