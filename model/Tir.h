// The outcome of a shot and how a computer side answers one.
#pragma once
#include <cstdint>
#include <map>
#include <string>

class TFlottille;

enum ResultatTir : int32_t {
    AlEau = 0,
    DejaTouche = 1,
    Inutile = 2,
    DejaJoue = 3,
    Touche = 4,
    Coule = 5
};

std::map<int32_t, std::wstring>& NomsResultats();
std::wstring NomResultat(int32_t code);

// Answers a shot at (colonne, ligne) for the fleet `cible` (the target's own
// fleet), knowing what the shooter already knows (`vueTireur`, its picture
// of the target). Only the target's grid changes.
int32_t ResoudTir(int colonne, int ligne, TFlottille& cible, const TFlottille& vueTireur);
