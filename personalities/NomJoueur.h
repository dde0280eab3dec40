// Whether a typed name can name a player: the record holds 14 UTF-16 units,
// and a name of blanks only would be a player nobody can tell apart.
#pragma once
#include <string>

constexpr int LongueurNomMax = 14;

enum class TVerdictNom { Bon, Vide, TropLong };

// `nom` as typed, blanks around it included.
TVerdictNom JugeNom(const std::wstring& nom);
