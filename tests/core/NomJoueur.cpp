// Which typed names can name a player.
#include "personalities/NomJoueur.h"

namespace essais_nom_joueur {

TEST(NomJoueur, VideBlancOuTropLongRefusesQuatorzeAcceptes) {
    const struct {
        const wchar_t* nom;
        TVerdictNom verdict;
    } cas[] = {
        {L"", TVerdictNom::Vide},
        {L"   ", TVerdictNom::Vide},
        {L"\t \u00a0", TVerdictNom::Vide},
        {L"Léa", TVerdictNom::Bon},
        {L"  Léa  ", TVerdictNom::Bon},
        {L"Abcdefghijklmn", TVerdictNom::Bon},
        {L"  Abcdefghijklmn  ", TVerdictNom::Bon},
        {L"Abcdefghijklmno", TVerdictNom::TropLong},
        // A character beyond the first plane takes two of the fourteen units.
        {L"Abcdefghijklm\U0001F600", TVerdictNom::TropLong},
        {L"Abcdefghijkl\U0001F600", TVerdictNom::Bon},
    };
    for (const auto& c : cas) EXPECT_EQ(JugeNom(c.nom), c.verdict) << static_cast<int>(std::wstring(c.nom).size());
    EXPECT_EQ(JugeNom(std::wstring(L"Bo\0b", 4)), TVerdictNom::Vide) << "a NUL names nobody";
}

}  // namespace essais_nom_joueur
