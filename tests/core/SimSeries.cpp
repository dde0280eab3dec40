// The runner's independent series: each one is the plain run of its own
// seed from the same records, and the seeds come from the run's seed.
#include <gtest/gtest.h>

#ifdef QUELMOR_SIM
#include <sys/wait.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "model/Hasard.h"

namespace essais_sim_series {

// The runner's output lines, bounded in time so that a hang fails; `code`
// gets its exit status.
std::vector<std::string> Lignes(const std::string& options, int& code) {
    const std::string commande = std::string("timeout 120 ") + QUELMOR_SIM + " " + options + " 2>/dev/null";
    FILE* sortie = ::popen(commande.c_str(), "r");
    std::vector<std::string> lignes;
    if (!sortie) return lignes;
    char ligne[512];
    while (std::fgets(ligne, sizeof ligne, sortie)) lignes.push_back(ligne);
    const int etat = ::pclose(sortie);
    code = WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
    return lignes;
}

// What follows `debut` on the first line that starts with it, up to `fin`.
std::string Apres(const std::vector<std::string>& lignes, const std::string& debut, char fin) {
    for (const std::string& l : lignes)
        if (l.rfind(debut, 0) == 0) return l.substr(debut.size(), l.find(fin, debut.size()) - debut.size());
    return "missing: " + debut;
}

TEST(SimSeries, ChaqueSerieEstLaPartieSimpleDeSaGraine) {
    int code = -1;
    const auto series = Lignes("--games 6 --seed 1 --grid 5 --series 2", code);
    ASSERT_EQ(code, 0);
    for (unsigned k = 0; k < 2; ++k) {
        const unsigned graine = GraineSerie(1, k);
        const std::string entete = "Series " + std::to_string(k + 1) + " (seed " + std::to_string(graine) + "): ";
        const std::string parts = Apres(series, entete + "Machine1 wins ", ',');
        int codeSimple = -1;
        const auto simple = Lignes("--games 6 --grid 5 --seed " + std::to_string(graine), codeSimple);
        ASSERT_EQ(codeSimple, 0);
        // The same wins, interval and winners' shots: the same games from the same start.
        EXPECT_EQ(parts, Apres(simple, "Machine1 wins: ", '\n')) << entete;
        const std::string ligne = Apres(series, entete, '\n');
        const std::string coups = ligne.substr(ligne.find("shots to win mean ") + 18, 5);
        EXPECT_EQ(coups, Apres(simple, "Shots to win: mean ", ',').substr(0, 5)) << entete;
    }
    EXPECT_NE(Apres(series, "Machine1 wins over 2 series: mean ", '%').rfind("missing", 0), 0u);

    // One CSV or one save cannot hold several series.
    Lignes("--games 2 --series 2 --csv /dev/null", code);
    EXPECT_EQ(code, 2);
}

#endif

}  // namespace essais_sim_series
