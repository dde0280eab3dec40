// The answers to the computer's shots, written into its picture of the
// opponent and checked against what it already knows.
// Defines TJoueur::NoteEau, NoteTouche, NoteCoule and RecolleFragments.
#pragma once
#include <string>

#include "game/Erreur.h"

class TJoueur;

// The error raised when an answer cannot be true: "Tricheur!" and the reason,
// both in the current language.
TErreur_qelmor Triche(const std::wstring& raison, TJoueur* tireur);
