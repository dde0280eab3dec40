// The best any shooter can do on the 5-square grid against fleets laid
// uniformly at random: every legal fleet listed, and the fewest shots to
// sink the whole fleet on average, worked out exactly over the fleets still
// consistent with the answers (water, hit, sunk).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// A fleet of the 5-square grid, bit (colonne * 5 + ligne) for each square.
struct TFlotteCinq {
    uint32_t navires = 0;                // every ship square
    std::array<uint32_t, 4> bateaux{};   // each ship (three, two, one, one squares)
};

// Every legal fleet of the 5-square grid under a shape rule (0, 1, 2), each
// once: two single squares swapped are the same fleet.
std::vector<TFlotteCinq> FlottesCinqCases(int forme);

struct TReglagesOptimum {
    int fils = 1;                   // threads searching at once over one shared memory
    size_t octets = size_t{1} << 24;  // the memory of positions, whatever the count kept
    bool suivi = false;             // each first shot's value on the error output as it comes
};

struct TOptimum {
    long flottes = 0;
    double tirs = 0;        // the fewest shots on average
    long total = 0;         // the same times `flottes`: a whole number of shots over all fleets
    double politique = 0;   // a quick shooter's exact average, the bound the search starts from
    long etats = 0;         // positions written to the memory, to tell its cost
    long noeuds = 0;        // positions searched, every thread counted
};

// The exact optimum over these fleets, each equally likely.
TOptimum OptimumParmi(const std::vector<TFlotteCinq>& flottes, const TReglagesOptimum& reglages = {});
// The same over every fleet of the rule.
TOptimum OptimumCinqCases(int forme, const TReglagesOptimum& reglages = {});
