#pragma once
// Under the sanitizers the game runs several times slower. The long seeded
// runs whose every round checks the same thing play fewer rounds there; the
// build without them plays them whole. Some series stay whole under the
// sanitizers too: the seeded series and its signature, a series played to
// its end headless, the window's series against the runner's.
#ifdef QUELMOR_ESSAIS_SANITISEURS
inline constexpr bool SousSanitiseurs = true;
#else
inline constexpr bool SousSanitiseurs = false;
#endif

// `entier` rounds in the plain build, `partiel` under the sanitizers.
constexpr int Parcours(int entier, int partiel) { return SousSanitiseurs ? partiel : entier; }
