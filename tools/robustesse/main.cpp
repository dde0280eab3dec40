// quelmor-robustesse: a long run of machine-against-human games with a human
// who builds, shoots and answers at random, truthfully or not, under every
// grid size and shape rule, checking after each game what must hold.
//
//   quelmor-robustesse --games 10000 --seed 1
//
// Exit status 0 when every game ended as it should, 1 otherwise, 2 on bad usage.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/support/HumainAuHasard.h"

namespace {
// Turns the command line into settings, then plays the games one after another: Regles derives
// grid and shape from the game's index, the generator is reseeded, a conduct is picked, and
// JouePartie adds its results to one shared TBilan. The rules in force, the random generator and
// the personality list are global state, so the set-up in main has to come before the first game.
// At the end the tally is printed and checked against the records the list kept by itself, and
// both decide the exit status.
const char* const Usage =
    "usage: quelmor-robustesse [--games N] [--seed S] [--grid 5|10|12] [--shape 0|1|2]\n"
    "                          [--lies PERMILLE] [--quiet]\n"
    "Plays N machine-against-human games (default 1000) through the game's own\n"
    "handlers with a random human. Without --grid/--shape the games go round the\n"
    "nine rules; without --lies the chance of a lie goes round 0, 2, 10, 30, 100%.\n";

// Accepts a decimal number only when strtol consumes the whole text: "12x" stops at the x and is
// refused, and an empty text is refused because nothing was read. Negative numbers pass, so ranges
// are the caller's job. valeur is written even on failure.
bool Entier(const char* texte, long& valeur) {
    char* fin = nullptr;
    valeur = std::strtol(texte, &fin, 10);
    return fin && *fin == 0 && fin != texte;
}

// Without fixed options the shape changes every game and the size every three, so nine games in a
// row cover all pairs: game 7 gives 7 / 3 = 2, size 12, and 7 % 3 = 1, shape 1. A grille of 0 or a
// negative forme means going round. ChoisitRegles is called only when the rule differs from the
// one in force.
void Regles(long i, long grille, long forme) {
    static const int tailles[] = {5, 10, 12};
    const int taille = grille > 0 ? static_cast<int>(grille) : tailles[(i / 3) % 3];
    const int regle = forme >= 0 ? static_cast<int>(forme) : static_cast<int>(i % 3);
    if (taille != TailleGrille || regle != Numero(FormeBateaux)) ChoisitRegles(taille, static_cast<TForme>(regle));
}
}  // namespace

