// Where the enemy ships can still stand: whole enemy fleets consistent with
// everything a side knows are drawn at random, each weighted by how likely
// its layout class is for that opponent, and every unknown square is scored
// by the weight of the fleets that put a ship on it.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "ai/Emplacements.h"

// What a side knows of the enemy fleet.
struct TConnaissance {
    int cote = 10;
    int forme = 0;
    TMasque inconnu;                // squares not shot yet
    TMasque touche;                 // hit squares of ships not sunk yet
    std::vector<TMasque> coules;    // the ships sunk so far
    std::array<int, 5> restants{};  // ships afloat of each size (index = size)
};

// The ships afloat of each size (index = size) before any shot on a grid of
// that side: its whole fleet.
std::array<int, 5> FlotteEntiere(int cote);

// How likely each layout class (compact level, marginal level) is, relative
// to how often random legal fleets fall in it: 1 everywhere is no prior.
struct TPoidsClasses {
    double poids[5][5];
    bool neutre = true;
    // Fleets are drawn with their ships leaning toward the edge (above 0) or
    // away from it (below 0), where the likely classes lie; each fleet's
    // weight takes the lean back out.
    double penteBord = 0;
};
TPoidsClasses PoidsNeutres();

// A small generator of its own: the expert draws thousands of numbers a shot,
// all from one seed taken from the game's generator.
struct TAlea {
    uint64_t etat;
    explicit TAlea(uint64_t graine) : etat(graine) {}
    uint64_t Suivant() {
        uint64_t z = (etat += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Entier(int n) { return static_cast<int>(Suivant() % static_cast<uint64_t>(n)); }
};

struct TDensite {
    std::array<double, 144> score{};
    double total = 0;   // weight of the fleets drawn; 0 when none fits
    int flottes = 0;
    // The squares worth shooting: every unknown square, or while a ship is
    // damaged, only those where it could go on.
    TMasque cibles;
};

// Scores the unknown squares over `flottes` draws.
TDensite DensiteEchantillonnee(const TConnaissance& k, const TPoidsClasses& poids, int flottes, TAlea& alea);

// The draws of the last shot, kept for the next: a fleet that fits what was
// known still fits once more water is found, if it has no ship there, and
// stands for the fleets still possible as well as a fresh draw does. Their
// weights count fleets alike whatever was known when they were drawn.
struct TReserve {
    bool pleine = false;
    TConnaissance k;             // what was known when they were scored
    TPoidsClasses poids{};       // the class weights they carry
    std::vector<TMasque> navires;  // the ships afloat of each drawn fleet
    std::vector<double> poidsFlottes;
};

// As DensiteEchantillonnee, over `flottes` fresh draws and the draws kept in
// `reserve` that still fit, at most `garde` fleets in all (the oldest go
// first); the reserve then holds them for the next shot.
TDensite DensiteAvecReserve(const TConnaissance& k, const TPoidsClasses& poids, int flottes, int garde,
                            TAlea& alea, TReserve& reserve);

// The square of `cibles` of highest score, ties broken at random; -1 if none.
int MeilleureCase(const TMasque& cibles, const std::array<double, 144>& score, TAlea& alea);

// The layout class of a whole fleet, as the game's layout measures give it.
std::pair<int, int> ClasseFlotte(const std::vector<const TEmplacement*>& bateaux, int cote, int forme);

// How often random legal fleets fall in each class under these rules (drawn
// once per rule set, with a fixed seed).
const std::array<std::array<double, 5>, 5>& ClassesDeBase(int cote, int forme);

// The description of a placed ship from its squares.
TEmplacement DecritEmplacement(const TEmplacements& t, const TMasque& cases);
