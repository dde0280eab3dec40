// What the History page and the card cost on the window's thread with a
// hundred thousand games of one player: the page's whole reading, the card's
// count of fleet classes, and the CSV export.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "DossierBanc.h"
#include "personalities/Historique.h"
#include "personalities/LectureHistorique.h"

namespace {
// Both statics are filled on the first call and shared by the three benchmarks. The folder is
// declared first so that it outlives the path. Each benchmark calls this before its loop, so
// filling the database is never timed.
const std::string& BasePage() {
    static TDossierBanc dossier("quelmor-banc-page");
    static const std::string chemin = [] {
        const std::string c = (dossier.chemin / "historique.sqlite").string();
        THistorique h;
        h.Ouvre(c, 5000);
        std::vector<TPartieJouee> lot;
        for (int i = 0; i < 100000; ++i) {
            TPartieJouee p;
            p.quand = "2027-01-03 12:00:00";
            p.joueur1 = L"Machine1";
            p.joueur2 = L"Bob";
            p.tirs1 = 40 + i % 40;
            p.tirs2 = 50;
            p.gagnant = 1 + i % 2;
            p.flotte1 = p.flotte2 = "e4f4g4h4 c6d6e6 e2f2g2 g6h6 c8d8 g8g9 g0 a3 j6 j4";
            p.compacite1 = p.marginalite1 = 2;
            // The two remainders together repeat every 15 games, which spreads Bob's fleets over
            // 15 pairs: compacite2 from 0 to 4, marginalite2 from 0 to 2.
            p.compacite2 = i % 5;
            p.marginalite2 = i % 3;
            lot.push_back(p);
            // 100000 is a multiple of 10000, so the last batch leaves at i = 99999; with another
            // total the remainder would never be written.
            if (lot.size() == 10000) h.Ajoute(lot), lot.clear();
        }
        return c;
    }();
    return chemin;
}

void PageCentMilleParties(benchmark::State& etat) {
    TLectureHistorique lecture(BasePage());
    // Only the size is kept, but the whole result is built and destroyed inside the timed loop.
    for (auto _ : etat) benchmark::DoNotOptimize(lecture.Lit(L"Bob").parties.size());
}

void FicheCentMilleParties(benchmark::State& etat) {
    TLectureHistorique lecture(BasePage());
    int classes[NbNiveaux][NbNiveaux];
    for (auto _ : etat) benchmark::DoNotOptimize(lecture.Dispositions(L"Bob", classes));
}

void ExportCentMilleParties(benchmark::State& etat) {
    TLectureHistorique lecture(BasePage());
    // Writing to /dev/null keeps the cost of storing the file out of the figure.
    std::FILE* nul = std::fopen("/dev/null", "w");
    std::string erreur;
    for (auto _ : etat) benchmark::DoNotOptimize(lecture.ExporteCsv(L"Bob", nul, erreur));
    std::fclose(nul);
}
}  // namespace

BENCHMARK(PageCentMilleParties)->Unit(benchmark::kMillisecond);
BENCHMARK(FicheCentMilleParties)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportCentMilleParties)->Unit(benchmark::kMillisecond);
