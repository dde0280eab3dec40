#include "personalities/Personnalite.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

namespace {
constexpr uint16_t Blanc = 0x20;
constexpr wchar_t Remplacement = 0xFFFD;

// One character as UTF-16 units; anything that is not a character becomes U+FFFD.
void VersUtf16(wchar_t c, std::vector<uint16_t>& unites) {
    uint32_t v = static_cast<uint32_t>(c);
    if (v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) v = Remplacement;
    if (v < 0x10000) {
        unites.push_back(static_cast<uint16_t>(v));
    } else {
        v -= 0x10000;
        unites.push_back(static_cast<uint16_t>(0xD800 + (v >> 10)));
        unites.push_back(static_cast<uint16_t>(0xDC00 + (v & 0x3FF)));
    }
}
}  // namespace

TPersonnalite::TPersonnalite() : TPersonnalite(L"sans nom") {}

TPersonnalite::TPersonnalite(const std::wstring& n) {
    std::memset(static_cast<void*>(this), 0, sizeof(*this));  // padding included
    FixeNom(n);
    Efface();
}

void TPersonnalite::FixeNom(const std::wstring& texte) {
    // 14 UTF-16 units at most; a character that needs two units is kept
    // whole or not at all.
    int n = 0;
    std::vector<uint16_t> unites;
    for (wchar_t c : texte) {
        unites.clear();
        VersUtf16(c, unites);
        if (n + static_cast<int>(unites.size()) > 14) break;
        for (uint16_t u : unites) nom[n++] = u;
    }
    while (n < 14) nom[n++] = Blanc;
    nom[14] = 0;
}

std::wstring TPersonnalite::Nom() const {
    int longueur = 14;  // a name of blanks only reads back as 14 blanks
    for (int i = 13; i >= 0; --i)
        if (nom[i] != Blanc) { longueur = i + 1; break; }
    std::wstring texte;
    for (int i = 0; i < longueur && nom[i] != 0; ++i) {
        const uint16_t u = nom[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < longueur && nom[i + 1] >= 0xDC00 &&
            nom[i + 1] <= 0xDFFF) {
            texte += static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (nom[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            texte += Remplacement;  // a lone half of a pair is no text
        } else {
            texte += static_cast<wchar_t>(u);
        }
    }
    return texte;
}

void TPersonnalite::Efface() {
    nbParties = 0;
    nbGagnees = 0;
    for (auto& ligne : preference)
        for (float& v : ligne) v = 0.0f;
}

float TPersonnalite::Niveau(int c, int m) const {
    double min = preference[0][0], max = preference[0][0];
    for (const auto& ligne : preference)
        for (double v : ligne) {
            if (v < min) min = v;
            if (v > max) max = v;
        }
    const double niveau = (static_cast<double>(preference[c][m]) - min) / (max - min + 0.1) * 5;
    // A table read from any file may hold NaN or infinities: no level then.
    return std::isfinite(niveau) ? static_cast<float>(niveau) : 0.0f;
}

void TPersonnalite::Renforce(int c, int m, bool gagne) {
    // Counters loaded from a file may already stand at their limit.
    if (nbParties < INT32_MAX) ++nbParties;
    float x = -1.0f;
    if (gagne) {
        if (nbGagnees < INT32_MAX) ++nbGagnees;
        x = 1.0f;
    }
    if (c >= 0 && c < NbNiveaux && m >= 0 && m < NbNiveaux) preference[c][m] += x;
}
