// The answers to the computer's shots, written into its picture of the
// opponent and checked against what it already knows.
// Defines TJoueur::NoteEau, NoteTouche, NoteCoule and RecolleFragments.
#pragma once
#include <string>

#include "ai/Remarque.h"
#include "game/Erreur.h"

class TJoueur;
struct TCase;

// The error raised when an answer cannot be true: "Tricheur!" and the reason,
// both in the current language.
TErreur_qelmor Triche(const std::wstring& raison, TJoueur* tireur);

// The answer `code` (a ResultatTir) to the shot of `tireur` at c, recorded
// with the operation its value calls for, then told to the side's shooter.
// Raises TErreur_qelmor, with the shooter as winner, when it cannot be true;
// otherwise gives the remark the player is shown, if any.
TRemarque EnregistreReponse(TJoueur& tireur, const TCase& c, int code);
