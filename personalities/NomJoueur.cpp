/*
 * Trims blanks at both ends, the no-break space included, then judges what is left by its length
 * in UTF-16 units.
 */
#include "personalities/NomJoueur.h"

TVerdictNom JugeNom(const std::wstring& nom) {
    size_t debut = 0, fin = nom.size();
    const auto blanc = [](wchar_t c) { return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == 0xA0; };
    while (debut < fin && blanc(nom[debut])) ++debut;
    while (fin > debut && blanc(nom[fin - 1])) --fin;
    if (debut == fin) return TVerdictNom::Vide;
    // UTF-16 units, as the record stores them.
    size_t unites = 0;
    // Thirteen letters and one emoji count 15, so TropLong.
    for (size_t i = debut; i < fin; ++i) unites += static_cast<unsigned long>(nom[i]) > 0xFFFF ? 2 : 1;
    // A zero would end the stored name early.
    for (size_t i = debut; i < fin; ++i)
        if (nom[i] == 0) return TVerdictNom::Vide;
    return unites > static_cast<size_t>(LongueurNomMax) ? TVerdictNom::TropLong : TVerdictNom::Bon;
}
