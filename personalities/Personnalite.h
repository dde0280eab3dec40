// What the computer has learned about how one player lays out a fleet.
// The record's memory layout is its file layout: 140 bytes, little-endian.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

constexpr int NbNiveaux = 5;

struct TPersonnalite {
    uint16_t nom[15];        // UTF-16 units, blank-padded to 14, unit 14 zero
    uint16_t bourrage;       // never interpreted; carried through as loaded
    int32_t nbParties;       // games learned into this record
    int32_t nbGagnees;       // of those, games won by the owner of the fleet
    float preference[NbNiveaux][NbNiveaux];  // [compact level][marginal level]

    TPersonnalite();                               // "sans nom"
    explicit TPersonnalite(const std::wstring& nom);

    void FixeNom(const std::wstring& texte);
    std::wstring Nom() const;
    void Efface();
    float Niveau(int c, int m) const;
    void Renforce(int c, int m, bool gagne);
};

static_assert(sizeof(TPersonnalite) == 140, "a profile record is 140 bytes");
static_assert(offsetof(TPersonnalite, bourrage) == 30, "padding at 30");
static_assert(offsetof(TPersonnalite, nbParties) == 32, "games at 32");
static_assert(offsetof(TPersonnalite, nbGagnees) == 36, "wins at 36");
static_assert(offsetof(TPersonnalite, preference) == 40, "table at 40");
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "profile records are stored as they lie in memory");
