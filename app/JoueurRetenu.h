// The player chosen on the card, kept between runs beside the profiles, so
// that a restart gives the card back to the same player.
#pragma once
#include <string>

// The name kept, empty when none (or unreadable).
std::wstring JoueurRetenu();
// Keeps the name; a failure costs nothing but the next start's choice.
void RetientJoueur(const std::wstring& nom);
