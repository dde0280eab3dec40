/*
 * Chooses the starting language from the environment's locale, cut down to language and territory.
 */
#include "i18n/LangueSysteme.h"

#include <cstdlib>

std::string ReglageLocale() {
    for (const char* nom : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* valeur = std::getenv(nom);
        if (valeur && *valeur) return valeur;
    }
    return {};
}

TLangue LangueDepuisLocale(const std::string& locale) {
    // language_TERRITORY[.encoding][@modifier]: only fr_FR is French as used in France.
    const std::string tete = locale.substr(0, locale.find_first_of(".@"));
    // "fr_FR.UTF-8" is cut to "fr_FR" and matches; "fr_CA", "fr" and an empty setting give
    // English.
    return tete == "fr_FR" ? TLangue::Francais : TLangue::Anglais;
}

TLangue LangueSysteme() { return LangueDepuisLocale(ReglageLocale()); }
