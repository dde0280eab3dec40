/*
 * Reads the runner's command line into a TOptions in one pass, left to right, and stops at the
 * first mistake with a one-line reason. Options absent from the line keep the defaults of
 * TOptions, and a repeated option keeps its last value. On failure the structure may be partly
 * filled, so the caller has to drop it. Rules that join several options are checked after the
 * loop, when their order no longer matters.
 */
#include "Options.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

// A const at namespace scope would be private to this unit; the extern declaration in Options.h is
// what lets main link to it.
const char* const UsageSim =
    "usage: quelmor-sim [--games N] [--grid 5|10|12] [--shape 0|1|2] [--seed N]\n"
    "                   [--profile FILE] [--save FILE] [--lang fr|en|es] [--log] [--csv FILE]\n"
    "                   [--level normal|expert] [--reinforce never|always|turn[,never|always|turn]]\n"
    "                   [--series N] [--history FILE]\n"
    "       quelmor-sim --history FILE --export-csv NAME\n"
    "  --series N  N independent series of --games games each, from the same records,\n"
    "              seeded from --seed and their number: each series' figures, their mean\n"
    "              and the spread between them (not with --save or --csv)\n"
    "  --history FILE  each game's row added to this history database (made if missing),\n"
    "              as the window keeps historique.sqlite beside the profiles\n"
    "  --export-csv NAME  player NAME's games of the history FILE as CSV on\n"
    "              standard output; nothing is played\n";

namespace {
// Accepts a whole decimal number within [bas, haut] and leaves valeur untouched otherwise. The
// empty text is refused first because strtoll would read it as 0 with nothing left over. errno is
// cleared because strtoll sets it on overflow but does not reset it on success. The test on *fin
// refuses trailing text such as "12x".
bool Entier(const std::string& texte, long long bas, long long haut, long long& valeur) {
    if (texte.empty()) return false;
    errno = 0;
    char* fin = nullptr;
    const long long v = std::strtoll(texte.c_str(), &fin, 10);
    if (errno != 0 || *fin != '\0' || v < bas || v > haut) return false;
    valeur = v;
    return true;
}
}  // namespace

bool LitOptions(int argc, char** argv, TOptions& o, std::string& erreur, bool& aide) {
    aide = false;
    for (int i = 1; i < argc; ++i) {
        const std::string nom = argv[i];
        // Help ends the reading at once: later arguments are not looked at, but a mistake placed
        // before it is still reported instead.
        if (nom == "--help" || nom == "-h") {
            aide = true;
            return true;
        }
        if (nom == "--log") {
            o.journal = true;
            continue;
        }
        // Each option that takes a value must be in this list and also have a branch below; one
        // listed here without a branch would have its value swallowed silently. Unknown names are
        // refused before the value is looked for, so a mistyped last option is not reported as
        // lacking one.
        const bool connue = nom == "--games" || nom == "--grid" || nom == "--shape" || nom == "--seed" ||
                            nom == "--profile" || nom == "--save" || nom == "--lang" || nom == "--csv" ||
                            nom == "--level" || nom == "--reinforce" || nom == "--series" ||
                            nom == "--history";
        if (!connue) {
            erreur = "unknown option " + nom;
            return false;
        }
        if (i + 1 >= argc) {
            erreur = "option " + nom + " needs a value";
            return false;
        }
        // The next argument is taken whatever it looks like: "--save --log" saves to a file named
        // --log.
        const std::string valeur = argv[++i];
        long long v = 0;
        if (nom == "--games") {
            if (!Entier(valeur, 1, INT_MAX, v)) {
                erreur = "--games wants a whole number of games, 1 or more: " + valeur;
                return false;
            }
            o.parties = static_cast<int>(v);
        } else if (nom == "--grid") {
            // The range alone would let 6 to 9 and 11 through, hence the three explicit sizes.
            if (!Entier(valeur, 5, 12, v) || (v != 5 && v != 10 && v != 12)) {
                erreur = "--grid wants 5, 10 or 12: " + valeur;
                return false;
            }
            o.grille = static_cast<int>(v);
        } else if (nom == "--shape") {
            if (!Entier(valeur, 0, 2, v)) {
                erreur = "--shape wants 0 (straight), 1 (bent) or 2 (free): " + valeur;
                return false;
            }
            o.forme = static_cast<int>(v);
        } else if (nom == "--seed") {
            if (!Entier(valeur, 0, UINT_MAX, v)) {
                erreur = "--seed wants a whole number from 0 to " + std::to_string(UINT_MAX) + ": " + valeur;
                return false;
            }
            // Seed 0 is a valid choice, so a flag tells it from no seed, for which main uses the
            // clock.
            o.graineDonnee = true;
            o.graine = static_cast<unsigned>(v);
        } else if (nom == "--lang") {
            if (valeur == "fr") o.langue = TLangue::Francais;
            else if (valeur == "en") o.langue = TLangue::Anglais;
            else if (valeur == "es") o.langue = TLangue::Espagnol;
            else {
                erreur = "--lang wants fr, en or es: " + valeur;
                return false;
            }
        } else if (nom == "--level") {
            if (valeur != "normal" && valeur != "expert") {
                erreur = "--level wants normal or expert: " + valeur;
                return false;
            }
            o.expert = valeur == "expert";
        } else if (nom == "--series") {
            if (!Entier(valeur, 1, 1000, v)) {
                erreur = "--series wants a whole number of series, 1 to 1000: " + valeur;
                return false;
            }
            o.series = static_cast<int>(v);
        } else if (nom == "--reinforce") {
            // Kept as typed; AppliqueNiveau splits it at the comma and reports a bad word.
            o.renfort = valeur;
        } else if (nom == "--profile" || nom == "--save" || nom == "--csv" || nom == "--history") {
            // An empty name is refused because an empty string in TOptions means the option was
            // not given.
            if (valeur.empty()) {
                erreur = nom + " wants a file name";
                return false;
            }
            (nom == "--profile" ? o.profil : nom == "--save" ? o.sauve : nom == "--csv" ? o.csv : o.historique) = valeur;
        }
    }
    if (o.series > 1 && (!o.sauve.empty() || !o.csv.empty())) {
        erreur = "--series plays every series from the same records: --save and --csv take a single series";
        return false;
    }
    if (o.series > 1 && (!o.sauve.empty() || !o.csv.empty())) {
        erreur = "--series plays every series from the same records: --save and --csv take a single series";
        return false;
    }
    return true;
}