int main(int argc, char** argv) {
    long parties = 1000, graine = 1, grille = 0, forme = -1, mensonges = -1;
    bool silencieux = false;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        long* cible = option == "--games"   ? &parties
                      : option == "--seed"  ? &graine
                      : option == "--grid"  ? &grille
                      : option == "--shape" ? &forme
                      : option == "--lies"  ? &mensonges
                                            : nullptr;
        // Options without a value are handled before the test on cible, which is null for them and
        // would end in the usage error.
        if (option == "--help" || option == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (option == "--quiet") {
            silencieux = true;
            continue;
        }
        // The order matters: i advances only once the option is known and a value is there to
        // read.
        if (!cible || i + 1 >= argc || !Entier(argv[++i], *cible)) {
            std::fputs(Usage, stderr);
            return 2;
        }
    }
    if (parties < 0 || (grille != 0 && grille != 5 && grille != 10 && grille != 12) || forme > 2 ||
        mensonges > 1000) {
        std::fputs(Usage, stderr);
        return 2;
    }

    TEnregistreur fenetre;
    TDictionnaire::LangueCourante() = TLangue::Francais;
    // The closing check compares these records with this run's tally, so they must start from
    // zero.
    TListePersonnalites::Instance().Reinitialise();
    ChoisitRegles(10, TForme::Droite);
    robustesse::TBilan bilan;
    double pire = 0;
    long partiePire = -1;
    const auto debut = std::chrono::steady_clock::now();
    for (long i = 0; i < parties; ++i) {
        Regles(i, grille, forme);
        // Reseeding makes a game's draws independent of how many the previous games used. With
        // seed 1, game 2 gets 1 + 2 * 7919 = 15839; unsigned arithmetic lets large indexes wrap.
        FixeGraine(static_cast<unsigned>(graine) + 7919u * static_cast<unsigned>(i));
        // Dividing by nine keeps one conduct for a full round of rules: games 9 to 17 all use
        // number 1.
        robustesse::TConduite conduite = robustesse::ConduiteNumero(i / 9);
        if (mensonges >= 0) conduite.pourMilleMensonges = static_cast<int>(mensonges);
        // Remembers the count before the game, so that only its own new errors are printed below.
        const size_t erreurs = bilan.erreurs.size();
        const auto t0 = std::chrono::steady_clock::now();
        robustesse::JouePartie(fenetre, conduite, bilan,
                               "game " + std::to_string(i) + " (grid " + std::to_string(TailleGrille) +
                                   ", shape " + std::to_string(Numero(FormeBateaux)) + ")");
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (s > pire) {
            pire = s;
            partiePire = i;
        }
        if (!silencieux)
            for (size_t e = erreurs; e < bilan.erreurs.size(); ++e)
                std::fprintf(stderr, "%s\n", bilan.erreurs[e].c_str());
        if (!silencieux && (i + 1) % 1000 == 0)
            std::fprintf(stderr, "%ld games, %zu errors\n", i + 1, bilan.erreurs.size());
    }
    const double duree = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();

    TListePersonnalites& liste = TListePersonnalites::Instance();
    const TPersonnalite& m1 = liste.Element(liste.Indice(L"Machine1"));
    const TPersonnalite& m2 = liste.Element(liste.Indice(L"Machine2"));
    std::printf("games                 %ld (seed %ld)\n", bilan.parties, graine);
    std::printf("wins                  Machine1 %ld, Machine2 %ld\n", bilan.gagneesMachine1, bilan.gagneesMachine2);
    std::printf("records               Machine1 %d games %d won, Machine2 %d games %d won\n", m1.nbParties,
                m1.nbGagnees, m2.nbParties, m2.nbGagnees);
    std::printf("answers               %ld: %ld truthful, %ld lies\n", bilan.reponses, bilan.veridiques,
                bilan.mensonges);
    std::printf("games with lies       %ld, lies caught in %ld\n", bilan.partiesAvecMensonges,
                bilan.mensongesDemasques);
    for (const auto& [motif, n] : bilan.motifs) std::printf("    %6ld  %s\n", n, motif.c_str());
    std::printf("human shots           %ld (%ld at any square)\n", bilan.tirsHumain, bilan.tirsRejoues);
    std::printf("building clicks       %ld (max %d a fleet)\n", bilan.clics, bilan.maxClics);
    std::printf("fleets                %ld clicked at random (%ld mended, %ld of them rebuilt), %ld known\n",
                bilan.flottesAuHasard, bilan.reparations, bilan.reconstructions, bilan.flottesConnues);
    std::printf("launches refused      %ld, games given up %ld\n", bilan.relancesRefusees, bilan.abandons);
    std::printf("max actions a game    %d (bound %d)\n", bilan.maxActions, robustesse::MaxActionsPartie);
    std::printf("largest search size   %d\n", bilan.plusGrandeRecherche);
    std::printf("longest hit group     %d (longer than every ship at the end of %ld games)\n",
                bilan.plusLongGroupe, bilan.groupesTropLongs);
    std::printf("time                  %.1f s, slowest game %.3f s (game %ld)\n", duree, pire, partiePire);
    std::printf("errors                %zu\n", bilan.erreurs.size());
    // Each game must appear once in both machines' records, whichever of them won.
    const bool comptes = m1.nbParties == bilan.parties && m2.nbParties == bilan.parties &&
                         m1.nbGagnees == bilan.gagneesMachine1 && m2.nbGagnees == bilan.gagneesMachine2;
    if (!comptes) std::printf("the list's records do not count the games played\n");
    return bilan.erreurs.empty() && comptes ? 0 : 1;
}
