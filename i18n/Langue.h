// The game's three languages, numbered as the catalogue's columns and the
// language menu's items are.
#pragma once
#include <cstdint>

enum class TLangue : std::int32_t { Francais = 0, Anglais = 1, Espagnol = 2 };

// The catalogue's column of a language.
constexpr int Colonne(TLangue langue) { return static_cast<int>(langue); }
