/*
 * Converts wide text to UTF-8 bytes and back, replacing what is not valid by U+FFFD instead of
 * failing. Each wchar_t is taken as one whole code point, so surrogates are not paired: each half
 * is replaced.
 */
#include "i18n/Utf8.h"

#include <cstdint>

std::string Utf8(const std::wstring& texte) {
    std::string octets;
    for (wchar_t w : texte) {
        uint32_t c = static_cast<uint32_t>(w);
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        if (c < 0x80) {
            octets += static_cast<char>(c);
        } else if (c < 0x800) {
            // Two bytes hold 5 and 6 bits: U+00E9 gives C3 A9.
            octets += static_cast<char>(0xC0 | (c >> 6));
            octets += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            octets += static_cast<char>(0xE0 | (c >> 12));
            octets += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            octets += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            octets += static_cast<char>(0xF0 | (c >> 18));
            octets += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            octets += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            octets += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return octets;
}

std::wstring DepuisUtf8(const std::string& octets) {
    std::wstring texte;
    const size_t n = octets.size();
    for (size_t i = 0; i < n;) {
        const auto o = [&](size_t j) { return static_cast<uint32_t>(static_cast<unsigned char>(octets[j])); };
        const uint32_t b = o(i);
        // The lead byte's high bits give the length; 0 means it cannot start a character, as with
        // a lone continuation byte.
        size_t longueur = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        uint32_t c = longueur == 1 ? b : longueur == 2 ? b & 0x1F : longueur == 3 ? b & 0x0F : b & 0x07;
        // Checked before the loop, so that a character cut off by the end of the text is not read
        // past it.
        bool valide = longueur > 0 && i + longueur <= n;
        for (size_t j = 1; valide && j < longueur; ++j) {
            valide = (o(i + j) >> 6) == 2;
            c = (c << 6) | (o(i + j) & 0x3F);
        }
        // Overlong forms and surrogates are not UTF-8 either.
        static const uint32_t Minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (valide && (c < Minimum[longueur] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) valide = false;
        // Only one byte is skipped, so a good character after a broken one survives: E2 41 gives
        // U+FFFD, then "A".
        if (!valide) {
            texte += static_cast<wchar_t>(0xFFFD);
            ++i;
            continue;
        }
        texte += static_cast<wchar_t>(c);
        i += longueur;
    }
    return texte;
}
