// The shape rule of the ships. Its numbers are the order of the shape box,
// the runner's --shape option and the index of the quality bounds: they
// stay as they are, and a number becomes a shape only by an explicit cast.
#pragma once
#include <cstdint>

enum class TForme : std::int32_t {
    Droite = 0,  // "traditionnelle": in a line
    Tordue = 1,  // "tordus": side by side, any bend
    Libre = 2,   // "fumette": corner to corner too
};

constexpr int NombreFormes = 3;

// The number of the shape, for tables and texts indexed by it.
constexpr int Numero(TForme forme) { return static_cast<int>(forme); }
