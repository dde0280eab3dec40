// After a game the class of each fleet is reinforced in its record.
#include "ai/Apprentissage.h"

#include "ai/Qualite.h"

bool TFlottille::Apprend(bool gagne) {
    // A fleet that showed nothing teaches nothing.
    if (bateaux.empty()) return false;
    personnalite.Renforce(NiveauQualite(ValeurCompacte()), NiveauQualite(ValeurMarginale()), gagne);
    return true;
}
