// quelmor-sim: machine-against-machine games without a window, played by the
// very functions the window's launch command runs.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "FenetreSim.h"
#include "Niveau.h"
#include "Options.h"
#include "Sortie.h"
#include "Statistiques.h"
#include "game/ChoixRegles.h"
#include "game/EtatPartie.h"
#include "game/Joueur.h"
#include "game/Lancement.h"
#include "game/Partie.h"
#include "i18n/Dictionnaire.h"
#include "model/Dimensions.h"
#include "model/Hasard.h"
#include "personalities/FichierProfils.h"

namespace {
int Echec(const std::string& raison) {
    std::fprintf(stderr, "quelmor-sim: %s\n", raison.c_str());
    return 2;
}

void Progression(int faites, int total) {
    constexpr int largeur = 40;
    const int pleins = static_cast<int>(static_cast<long long>(faites) * largeur / total);
    std::fprintf(stderr, "\r[%s%s] %d/%d", std::string(static_cast<size_t>(pleins), '#').c_str(),
                 std::string(static_cast<size_t>(largeur - pleins), '.').c_str(), faites, total);
    if (faites == total) std::fputc('\n', stderr);
    std::fflush(stderr);
}

std::vector<double> EnDouble(const std::vector<float>& v) { return std::vector<double>(v.begin(), v.end()); }
}  // namespace

int main(int argc, char** argv) {
    TOptions o;
    std::string erreur;
    bool aide = false;
    if (!LitOptions(argc, argv, o, erreur, aide)) {
        return Echec(erreur + " (--help for usage)");
    }
    if (aide) {
        std::fputs(UsageSim, stdout);
        return 0;
    }
    // Outputs are checked before the run: a long run must not end in nothing.
    if (!o.sauve.empty() && !PeutEcrire(o.sauve, erreur)) return Echec("cannot write " + erreur);
    TFichierProvisoire csv;
    if (!o.csv.empty() && !csv.Ouvre(o.csv, erreur)) return Echec("cannot write " + erreur);

    if (!AppliqueNiveau(o, erreur)) return Echec(erreur);
    TFenetreSim fenetre(o.journal);
    FixeFenetre(&fenetre);
    TDictionnaire::LangueCourante() = o.langue;
    ChoisitRegles(o.grille, o.forme);
    const unsigned graine = o.graineDonnee ? o.graine : static_cast<unsigned>(std::time(nullptr));
    FixeGraine(graine);
    if (!o.profil.empty() && !ChargeProfils(o.profil, std::wstring(o.profil.begin(), o.profil.end())))
        return Echec("cannot read profile " + o.profil);

    if (isatty(STDERR_FILENO) && !o.journal) fenetre.finDePartie = [&](int n) { Progression(n, o.parties); };

    const auto debut = std::chrono::steady_clock::now();
    const std::clock_t debutCpu = std::clock();
    if (o.parties == 1) ModeMachine();
    else ModeSerie();
    LanceParties(o.parties);
    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    const double cpu = static_cast<double>(std::clock() - debutCpu) / CLOCKS_PER_SEC;
    FixeFenetre(nullptr);

    if (!o.sauve.empty() && !EnregistreProfils(o.sauve, std::wstring(o.sauve.begin(), o.sauve.end())))
        return Echec("cannot write " + o.sauve);

    int victoires[2] = {0, 0};
    std::vector<double> coupsGagnants;
    if (!o.csv.empty()) std::fputs("winner,shots1,shots2,seconds\n", csv.Flux());
    for (const TBilanPartie& p : fenetre.parties) {
        ++victoires[p.gagnant - 1];
        coupsGagnants.push_back(p.tirs[p.gagnant - 1]);
        if (!o.csv.empty())
            std::fprintf(csv.Flux(), "%d,%d,%d,%.6f\n", p.gagnant, p.tirs[0], p.tirs[1], p.secondes);
    }
    if (!o.csv.empty() && !csv.Valide(erreur)) return Echec("cannot write " + erreur);

    const auto decisions = EnDouble(fenetre.decisions);
    const auto placements = EnDouble(fenetre.placements);
    double tempsDecisions = 0;
    for (double d : decisions) tempsDecisions += d;
    std::printf("Games: %zu (grid %d, shape %d, seed %u)\n", fenetre.parties.size(), o.grille, o.forme, graine);
    std::printf("Wins: %s %d, %s %d\n", Utf8(Joueur1().nom).c_str(), victoires[0], Utf8(Joueur2().nom).c_str(),
                victoires[1]);
    std::printf("Machine1 wins: %s\n", PartAvecIntervalle(victoires[0], static_cast<int>(fenetre.parties.size())).c_str());
    std::printf("Shots to win: mean %.2f, median %.1f\n", Moyenne(coupsGagnants), Mediane(coupsGagnants));
    std::printf("Decisions: %zu, %.0f per CPU second\n", decisions.size(),
                tempsDecisions > 0 ? decisions.size() / (tempsDecisions / 1000) : 0.0);
    std::printf("Shot decision (CPU): mean %.3f ms, p99 %.3f ms\n", Moyenne(decisions), Centile(decisions, 0.99));
    std::printf("Fleet placement (CPU): mean %.3f ms, p99 %.3f ms\n", Moyenne(placements), Centile(placements, 0.99));
    std::printf("Total time: %.3f s (CPU %.3f s)\n", total, cpu);
    std::printf("Signature: %016llx\n", static_cast<unsigned long long>(fenetre.Signature()));
    return 0;
}
