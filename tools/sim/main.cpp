// quelmor-sim: machine-against-machine games without a window, played by the
// very functions the window's launch command runs.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "Arret.h"
#include "ExportHistorique.h"
#include "FenetreSim.h"
#include "Niveau.h"
#include "Options.h"
#include "Series.h"
#include "Sortie.h"
#include "Statistiques.h"
#include "game/ChoixRegles.h"
#include "game/EtatPartie.h"
#include "game/HistoriquePartie.h"
#include "game/Joueur.h"
#include "game/Lancement.h"
#include "game/Partie.h"
#include "i18n/Dictionnaire.h"
#include "model/Dimensions.h"
#include "model/Hasard.h"
#include "personalities/EcrivainHistorique.h"
#include "personalities/FichierProfils.h"
#include "personalities/ListePersonnalites.h"
#include "personalities/VerrouProfils.h"

namespace {
const char* const ProfilTenuParUneFenetre =
    "the profile is open in a window of the game, which alone may write it (save to another file)";

// Gives the exit code 2 used for bad options and failed files, apart from the 128 + signal of a
// stopped run.
int Echec(const std::string& raison) {
    std::fprintf(stderr, "quelmor-sim: %s\n", raison.c_str());
    return 2;
}

// Redraws one line on stderr, leaving stdout to the results. Needs total above 0 and faites
// between 0 and total, or the bar's lengths go wrong.
void Progression(int faites, int total) {
    constexpr int largeur = 40;
    // The product is made in long long, as faites * 40 leaves a 32-bit int past 53,687,091 games.
    // For 33 of 100, 1320 / 100 gives 13 marks and 27 dots.
    const int pleins = static_cast<int>(static_cast<long long>(faites) * largeur / total);
    std::fprintf(stderr, "\r[%s%s] %d/%d", std::string(static_cast<size_t>(pleins), '#').c_str(),
                 std::string(static_cast<size_t>(largeur - pleins), '.').c_str(), faites, total);
    if (faites == total) std::fputc('\n', stderr);
    std::fflush(stderr);
}

// Whether two names lead to one file: the same file on disk, or the same
// new name once links and folders are followed.
bool MemeFichier(const std::string& a, const std::string& b) {
    struct stat ea, eb;
    if (::stat(a.c_str(), &ea) == 0 && ::stat(b.c_str(), &eb) == 0)
        return ea.st_dev == eb.st_dev && ea.st_ino == eb.st_ino;
    // Reached when at least one of the files cannot be examined, usually because it does not exist
    // yet. If either target cannot be resolved, the names count as different.
    std::string ca, cb;
    TEchecProfils echec;
    return CibleEcriture(a, ca, echec) && CibleEcriture(b, cb, echec) && ca == cb;
}

// Whether --save and --csv can take their files: regular files or new
// names in folders that are there, with room, and never the CSV over a
// profile.
bool VerifieSorties(const TOptions& o, std::string& erreur) {
    TEchecProfils echec;
    const long long octets = static_cast<long long>(TListePersonnalites::Instance().Taille()) * sizeof(TPersonnalite);
    // One writer per profile: a window that has it is the one to save it.
    if (!o.sauve.empty() && ProfilTenuAilleurs(o.sauve)) {
        erreur = "cannot write " + o.sauve + ": " + ProfilTenuParUneFenetre;
        return false;
    }
    if (!o.sauve.empty() && !PeutEnregistrerProfils(o.sauve, octets, echec)) {
        erreur = "cannot write " + o.sauve + ": " + echec.RaisonSysteme();
        return false;
    }
    if (o.csv.empty()) return true;
    if (!PeutEnregistrerProfils(o.csv, 0, echec)) {
        erreur = "cannot write " + o.csv + ": " + echec.RaisonSysteme();
        return false;
    }
    for (const std::string* profil : {&o.profil, &o.sauve}) {
        if (!profil->empty() && MemeFichier(o.csv, *profil)) {
            erreur = "--csv " + o.csv + " names the profile file " + *profil + ": it would be overwritten";
            return false;
        }
    }
    return true;
}

// One row per game, in a file that appears whole or not at all.
bool EcritCsv(const std::string& chemin, const std::vector<TBilanPartie>& parties, std::string& erreur) {
    // Valide renames over the name it is given, so the target is resolved first; given a link, the
    // rename would replace the link itself.
    std::string cible;
    TEchecProfils echec;
    if (!CibleEcriture(chemin, cible, echec)) {
        erreur = chemin + ": " + echec.RaisonSysteme();
        return false;
    }
    // On a failed Ouvre or Valide, the caller gets the reason through erreur and no file takes the
    // final name.
    TFichierProvisoire csv;
    if (!csv.Ouvre(cible, erreur)) return false;
    std::fputs("winner,shots1,shots2,seconds\n", csv.Flux());
    for (const TBilanPartie& p : parties)
        std::fprintf(csv.Flux(), "%d,%d,%d,%.6f\n", p.gagnant, p.tirs[0], p.tirs[1], p.secondes);
    return csv.Valide(erreur);
}

// A name made absolute, as the history keeps it, without following links.
std::string CheminAbsolu(const std::string& chemin) {
    if (!chemin.empty() && chemin[0] == '/') return chemin;
    char ici[4096];
    return ::getcwd(ici, sizeof ici) ? std::string(ici) + "/" + chemin : chemin;
}

// The history's last rows written; its failure, if any, said. 3 when the
// rows could not all be written.
int FinHistorique() {
    if (EcrivainHistorique().Chemin().empty()) return 0;
    EcrivainHistorique().Attends(2 * TEcrivainHistorique::AttenteMs);
    if (const int code = EcrivainHistorique().EchecNouveau()) {
        EcritUtf8(stderr, L"quelmor-sim: " + TexteEchecHistorique(code, EcrivainHistorique().Chemin()) + L"\n");
        return 3;
    }
    return 0;
}

// The window stores floats, while Moyenne, Centile and Mediane take doubles.
std::vector<double> EnDouble(const std::vector<float>& v) { return std::vector<double>(v.begin(), v.end()); }
}  // namespace

