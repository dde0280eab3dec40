// Every place a ship of a given size can stand on the grid in use under a
// shape rule, as bit masks of squares: what the probability-density shooters
// count and draw from.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// A set of squares of the 12 x 12 storage, bit (colonne * 12 + ligne).
struct TMasque {
    std::array<uint64_t, 3> m{};

    static int Indice(int colonne, int ligne) { return colonne * 12 + ligne; }
    static int Colonne(int i) { return i / 12; }
    static int Ligne(int i) { return i % 12; }

    bool Contient(int i) const { return (m[static_cast<std::size_t>(i >> 6)] >> (i & 63)) & 1u; }
    void Ajoute(int i) { m[static_cast<std::size_t>(i >> 6)] |= uint64_t{1} << (i & 63); }
    void Retire(int i) { m[static_cast<std::size_t>(i >> 6)] &= ~(uint64_t{1} << (i & 63)); }
    bool Vide() const { return (m[0] | m[1] | m[2]) == 0; }
    int Compte() const {
        return __builtin_popcountll(m[0]) + __builtin_popcountll(m[1]) + __builtin_popcountll(m[2]);
    }
    bool Croise(const TMasque& b) const { return ((m[0] & b.m[0]) | (m[1] & b.m[1]) | (m[2] & b.m[2])) != 0; }
    bool Inclus(const TMasque& b) const {  // this within b
        return ((m[0] & ~b.m[0]) | (m[1] & ~b.m[1]) | (m[2] & ~b.m[2])) == 0;
    }
    TMasque operator|(const TMasque& b) const { return {{m[0] | b.m[0], m[1] | b.m[1], m[2] | b.m[2]}}; }
    TMasque operator&(const TMasque& b) const { return {{m[0] & b.m[0], m[1] & b.m[1], m[2] & b.m[2]}}; }
    TMasque Sauf(const TMasque& b) const { return {{m[0] & ~b.m[0], m[1] & ~b.m[1], m[2] & ~b.m[2]}}; }
    TMasque& operator|=(const TMasque& b) {
        for (std::size_t k = 0; k < 3; ++k) m[k] |= b.m[k];
        return *this;
    }
    bool operator==(const TMasque& b) const { return m == b.m; }
    bool operator<(const TMasque& b) const { return m < b.m; }

    // Calls f(i) for every square of the set, lowest bit first.
    template <class F>
    void PourChaque(F f) const {
        for (std::size_t k = 0; k < 3; ++k)
            for (uint64_t b = m[k]; b; b &= b - 1) f(static_cast<int>(k * 64) + __builtin_ctzll(b));
    }
};

// One place a ship can stand.
struct TEmplacement {
    TMasque cases;
    TMasque abords;     // the squares around it, diagonals included, inside the grid
    int taille = 0;
    int auBord = 0;     // squares on the edge of the grid
    int classe = 0;     // its position class, as the layout measures count it
};

// The places of every ship size (index = size, 1..4) for one grid size and
// shape rule, built once and kept.
struct TEmplacements {
    int cote = 0;
    int forme = 0;
    TMasque grille;                          // the squares in use
    std::array<TMasque, 144> voisinage{};    // the eight squares around each
    std::array<std::vector<TEmplacement>, 5> parTaille;

    // The squares around a set, diagonals included, inside the grid, set excluded.
    TMasque Abords(const TMasque& cases) const;
};

// The table for a grid of `cote` squares and a shape rule (0, 1, 2).
const TEmplacements& Emplacements(int cote, int forme);
