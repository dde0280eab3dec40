// Profile files of every awkward kind, made from the game's own generator:
// whole and cut records, names of stray UTF-16 units, counters at their
// limits, tables of NaNs, infinities, extremes and denormals, and honest
// records among them. Shared by the core tests and the window tests.
#pragma once
#include <cfloat>
#include <climits>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "model/Hasard.h"
#include "personalities/Personnalite.h"

namespace robustesse {

using TOctets = std::vector<unsigned char>;

namespace detail {
inline uint32_t Mot() {
    return (static_cast<uint32_t>(EntierAuHasard(0, 65536)) << 16) | static_cast<uint32_t>(EntierAuHasard(0, 65536));
}

inline float Flottant() {
    static const float speciaux[] = {
        std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::quiet_NaN(),
        std::numeric_limits<float>::infinity(),  -std::numeric_limits<float>::infinity(),
        FLT_MAX,  -FLT_MAX, FLT_MIN, -FLT_MIN, std::numeric_limits<float>::denorm_min(),
        -0.0f, 0.0f, 1e30f, -1e30f, 16777217.0f, 2147483648.0f, -2147483904.0f, 0.5f, 4.5f,
    };
    switch (EntierAuHasard(0, 4)) {
        case 0: return speciaux[EntierAuHasard(0, static_cast<int>(std::size(speciaux)))];
        case 1: return static_cast<float>(EntierAuHasard(-20, 21));  // learned-looking values
        case 2: {
            const uint32_t m = Mot();
            float f;
            std::memcpy(&f, &m, sizeof f);
            return f;
        }
        default: return static_cast<float>(EntierAuHasard(0, 2000000)) / 1000.0f - 1000.0f;
    }
}

inline int32_t Compteur() {
    static const int32_t speciaux[] = {0, 1, -1, INT32_MAX, INT32_MIN, INT32_MAX - 1, 9999, 12345678};
    if (EntierAuHasard(0, 3) == 0) return static_cast<int32_t>(Mot());
    return speciaux[EntierAuHasard(0, static_cast<int>(std::size(speciaux)))];
}
}  // namespace detail

// One record: a usable one now and then, otherwise every field awkward.
inline TPersonnalite EnregistrementAuHasard() {
    using namespace detail;
    static const wchar_t* const noms[] = {L"Machine1", L"Machine2", L"Alice", L"", L"Un nom bien trop long"};
    TPersonnalite p(noms[EntierAuHasard(0, 5)]);
    const int genre = EntierAuHasard(0, 6);
    if (genre == 0) return p;  // a fresh record
    if (genre >= 2) {
        // Stray units: zeros, blanks, surrogate halves, non-characters.
        static const uint16_t unites[] = {0, 0x20, 0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0xFFFF, 0xFFFE, 0x41, 0xE9};
        for (uint16_t& u : p.nom)
            if (EntierAuHasard(0, 3) == 0)
                u = EntierAuHasard(0, 2) ? unites[EntierAuHasard(0, static_cast<int>(std::size(unites)))]
                                         : static_cast<uint16_t>(Mot());
        p.bourrage = static_cast<uint16_t>(Mot());
    }
    p.nbParties = Compteur();
    p.nbGagnees = Compteur();
    const float uniforme = Flottant();
    for (auto& ligne : p.preference)
        for (float& v : ligne) v = genre == 3 ? uniforme : genre == 4 && EntierAuHasard(0, 5) ? 0.0f : Flottant();
    return p;
}

// The bytes of a profile file: some whole records, maybe a cut last one,
// maybe bytes of no record at all.
inline TOctets FichierAuHasard(int maxEnregistrements = 6) {
    TOctets o;
    const int n = EntierAuHasard(0, maxEnregistrements + 1);
    for (int i = 0; i < n; ++i) {
        const TPersonnalite p = EnregistrementAuHasard();
        const auto* octets = reinterpret_cast<const unsigned char*>(&p);
        o.insert(o.end(), octets, octets + sizeof p);
    }
    switch (EntierAuHasard(0, 4)) {
        case 0: o.resize(o.size() + static_cast<size_t>(EntierAuHasard(1, 140)), 0x7F); break;  // a cut record
        case 1:
            if (!o.empty()) o.resize(o.size() - static_cast<size_t>(EntierAuHasard(1, 140)));
            break;
        case 2:
            for (unsigned char& b : o)
                if (EntierAuHasard(0, 50) == 0) b = static_cast<unsigned char>(EntierAuHasard(0, 256));
            break;
        default: break;
    }
    return o;
}

inline void EcritOctets(const std::string& chemin, const TOctets& o) {
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
}

}  // namespace robustesse
