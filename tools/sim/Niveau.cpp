/*
 * Applies the level and reinforcement options to the game's settings, and formats a win rate with
 * its interval for the final figures.
 */
#include "Niveau.h"

#include <cmath>
#include <cstdio>

#include "Options.h"
#include "ai/Expert.h"
#include "ai/Renfort.h"
#include "game/Joueur.h"

bool AppliqueNiveau(const TOptions& o, std::string& erreur) {
    AdversaireExpert() = o.expert;
    if (o.renfort.empty()) return true;
    const size_t virgule = o.renfort.find(',');
    const std::string a = o.renfort.substr(0, virgule);
    // One word serves both sides: "turn" acts as "turn,turn", while "turn,never" splits at the
    // comma.
    const std::string b = virgule == std::string::npos ? a : o.renfort.substr(virgule + 1);
    if (!LitRenfort(a.c_str(), Joueur1().renfort) || !LitRenfort(b.c_str(), Joueur2().renfort)) {
        erreur = "--reinforce wants never, always or turn, or two of them joined by a comma: " + o.renfort;
        return false;
    }
    return true;
}

std::string PartAvecIntervalle(int gagnees, int parties) {
    // With no games the share would divide by zero.
    if (parties <= 0) return "-";
    const double n = parties, p = gagnees / n, z = 1.959964;
    // 50 wins in 100 give centre 0.5 and half-width 0.096, printed as 50.0 % (40.4-59.6).
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double demi = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    char texte[64];
    std::snprintf(texte, sizeof texte, "%.1f %% (%.1f-%.1f)", 100 * p, 100 * (centre - demi), 100 * (centre + demi));
    return texte;
}
