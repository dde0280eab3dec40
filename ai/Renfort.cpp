/*
 * Lets the enemy ships sunk so far weigh on the prediction drawn during a game. ModelePourTirage
 * marks a copy of the record, then returns it or stores it in the opponent model, as the side's
 * setting says; the other functions turn that setting to and from a word.
 */
#include "ai/Renfort.h"

#include <cstring>

#include "ai/Qualite.h"
#include "game/Joueur.h"

namespace {
constexpr int MarquesRenfort = 4;
constexpr size_t CoulesPourRenfort = 2;
}  // namespace

TPersonnalite ModelePourTirage(TJoueur& p) {
    const TPersonnalite avant = p.adversaire.personnalite;
    const TRenfort r = p.renfort;
    if (r == TRenfort::Jamais || p.coules.size() < CoulesPourRenfort) return avant;
    TPersonnalite renforce = avant;
    const int c = NiveauQualite(p.adversaire.ValeurCompacte());
    const int m = NiveauQualite(p.adversaire.ValeurMarginale());
    for (int i = 0; i < MarquesRenfort; ++i) renforce.Renforce(c, m, true);
    if (r == TRenfort::Tirage) return renforce;
    // Kept in the model; this turn's draw reads the record as it was.
    p.adversaire.personnalite = renforce;
    // The stored marks show from the next call on, which adds four more.
    return avant;
}

bool LitRenfort(const char* mot, TRenfort& r) {
    for (TRenfort x : {TRenfort::Jamais, TRenfort::Toujours, TRenfort::Tirage})
        if (std::strcmp(mot, NomRenfort(x)) == 0) {
            r = x;
            return true;
        }
    // No word matched, so r keeps its value.
    return false;
}

const char* NomRenfort(TRenfort r) {
    switch (r) {
        case TRenfort::Toujours: return "always";
        case TRenfort::Tirage: return "turn";
        default: return "never";
    }
}
