// The match runner's --history: a row for each game it plays, two runners
// on one database losing none, and a database it cannot write said on
// stderr without changing what it plays.
#include <gtest/gtest.h>

#ifdef QUELMOR_SIM
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "personalities/Historique.h"

namespace essais_sim_historique {

namespace fs = std::filesystem;

// What one run of the runner left behind; code stays -1 unless the shell it ran under exited
// normally.
struct TRun {
    int code = -1;
    std::string sortie, erreurs;
};

// The runner with these options, to its end.
TRun Lance(const std::string& options, const fs::path& dossier) {
    // These names are fixed, so each run overwrites the output of the last one in the same
    // directory, and runs at the same time need a directory each.
    const fs::path sortie = dossier / "sortie.txt", erreurs = dossier / "erreurs.txt";
    // The options go to the shell unquoted so that it splits them; a caller quotes any path it
    // puts in them.
    const std::string commande = std::string("'") + QUELMOR_SIM + "' " + options + " >'" + sortie.string() +
                                 "' 2>'" + erreurs.string() + "'";
    TRun r;
    const int etat = std::system(commande.c_str());
    r.code = WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
    const auto lit = [](const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    r.sortie = lit(sortie);
    r.erreurs = lit(erreurs);
    return r;
}

std::string Signature(const std::string& sortie) {
    const size_t p = sortie.find("Signature: ");
    // The label takes 11 characters, so 27 keep the 16 that follow it. No label gives an empty
    // string.
    return p == std::string::npos ? std::string() : sortie.substr(p, 27);
}

class SimHistorique : public ::testing::Test {
protected:
    fs::path dossier_;
    std::string base_;
    SimHistorique() {
        // mkdtemp writes the name it chose over the X's, so this must be a writable array.
        char modele[] = "/tmp/quelmor-sim-historique-XXXXXX";
        dossier_ = ::mkdtemp(modele);
        base_ = (dossier_ / "historique.sqlite").string();
    }
    ~SimHistorique() override { fs::remove_all(dossier_); }
    std::vector<TPartieJouee> Lignes() {
        THistorique h;
        // A base that does not open counts as no rows, which the size checks then report.
        if (!h.OuvreLecture(base_, 1000)) return {};
        return h.Toutes();
    }
};

TEST_F(SimHistorique, ChaquePartieDuneSerieASaLigneEtLeJeuNeChangePas) {
    const TRun seul = Lance("--games 6 --seed 4", dossier_);
    const TRun avec = Lance("--games 6 --seed 4 --history '" + base_ + "'", dossier_);
    ASSERT_EQ(avec.code, 0) << avec.erreurs;
    EXPECT_EQ(Signature(avec.sortie), Signature(seul.sortie));
    // Two outputs without a signature would also compare equal above.
    EXPECT_FALSE(Signature(seul.sortie).empty());
    const auto lignes = Lignes();
    ASSERT_EQ(lignes.size(), 6u);
    for (const TPartieJouee& p : lignes) {
        EXPECT_EQ(p.mode, TModePartie::Serie);
        EXPECT_EQ(p.joueur1, L"Machine1");
        EXPECT_EQ(p.joueur2, L"Machine2");
        EXPECT_EQ(p.fin, TFinPartie::FlotteCoulee);
        // The winner has hit all 20 squares of the other fleet.
        EXPECT_EQ(p.gagnant == 1 ? p.touches1 : p.touches2, 20);
    }
    // Two runners at once on one database: every game of both.
    const std::string options = "--games 40 --seed 5 --history '" + base_ + "'";
    // Only the base is shared: the second runner's output files go elsewhere.
    fs::create_directory(dossier_ / "autre");
    const pid_t autre = ::fork();
    // The child must leave here: going on, it would run the rest of the test and the fixture's
    // destructor, which deletes the directory in use.
    if (autre == 0) ::_exit(Lance(options, dossier_ / "autre").code);
    const TRun r = Lance(options, dossier_);
    int etat = 0;
    ASSERT_EQ(::waitpid(autre, &etat, 0), autre);
    EXPECT_EQ(r.code, 0) << r.erreurs;
    EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
    // The 6 rows of the first series plus 40 from each runner, though both play the same seed.
    EXPECT_EQ(Lignes().size(), 86u);
}

TEST_F(SimHistorique, UneBaseQuiNePeutEtreEcriteEstDiteEtLesChiffresRestent) {
    {
        std::ofstream f(base_, std::ios::binary);
        f << "not a database, but the user's own notes\n";
    }
    // The language is set because the messages are matched by their English words.
    const TRun r = Lance("--games 3 --seed 2 --lang en --history '" + base_ + "'", dossier_);
    EXPECT_EQ(r.code, 3);
    EXPECT_NE(r.erreurs.find("is no longer kept"), std::string::npos) << r.erreurs;
    EXPECT_NE(r.erreurs.find("damaged"), std::string::npos) << r.erreurs;
    EXPECT_FALSE(Signature(r.sortie).empty()) << "the run's figures are still given";
    std::ifstream f(base_, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "not a database, but the user's own notes\n");
}

}  // namespace essais_sim_historique
#endif
