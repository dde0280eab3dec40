// The shape rule and the fleet every player must lay out.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Forme.h"

class TBateau;

extern TForme FormeBateaux;                        // the shape rule in force
extern std::array<int32_t, 4> CompositionAttendue; // ships of size 1..4
extern int32_t NombreTailles;                      // largest ship size

// The fleet of a grid of that side: ships of size 1..4.
std::array<int32_t, 4> CompositionDe(int cote);
// Sets the composition and the largest size from the grid in use.
void DefinitComposition();
std::array<int32_t, 10> Histogramme(const std::vector<TBateau>& bateaux);
bool CompositionRespectee(const std::vector<TBateau>& bateaux);
bool FlotteComplete(const std::vector<TBateau>& bateaux);

extern const wchar_t* const ListeTypesBateaux[6];  // index = size; 0 unused
std::wstring NomTypeBateau(int taille);
