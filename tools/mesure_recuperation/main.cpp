// quelmor-mesure-recuperation: what a game's end costs the window's thread
// for the recovery of unsaved learning, at many players and on a slow disk.
//
//   quelmor-mesure-recuperation [--players N] [--games G] [--mbps M] [--whole]
//
// Builds a profile of N players (10^6 by default) in a temporary folder,
// then plays G game ends (each side's record back into the list, as every
// game does) and writes the recovery after each, as the window does, with
// every write slowed to M MB/s (25 by default; 0: the disk's own speed).
// --whole writes the whole list after each game instead, for comparison.
// Prints the mean, the median and the worst time of a game's end.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "game/Joueur.h"
#include "game/PersonnalitesEnJeu.h"
#include "personalities/AppelsFichiers.h"
#include "personalities/FichierProfils.h"
#include "personalities/ListePersonnalites.h"
#include "personalities/RecuperationFenetre.h"

namespace {
using Horloge = std::chrono::steady_clock;

double Ms(Horloge::time_point debut) {
    return std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
}
}  // namespace

int main(int argc, char** argv) {
    int joueurs = MaxJoueurs, parties = 20;
    double mbps = 25;
    bool entiere = false;
    for (int i = 1; i < argc; ++i) {
        const std::string o = argv[i];
        if (o == "--players" && i + 1 < argc) joueurs = std::atoi(argv[++i]);
        else if (o == "--games" && i + 1 < argc) parties = std::atoi(argv[++i]);
        else if (o == "--mbps" && i + 1 < argc) mbps = std::atof(argv[++i]);
        else if (o == "--whole") entiere = true;
        else {
            std::fprintf(stderr, "usage: %s [--players N] [--games G] [--mbps M] [--whole]\n", argv[0]);
            return 2;
        }
    }
    joueurs = std::max(2, std::min(joueurs, MaxJoueurs));
    std::string modele = (std::filesystem::temp_directory_path() / "quelmor-mesure-XXXXXX").string();
    if (!::mkdtemp(&modele[0])) return 1;
    const std::string dossier = modele, profil = dossier + "/club.qelmor";

    std::vector<TPersonnalite> liste{TPersonnalite(L"Machine1"), TPersonnalite(L"Machine2")};
    liste.reserve(static_cast<std::size_t>(joueurs));
    for (int i = 2; i < joueurs; ++i) liste.emplace_back(L"J" + std::to_wstring(i));
    TListePersonnalites::Instance().Remplace(std::move(liste));
    DonneProfilsAuxJoueurs();
    if (!EnregistreProfils(profil, L"club.qelmor")) return 1;

    // A disk that takes M MB a second: each write waits for its bytes.
    if (mbps > 0) {
        const TAppelsFichiers systeme = AppelsSysteme();
        AppelsFichiers().ecrit = [systeme, mbps](int fd, const void* octets, std::size_t taille) {
            const ssize_t n = systeme.ecrit(fd, octets, taille);
            if (n > 0) std::this_thread::sleep_for(std::chrono::duration<double>(static_cast<double>(n) / (mbps * 1e6)));
            return n;
        };
    }
    TRecuperationFenetre recuperation(dossier, "mesure");
    recuperation.NouvelleBase(profil, EmpreinteFichier(profil), TListePersonnalites::Instance().Taille());
    std::vector<double> temps;
    for (int p = 0; p < parties; ++p) {
        Joueur1().luiMeme.personnalite.nbParties = p + 1;
        Joueur2().luiMeme.personnalite.nbParties = p + 1;
        const auto debut = Horloge::now();
        // What the window does at a game's end: the records back, then the recovery.
        SauvePersonnalites();
        TEchecProfils echec;
        const bool ok = !PersonnalitesModifiees() ||
                        (entiere ? EcritCopieProfils(dossier + "/copie.recuperation", echec) : recuperation.Ecrit(echec));
        temps.push_back(Ms(debut));
        if (!ok) {
            std::fprintf(stderr, "write failed: %s\n", echec.RaisonSysteme().c_str());
            return 1;
        }
    }
    std::vector<double> tries = temps;
    std::sort(tries.begin(), tries.end());
    double somme = 0;
    for (double t : temps) somme += t;
    std::printf("Players: %d, games: %d, writes at %s, %s\n", joueurs, parties,
                mbps > 0 ? (std::to_string(static_cast<int>(mbps)) + " MB/s").c_str() : "the disk's speed",
                entiere ? "whole list each game" : "journal of the records changed");
    std::printf("Game end: mean %.3f ms, median %.3f ms, worst %.3f ms\n", somme / parties,
                tries[tries.size() / 2], tries.back());
    std::error_code ignore;
    std::filesystem::remove_all(dossier, ignore);
    return 0;
}
