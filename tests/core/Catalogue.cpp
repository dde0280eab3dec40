// The three-language message catalogue: translation of French keys,
// re-translation of texts already shown, key order, and the language the
// game starts in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "game/Serie.h"
#include "i18n/Catalogue.h"
#include "i18n/Dictionnaire.h"
#include "i18n/LangueSysteme.h"

namespace essais_catalogue {

// The current language, put back after each test.
class LangueCourante : public ::testing::Test {
protected:
    LangueCourante() : sauvee_(TDictionnaire::LangueCourante()) {}
    // gtest destroys the fixture after the test body even when a failed ASSERT has left it early,
    // so a changed language does not reach the next test.
    ~LangueCourante() override { TDictionnaire::LangueCourante() = sauvee_; }
    // The number is the catalogue's column: 0 French, 1 English, 2 Spanish. The cast checks no
    // range, which lets the cases with 7 and -1 put a language without texts in force.
    static void Choisit(int langue) { TDictionnaire::LangueCourante() = static_cast<TLangue>(langue); }

private:
    TLangue sauvee_;
};

// One row of the two table tests. For Traduit, texte is a French key; for Retraduit it is a text
// as shown, in whichever language.
struct CasTexte {
    std::wstring texte;
    int langue;
    std::wstring attendu;
};

// Pieces that are not keys pass through unchanged, in every language.
std::wstring Serie() { return L"Machine <-> Machine (" + std::to_wstring(100) + L" parties)"; }

using CatalogueTraduit = LangueCourante;

// The lookup is by exact key. "5  cases" with two blanks is a row and gives "5  squares" in
// English, while "5 cases" with one blank is no row and comes back as it is. With a language
// outside the three columns, a known key gives an empty text but an unknown one still passes
// through: under 7, "Aide" gives "" and "Machine1" stays "Machine1".
TEST_F(CatalogueTraduit, DonneLeTexteDeLaLangueCourante) {
    // The left operand must already be a std::wstring: adding a wchar_t to a bare literal would
    // move a pointer instead of appending the character.
    const std::wstring essaye = std::wstring(L"¡Siempre mejor tratar") + wchar_t(0x0085) + L"!";
    const CasTexte cas[] = {
        {L"Aide", 0, L"Aide"},
        {L"Aide", 1, L"Help"},
        {L"Aide", 2, L"Ayuda"},
        {L"Machine1", 0, L"Machine1"},
        {L"Machine1", 1, L"Machine1"},
        {L"Machine1", 2, L"Machine1"},
        {L"42", 1, L"42"},
        {L"42", 2, L"42"},
        {L"contient", 1, L"contient"},  // the key has its blanks
        {L"contient", 2, L"contient"},
        {L"", 1, L""},
        {L"Mode", 1, L"Mode"},
        {L"Mode", 2, L"Modo"},
        {L" contient ", 1, L"  of  "},
        {L" contient ", 2, L" contiene "},
        {L"5  cases", 1, L"5  squares"},
        {L"5  cases", 2, L"5 casillas"},
        {L"5 cases", 1, L"5 cases"},
        {L"Il faut quand même  deux joueurs !", 1, L"You need at least one challenger !"},
        {L"Il faut quand même  deux joueurs !", 2, L"¡No valor sin un retador!"},
        {L"Il faut quand même deux joueurs !", 1, L"Il faut quand même deux joueurs !"},
        {L"Bien essayé !", 1, L"Well ... you had to try !"},
        {L"Bien essayé !", 2, essaye},
        {L"Fichier d'aide non trouvé\n", 1, L"Help file not found\n"},
        {L"Fichier d'aide non trouvé\n", 2, L"Archivo de ayuda no encontrado\n"},
        {L"Fichier d'aide non trouvé", 1, L"Fichier d'aide non trouvé"},
        {Serie(), 0, Serie()},
        {Serie(), 1, L"PC vs PC 100 games)"},
        {Serie(), 2, L"Máquina <->Máquina (100 partidos)"},
        {L"DisclaimimageFra.png", 2, L"DisclaimimageEsp.png"},
        {L"qelmorfra", 1, L"qelmoreng"},
        // A language the catalogue has no text for
        {L"Aide", 7, L""},
        {L" contient ", -1, L""},
        {L"Machine1", 7, L"Machine1"},
    };
    for (const CasTexte& c : cas) {
        SCOPED_TRACE(testing::Message() << testing::PrintToString(c.texte) << " in " << c.langue);
        Choisit(c.langue);
        EXPECT_EQ(TDictionnaire().Traduit(c.texte), c.attendu);
        EXPECT_EQ(Traduit(c.texte), c.attendu);
    }
}

// The language belongs to the class rather than to an object: what is set through a is seen
// through b.
TEST_F(CatalogueTraduit, LaLangueCouranteEstPartageeParTousLesCatalogues) {
    TDictionnaire a, b;
    a.LangueCourante() = TLangue::Espagnol;
    EXPECT_EQ(b.LangueCourante(), TLangue::Espagnol);
    EXPECT_EQ(b.Traduit(L"Oui"), L"Sí");
}

using CatalogueRetraduit = LangueCourante;

// Retraduit gets no source language: it looks for the text among the keys and both translations,
// and the last row in key order that holds it answers. "bent" is the English of "tordue" and of
// "tordus"; "tordus" comes later, so French gives "tordus" and Spanish "torcidos". Case counts as
// well: "Help" is found, "help" is not and stays unchanged.
TEST_F(CatalogueRetraduit, LaDerniereLigneQuiPorteLeTexteLEmporte) {
    const CasTexte cas[] = {
        // texts held by two rows
        {L"bent", 0, L"tordus"},
        {L"bent", 1, L"bent"},
        {L"bent", 2, L"torcidos"},
        {L"&Ayuda", 0, L"&Rubriques d'aide"},
        {L"&Ayuda", 1, L"&help topics"},
        {L"&Save", 0, L"&Enregistrer"},
        {L"&Save", 2, L"&Guardar"},
        {L"No way !", 0, L"Impossible de caser ce bateau"},
        {L"No way !", 2, L"Colocar este baroc es imposible"},
        {L"Máquina <->Hombre", 0, L"Machine <-> homme"},
        {L"Máquina <->Hombre", 1, L"PC vs player"},
        // texts held by one row, in any of its languages
        {L"Help", 2, L"Ayuda"},
        {L"Ayuda", 0, L"Aide"},
        {L"Aide", 1, L"Help"},
        {L"Mode", 2, L"Modo"},
        {L"&Modo", 1, L"&Mode"},
        {L"No", 0, L"Non"},
        {L"PC vs PC 100 games)", 0, Serie()},
        {L"  of  ", 2, L" contiene "},
        {L"Help file not found\n", 0, L"Fichier d'aide non trouvé\n"},
        // texts held by no row
        {L"Machine1", 0, L"Machine1"},
        {L"Machine1", 2, L"Machine1"},
        {L"help", 0, L"help"},
        {L"", 1, L""},
    };
    for (const CasTexte& c : cas) {
        SCOPED_TRACE(testing::Message() << testing::PrintToString(c.texte) << " in " << c.langue);
        Choisit(c.langue);
        EXPECT_EQ(TDictionnaire().Retraduit(c.texte), c.attendu);
    }
}

TEST_F(CatalogueRetraduit, LeParcoursNeSArretePasALaCle) {
    // A label that is one row's key and a later row's text: the later row wins.
    TDictionnaire d(nullptr);
    // Retraduit("Bleu") meets the row Bleu by its key and then the row Vert by its English. Vert
    // sorts later, so French gives "Vert" and English "Bleu". Traduit looks at keys alone and
    // still gives "Blue".
    d.AjouteLigne(L"Bleu", L"Blue", L"Azul");
    d.AjouteLigne(L"Vert", L"Bleu", L"Verde");
    d.AjouteLigne(L"Bleu", L"Navy", L"Marino");  // an existing row is kept
    Choisit(0);
    EXPECT_EQ(d.Retraduit(L"Bleu"), L"Vert");
    Choisit(1);
    EXPECT_EQ(d.Retraduit(L"Bleu"), L"Bleu");
    EXPECT_EQ(d.Retraduit(L"Azul"), L"Blue");
    EXPECT_EQ(d.Retraduit(L"Navy"), L"Navy");
    EXPECT_EQ(d.Traduit(L"Bleu"), L"Blue");
}

TEST_F(CatalogueRetraduit, LeCatalogueCommunRetraduitCommeLeParcoursDeSesLignes) {
    // The shared rows answer from an index; a catalogue of its own with the
    // same rows walks them. Every text of every row, and one of none, in the
    // three languages.
    TDictionnaire parcouru(nullptr);
    RemplitCatalogue(parcouru, LongueurSerie);
    RemplitCatalogueAjouts(parcouru);
    TDictionnaire commun;
    // The comparison below rests on equal rows: with different ones, a differing answer would say
    // nothing about the index.
    ASSERT_EQ(commun.Lignes(), parcouru.Lignes());
    std::vector<std::wstring> textes{L"", L"hors du catalogue"};
    for (const auto& [cle, ligne] : parcouru.Lignes()) {
        // The key is the French text and the row holds just the other two, so it has to be added
        // apart.
        textes.push_back(cle);
        for (const auto& [langue, texte] : ligne) textes.push_back(texte);
    }
    for (int langue = 0; langue <= 2; ++langue) {
        Choisit(langue);
        for (const std::wstring& texte : textes)
            ASSERT_EQ(commun.Retraduit(texte), parcouru.Retraduit(texte)) << "language " << langue;
    }
}

TEST(CatalogueLignes, CentCinquanteCinqLignesDansLOrdreDesUnitesUtf16) {
    // The game's own rows, without the status line's.
    TDictionnaire d(nullptr);
    RemplitCatalogue(d, LongueurSerie);
    const auto& lignes = d.Lignes();
    // An ASSERT, since the ranks checked below go up to 154 and would index past the end of a
    // shorter list.
    ASSERT_EQ(lignes.size(), 155u);

    std::vector<std::u16string> cles;
    for (const auto& [cle, textes] : lignes) {
        std::u16string u;
        for (wchar_t c : cle) {
            // Below 0x10000 a character is a single UTF-16 unit, so the cast that follows loses
            // nothing. Above it, surrogates (0xD800 to 0xDFFF) would sort before units such as
            // 0xE000, and character order and unit order could part.
            ASSERT_LT(static_cast<unsigned long>(c), 0x10000ul) << "keys lie in the BMP";
            u += static_cast<char16_t>(c);
        }
        cles.push_back(u);
        EXPECT_EQ(textes.size(), 2u);
    }
    EXPECT_TRUE(std::is_sorted(cles.begin(), cles.end()));
    // is_sorted accepts equal neighbours; this rules them out, so the keys rise strictly.
    EXPECT_EQ(std::adjacent_find(cles.begin(), cles.end()), cles.end());

    struct Rang {
        size_t rang;  // from 0
        std::u16string cle;
    };
    // Some of these ranks tell unit order from a dictionary's order: "Pressez" comes before
    // "Précision" because e is 0x65 and é 0xE9, and for the same reason "Déjà occupée" follows
    // "DisclaimimageFra.png".
    const Rang rangs[] = {
        {0, u" contient "},
        {4, u"&Aide"},
        {23, u"A l'eau!"},
        {44, u"DisclaimimageFra.png"},
        {45, u"Déjà occupée"},
        {100, u"Pressez le bouton de validation pour confirmer les changements"},
        {101, u"Précision"},
        {154, u"vous devez construire votre flottille"},
    };
    for (const Rang& r : rangs) EXPECT_EQ(cles[r.rang], r.cle) << r.rang;
}

// ---- the language at start ---------------------------------------------------

TEST(CatalogueLangueSysteme, SeulLeFrancaisDeFranceDemarreEnFrancais) {
    struct Cas {
        const char* locale;
        int langue;
    };
    // fr_FR has to stand alone or be followed by an encoding or a modifier: "fr_FRA" begins the
    // same way and is refused. The other locales here start in English, es_ES included.
    const Cas cas[] = {
        {"fr_FR", 0},       {"fr_FR.UTF-8", 0}, {"fr_FR@euro", 0},    {"fr_FR.ISO-8859-15@euro", 0},
        {"fr_CA.UTF-8", 1}, {"fr_BE", 1},       {"fr_CH.UTF-8", 1},   {"fr_LU", 1},
        {"fr", 1},          {"C", 1},           {"POSIX", 1},         {"", 1},
        {"en_US.UTF-8", 1}, {"es_ES.UTF-8", 1}, {"fr_FRA", 1},
    };
    for (const Cas& c : cas) EXPECT_EQ(Colonne(LangueDepuisLocale(c.locale)), c.langue) << c.locale;
}

// The locale variables of the environment, put back after each test.
class CatalogueEnvironnement : public ::testing::Test {
protected:
    // Saved and restored by position, so sauvees_[i] belongs to Variables[i]. LC_CTYPE is here
    // because the test sets it to show that it has no say.
    static constexpr const char* Variables[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LC_CTYPE"};

    CatalogueEnvironnement() {
        for (const char* v : Variables) {
            const char* valeur = std::getenv(v);
            // Copied into a string, because a later setenv or unsetenv may invalidate what getenv
            // returned. nullopt keeps an absent variable apart from an empty one.
            sauvees_.push_back(valeur ? std::optional<std::string>(valeur) : std::nullopt);
        }
    }
    ~CatalogueEnvironnement() override {
        for (size_t i = 0; i < sauvees_.size(); ++i) Fixe(Variables[i], sauvees_[i]);
    }
    static void Fixe(const char* variable, const std::optional<std::string>& valeur) {
        if (valeur) setenv(variable, valeur->c_str(), 1);
        else unsetenv(variable);
    }

private:
    std::vector<std::optional<std::string>> sauvees_;
};

// The order is LC_ALL, LC_MESSAGES, LANG, and an empty value counts as absent: with LC_ALL empty,
// LC_MESSAGES fr_FR and LANG en_US, the setting is fr_FR and the language French. With none set,
// the setting is empty and the language English.
TEST_F(CatalogueEnvironnement, LaPremiereVariableNonVideLEmporte) {
    using V = std::optional<std::string>;
    const V absente = std::nullopt;
    struct Cas {
        V lcAll, lcMessages, lang, lcCtype;
        std::string reglage;
        int langue;
    };
    const Cas cas[] = {
        {absente, absente, absente, absente, "", 1},
        {absente, absente, V("fr_FR.UTF-8"), absente, "fr_FR.UTF-8", 0},
        {absente, V("en_GB.UTF-8"), V("fr_FR.UTF-8"), absente, "en_GB.UTF-8", 1},
        {V("fr_FR@euro"), V("en_GB.UTF-8"), V("es_ES"), absente, "fr_FR@euro", 0},
        {V("C"), absente, V("fr_FR.UTF-8"), absente, "C", 1},
        {V(""), V("fr_FR"), V("en_US"), absente, "fr_FR", 0},
        {V(""), V(""), V("fr_CA.UTF-8"), absente, "fr_CA.UTF-8", 1},
        {V(""), V(""), V(""), absente, "", 1},
        {absente, absente, V("en_US.UTF-8"), V("fr_FR.UTF-8"), "en_US.UTF-8", 1},
    };
    for (size_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(i);
        const Cas& c = cas[i];
        // All four are set or removed in each round, otherwise a value from the previous case or
        // from the environment the tests run in would take part.
        Fixe("LC_ALL", c.lcAll);
        Fixe("LC_MESSAGES", c.lcMessages);
        Fixe("LANG", c.lang);
        Fixe("LC_CTYPE", c.lcCtype);
        EXPECT_EQ(ReglageLocale(), c.reglage);
        EXPECT_EQ(Colonne(LangueSysteme()), c.langue);
    }
}


TEST(CatalogueLignes, LesTextesAjoutesOntLeursTroisLanguesSansToucherAuxPremieres) {
    TDictionnaire premieres(nullptr);
    RemplitCatalogue(premieres, LongueurSerie);
    TDictionnaire ajouts(nullptr);
    RemplitCatalogueAjouts(ajouts);
    // With no added rows the loop below would pass without checking a thing.
    ASSERT_FALSE(ajouts.Lignes().empty());
    for (const auto& [cle, textes] : ajouts.Lignes()) {
        SCOPED_TRACE(std::string(cle.begin(), cle.end()));
        EXPECT_EQ(premieres.Lignes().count(cle), 0u) << "a first row would be replaced";
        ASSERT_EQ(textes.size(), 2u);
        const size_t marques = std::count(cle.begin(), cle.end(), L'%');
        for (const auto& [langue, texte] : textes) {
            EXPECT_FALSE(texte.empty());
            // A name goes where the key has it, in every language.
            EXPECT_EQ(static_cast<size_t>(std::count(texte.begin(), texte.end(), L'%')), marques);
        }
    }
    // The game's own catalogue holds them all.
    TDictionnaire::LangueCourante() = TLangue::Espagnol;
    EXPECT_EQ(Traduit(L"Ne pas enregistrer"), L"No guardar");
    // This test has no fixture to restore the language, so it sets French by hand. The EXPECT
    // above does not return, so this line runs even when that check fails.
    TDictionnaire::LangueCourante() = TLangue::Francais;
}

}  // namespace essais_catalogue
