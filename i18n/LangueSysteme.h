// The system's language at start: French for French as used in France,
// English for everything else.
#pragma once
#include <string>

#include "i18n/Langue.h"

// The locale setting in force, POSIX order: LC_ALL, LC_MESSAGES, LANG
// (the first one set and not empty); empty when none is.
std::string ReglageLocale();
// French for fr_FR with any encoding or modifier, English otherwise.
TLangue LangueDepuisLocale(const std::string& locale);
TLangue LangueSysteme();
