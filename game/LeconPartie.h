// What a game against the computer taught it about the human's layout: the
// class it read in the human's fleet, said at the game's end in the box and
// on the status line.
#pragma once
#include <string>

// The sentence in the current language, empty when the human's fleet has no
// ship (nothing is learned then). `humainGagne`: the human's fleet won.
std::wstring LeconPartie(bool humainGagne);
// The end box's text with the sentence after it.
std::wstring AvecLecon(const std::wstring& texteFin, bool humainGagne);
// The status line's end text with the sentence, made again in each language.
void AjouteLeconEtat(bool humainGagne);