int main(int argc, char** argv) {
    if (ExportDemande(argc, argv)) return ExporteHistorique(argc, argv);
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
    if (!AppliqueNiveau(o, erreur)) return Echec(erreur);
    TFenetreSim fenetre(o.journal);
    FixeFenetre(&fenetre);
    TDictionnaire::LangueCourante() = o.langue;
    ChoisitRegles(o.grille, static_cast<TForme>(o.forme));
    const unsigned graine = o.graineDonnee ? o.graine : static_cast<unsigned>(std::time(nullptr));
    FixeGraine(graine);
    TEchecProfils echec;
    // A profile may come through a pipe; one that gives nothing is no profile.
    if (!o.profil.empty() &&
        !ChargeProfils(o.profil, std::wstring(o.profil.begin(), o.profil.end()), &echec, TSourceProfils::AussiTube))
        return Echec("cannot read profile " + o.profil + ": " + echec.RaisonSysteme());
    if (!o.profil.empty() && ProfilTenuAilleurs(o.profil))
        std::fprintf(stderr, "quelmor-sim: %s is open in a window of the game: read only here\n", o.profil.c_str());
    // Outputs are checked before the run: a long run must not end in nothing.
    if (!VerifieSorties(o, erreur)) return Echec(erreur);
    if (!o.historique.empty()) {
        EcrivainHistorique().FixeChemin(CheminAbsolu(o.historique));
        if (!o.profil.empty()) fenetre.cheminProfil = CheminAbsolu(o.profil);
    }
    PrendSignauxArret();

    if (isatty(STDERR_FILENO) && !o.journal) fenetre.finDePartie = [&](int n) { Progression(n, o.parties); };
    if (o.series > 1) {
        const int code = LanceSeries(o, graine, fenetre);
        FixeFenetre(nullptr);
        return std::max(code, FinHistorique());
    }

    const auto debut = std::chrono::steady_clock::now();
    const std::clock_t debutCpu = std::clock();
    if (o.parties == 1) ModeMachine();
    else ModeSerie();
    LanceParties(o.parties);
    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    const double cpu = static_cast<double>(std::clock() - debutCpu) / CLOCKS_PER_SEC;
    FixeFenetre(nullptr);

    // A stopped run keeps what it learned and the games it played; a window
    // that took the profile meanwhile keeps it.
    if (!o.sauve.empty() && ProfilTenuAilleurs(o.sauve))
        return Echec("cannot write " + o.sauve + ": " + ProfilTenuParUneFenetre);
    if (!o.sauve.empty() && !EnregistreProfils(o.sauve, std::wstring(o.sauve.begin(), o.sauve.end()), &echec))
        return Echec("cannot write " + o.sauve + ": " + echec.RaisonSysteme());
    if (!o.csv.empty() && !EcritCsv(o.csv, fenetre.parties, erreur)) return Echec("cannot write " + erreur);
    // A history that could not be kept is said, and the run's figures still given.
    const int codeHistorique = FinHistorique();
    if (const int signal = SignalArret()) {
        std::fprintf(stderr, "quelmor-sim: stopped by signal %d (%s) after %zu games%s\n", signal,
                     strsignal(signal), fenetre.parties.size(),
                     o.sauve.empty() ? "" : ("; learning saved to " + o.sauve).c_str());
        return 128 + signal;
    }

    int victoires[2] = {0, 0};
    std::vector<double> coupsGagnants;
    for (const TBilanPartie& p : fenetre.parties) {
        ++victoires[p.gagnant - 1];
        coupsGagnants.push_back(p.tirs[p.gagnant - 1]);
    }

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
                tempsDecisions > 0 ? static_cast<double>(decisions.size()) / (tempsDecisions / 1000) : 0.0);
    std::printf("Shot decision (CPU): mean %.3f ms, p99 %.3f ms\n", Moyenne(decisions), Centile(decisions, 0.99));
    std::printf("Fleet placement (CPU): mean %.3f ms, p99 %.3f ms\n", Moyenne(placements), Centile(placements, 0.99));
    std::printf("Total time: %.3f s (CPU %.3f s)\n", total, cpu);
    std::printf("Signature: %016llx\n", static_cast<unsigned long long>(fenetre.Signature()));
    return codeHistorique;
}
