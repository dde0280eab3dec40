// The history's cost at a game's end and at a launch, with a million games
// already in the database: the writer's transaction for one game (what the
// writer's thread does; the window's thread only hands the row over), and
// the newest games of one player read back to summarise their habits.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "DossierBanc.h"
#include "personalities/EcrivainHistorique.h"
#include "personalities/Historique.h"

namespace {
TPartieJouee Partie(int i) {
    TPartieJouee p;
    p.quand = "2027-01-03 12:00:00";
    p.profil = "/home/joueur/.local/share/quelmor/default.qelmor";
    p.joueur1 = L"Machine1";
    p.joueur2 = L"Joueur" + std::to_wstring(i % 1000);
    p.tirs1 = 50 + i % 30;
    p.tirs2 = 55;
    p.flotte1 = "e4f4g4h4 c6d6e6 e2f2g2 g6h6 c8d8 g8g9 g0 a3 j6 j4";
    p.flotte2 = "j5j6j7j8 c9d9e9 f0g0h0 h8h9 g2g3 a0a1 h5 c3 a4 e3";
    p.compacite1 = p.marginalite1 = p.compacite2 = p.marginalite2 = 2;
    return p;
}

// One database of a million games for every benchmark of the run.
const std::string& Base() {
    static TDossierBanc dossier("quelmor-banc");
    static const std::string chemin = [] {
        const std::string c = (dossier.chemin / "historique.sqlite").string();
        THistorique h;
        h.Ouvre(c, 5000);
        std::vector<TPartieJouee> lot;
        for (int i = 0; i < 1000000; ++i) {
            lot.push_back(Partie(i));
            if (lot.size() == 10000) h.Ajoute(lot), lot.clear();
        }
        return c;
    }();
    return chemin;
}

void FinDePartieAvecUnMillionDeParties(benchmark::State& etat) {
    THistorique h;
    h.Ouvre(Base(), 5000);
    int i = 0;
    for (auto _ : etat) benchmark::DoNotOptimize(h.Ajoute({Partie(i++)}));
}

void FinDePartieSurLeFilDeLaFenetre(benchmark::State& etat) {
    // What FinDePartie itself pays: the row handed to the writer's thread.
    EcrivainHistorique().FixeChemin(Base());
    int i = 0;
    for (auto _ : etat) EcrivainHistorique().Ajoute(Partie(i++));
    EcrivainHistorique().Attends(60000);
    EcrivainHistorique().FixeChemin("");
}

void HabitudesAuLancement(benchmark::State& etat) {
    THistorique h;
    h.OuvreLecture(Base(), 5000);
    for (auto _ : etat) benchmark::DoNotOptimize(h.PartiesDe(L"Joueur7", 10, 0, 1000));
}
}  // namespace

BENCHMARK(FinDePartieAvecUnMillionDeParties)->Unit(benchmark::kMillisecond);
BENCHMARK(FinDePartieSurLeFilDeLaFenetre)->Unit(benchmark::kMicrosecond);
BENCHMARK(HabitudesAuLancement)->Unit(benchmark::kMillisecond);
