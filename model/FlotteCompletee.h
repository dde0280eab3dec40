// A fleet partly laid, completed at random around the ships already there.
#pragma once
#include <array>
#include <cstdint>

#include "model/FlotteTiree.h"
#include "model/Forme.h"

// The ships of `posee` first, unchanged and in their order, then the ships
// the composition still asks for (index = size - 1), largest first, none
// touching another, drawn through the game's generator. Empty when they do
// not fit around the ships laid, or when those already break the rules.
TPlanFlotte CompleteFlotte(const TPlanFlotte& posee, int cote, TForme forme,
                           const std::array<int32_t, 4>& composition);
