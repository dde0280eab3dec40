// Looking names up among many records by their stored units: every answer is
// the one the name read as text gives, on the fields a file may hold (zero
// units, lone or paired surrogates, blanks), and the list's lookups built on
// it keep their order.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/Hasard.h"
#include "personalities/ListePersonnalites.h"
#include "personalities/RechercheNom.h"

namespace essais_personnalites_recherche {

// A record whose 15 name units are exactly these (unit 14 included).
TPersonnalite Champ(const std::vector<uint16_t>& unites) {
    TPersonnalite p(L"");
    for (size_t k = 0; k < 15; ++k) p.nom[k] = k < unites.size() ? unites[k] : 0x20;
    return p;
}

void VerifieContreLeTexte(const TPersonnalite& p, const std::wstring& texte) {
    const std::wstring nom = p.Nom();
    const TRechercheNom recherche(texte);
    EXPECT_EQ(recherche.Egal(p), nom == texte);
    EXPECT_EQ(recherche.Debut(p), nom.compare(0, texte.size(), texte) == 0);
}

TEST(PersonnalitesRecherche, LesUnitesRepondentCommeLeNomLu) {
    const std::vector<std::vector<uint16_t>> champs = {
        {'L', 0xE9, 'a'},                                   // Léa
        {'L', 0xE9, 'a', ' ', 'B'},                         // an inner blank
        {},                                                 // 14 blanks
        {'A', 'B', 0, 'C'},                                 // a zero ends the name early
        {0, 'A'},                                           // an empty name
        {0xD83D, 0xDE00, 'x'},                              // a pair: one character
        {0xD83D, 'x'},                                      // a lone high half
        {'x', 0xDC00},                                      // a lone low half
        {0xFFFD},                                           // what lone halves read as
        {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O'},
        {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 0xD83D},
    };
    const std::vector<std::wstring> textes = {
        L"", L"L", L"Lé", L"Léa", L"Léa ", L"Léa B", L"Léb", L" ", std::wstring(14, L' '),
        std::wstring(13, L' '), L"AB", L"ABC", L"A", L"\U0001F600", L"\U0001F600x", L"\xFFFD",
        L"\xFFFDx", L"x\xFFFD", L"ABCDEFGHIJKLMN", L"ABCDEFGHIJKLMNO", L"ABCDEFGHIJKLM",
        L"ABCDEFGHIJKLM\xFFFD", std::wstring(1, static_cast<wchar_t>(0xD83D)), L"x",
    };
    for (size_t c = 0; c < champs.size(); ++c)
        for (const std::wstring& t : textes) {
            SCOPED_TRACE(testing::Message() << "field " << c << ", text of " << t.size());
            VerifieContreLeTexte(Champ(champs[c]), t);
        }
}

TEST(PersonnalitesRecherche, DesChampsAuHasardRepondentCommeLeNomLu) {
    // Few units, so that names and texts meet often.
    const uint16_t alphabet[] = {'a', 'b', ' ', 0, 0xD83D, 0xDE00, 0xFFFD, 0xE9};
    FixeGraine(22);
    for (int n = 0; n < 3000; ++n) {
        std::vector<uint16_t> unites(15);
        for (uint16_t& u : unites) u = alphabet[EntierAuHasard(0, 8)];
        const TPersonnalite p = Champ(unites);
        const std::wstring nom = p.Nom();
        SCOPED_TRACE(n);
        // Every beginning of its own name, and each of them changed at its end.
        for (size_t k = 0; k <= nom.size(); ++k) {
            VerifieContreLeTexte(p, nom.substr(0, k));
            VerifieContreLeTexte(p, nom.substr(0, k) + L" ");
            VerifieContreLeTexte(p, nom.substr(0, k) + L"a");
        }
    }
}

class PersonnalitesRechercheListe : public testing::Test {
protected:
    PersonnalitesRechercheListe() {
        for (int i = 0; i < liste().Taille(); ++i) sauvegarde_.push_back(liste().Element(i));
    }
    ~PersonnalitesRechercheListe() override {
        liste().Vide();
        for (const TPersonnalite& p : sauvegarde_) liste().Ajoute(p);
    }
    static TListePersonnalites& liste() { return TListePersonnalites::Instance(); }

private:
    std::vector<TPersonnalite> sauvegarde_;
};

TEST_F(PersonnalitesRechercheListe, CommencantDonneLesEntreesDansLOrdreDeLaListe) {
    liste().Vide();
    for (const wchar_t* n : {L"Jo", L"Jojo", L"Ana", L"Jo", L"Joël", L"jo", L"Jo "})
        liste().Ajoute(TPersonnalite(n));
    const struct {
        const wchar_t* debut;
        int depuis;
        std::vector<int> indices;
    } cas[] = {
        {L"Jo", 0, {0, 1, 3, 4, 6}},
        {L"Jo", 1, {1, 3, 4, 6}},
        {L"Joj", 0, {1}},
        {L"Jo ", 0, {}},  // stored trimmed
        {L"", 2, {2, 3, 4, 5, 6}},
        {L"Zoé", 0, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.debut);
        EXPECT_EQ(liste().Commencant(c.debut, c.depuis), c.indices);
    }
    EXPECT_EQ(liste().Indice(L"Jo"), 0);
    EXPECT_EQ(liste().Indice(L"Joël"), 4);
    EXPECT_EQ(liste().Indice(L"Jo "), -1);
}

}  // namespace essais_personnalites_recherche
