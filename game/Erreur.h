// The one exception of the game: a situation the computer player finds
// impossible. It names the side to be declared winner.
#pragma once
#include <string>

class TJoueur;

struct TErreur_qelmor {
    std::wstring message;
    TJoueur* gagnant;
    TErreur_qelmor(const std::wstring& m, TJoueur* g) : message(m), gagnant(g) {}
};
