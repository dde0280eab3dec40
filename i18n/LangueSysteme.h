// The system's language at start: French for French as used in France,
// English for everything else.
#pragma once
#include <string>

// The locale setting in force, POSIX order: LC_ALL, LC_MESSAGES, LANG
// (the first one set and not empty); empty when none is.
std::string ReglageLocale();
// 0 (French) for fr_FR with any encoding or modifier, 1 (English) otherwise.
int LangueDepuisLocale(const std::string& locale);
int LangueSysteme();
