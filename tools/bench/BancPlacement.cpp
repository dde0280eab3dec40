// The computer's fleet placement: with a fresh record (any class), and with a
// record that always aims at a class no random fleet reaches within 0.5, so
// that all 1000 trials run.
#include <benchmark/benchmark.h>

#include "Positions.h"
#include "game/ChoixRegles.h"
#include "game/Joueur.h"
#include "model/Hasard.h"

namespace {
void Placement(benchmark::State& etat) {
    const int taille = static_cast<int>(etat.range(0));
    const int forme = static_cast<int>(etat.range(1));
    const int classe = static_cast<int>(etat.range(2));  // -1: fresh record
    ChoisitRegles(taille, static_cast<TForme>(forme));
    TJoueur& j = Joueur1();
    j.luiMeme.personnalite.Efface();
    if (classe >= 0) j.luiMeme.personnalite.preference[classe / 5][classe % 5] = 1;
    FixeGraine(3);
    for (auto _ : etat) j.PlaceFlottille();
    j.luiMeme.personnalite.Efface();
}
}  // namespace

// Arguments: grid size, shape rule, class aimed at (5 x compact + marginal).
BENCHMARK(Placement)
    ->Args({10, 0, -1})
    ->Args({10, 0, 24})
    ->Args({10, 1, -1})
    ->Args({10, 2, -1})
    ->Args({12, 0, -1})
    ->Args({5, 0, -1})
    ->Unit(benchmark::kMillisecond);
