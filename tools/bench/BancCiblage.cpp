// One shot decision of the computer, in the search and in the hunt phase.
#include <benchmark/benchmark.h>

#include "Positions.h"
#include "model/Hasard.h"

namespace {
void Decision(benchmark::State& etat, TPhase phase) {
    const int forme = static_cast<int>(etat.range(0));
    const int tirs = static_cast<int>(etat.range(1));
    const auto position = PreparePosition(10, forme, phase, tirs, 7);
    FixeGraine(11);
    for (auto _ : etat) {
        etat.PauseTiming();
        position->CopieVers(Joueur1());
        etat.ResumeTiming();
        benchmark::DoNotOptimize(Joueur1().Reflechit());
    }
}

void DecisionRecherche(benchmark::State& etat) { Decision(etat, TPhase::Recherche); }
void DecisionChasse(benchmark::State& etat) { Decision(etat, TPhase::Chasse); }
}  // namespace

// Arguments: shape rule, shots already played.
BENCHMARK(DecisionRecherche)->Args({0, 0})->Args({0, 20})->Args({0, 40})->Args({2, 20})->Unit(benchmark::kMicrosecond);
BENCHMARK(DecisionChasse)->Args({0, 10})->Args({0, 30})->Args({2, 20})->Unit(benchmark::kMicrosecond);
