// What the computer has learned about a player, said in words from the
// player's record alone: the card shows it beside the charts, the end of a
// game against the computer says what that game taught.
#pragma once
#include <string>

#include "personalities/Personnalite.h"

// The games a record must rest on before the card says the computer is
// fairly sure, then nearly sure, of what it expects.
namespace GardeAssurance {
constexpr int AssezSur = 5;
constexpr int PresqueSur = 20;
}  // namespace GardeAssurance

// A class of layout in words, in the current language: "des flottes serrées
// le long du bord". `c` compact level, `m` marginal level, each 0..4.
std::wstring DecritClasse(int c, int m);

// One to three short sentences, in the current language: how many games the
// record rests on, the layouts the computer expects most (and how often it
// predicts them), those it expects least.
std::wstring ResumeApprentissage(const TPersonnalite& p);

// What the history says the player lays out: the class of fleet they laid
// out most often, and in how many of their `total` games.
std::wstring PhraseDispositions(const int classes[NbNiveaux][NbNiveaux], int total);

// The sentence of a game's end: the class the computer read in the player's
// fleet, and whether it will expect it more (the fleet won) or less.
std::wstring LeconDeLaPartie(int c, int m, bool flotteGagnante);
