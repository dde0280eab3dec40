// Each finished game's row in the history, and the habits of the player the
// computer faces, read back from it when play is launched.
#pragma once
#include <string>

class TJoueur;

// A game starts: its tally of shots starts afresh, and the class the
// computer expects most of its opponent is noted.
void DebutBilanPartie();
// A shot of `tireur` was answered with `code` (a shot result).
void NoteTirBilan(const TJoueur& tireur, int code);
// The game ended: its row goes to the history, and the opponent's whole
// fleet to the computer's picture of their habits. `erreur` as FinDePartie
// was given it.
void NoteFinHistorique(const TJoueur& gagnant, const std::wstring& erreur);
// The habits of Joueur2's player under the rules in force, from the
// history; none when there is no history.
void ResumeHabitudesAdversaire();
// A failure of the history not told yet: told once, in the log and on the
// status line.
void SignaleEchecHistorique();
// Its words, in the current language, for SQLite's code.
std::wstring TexteEchecHistorique(int code, const std::string& chemin);
