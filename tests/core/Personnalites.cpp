// The 140-byte personality record, its name field and its preference table,
// the process-wide list of personalities and how the sides take their records.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/Joueur.h"
#include "model/Dimensions.h"
#include "personalities/ListePersonnalites.h"
#include "personalities/Personnalite.h"

namespace essais_personnalites {

constexpr uint16_t Blanc = 0x20;

// The raw bytes of the record, padding included, so that two records can be compared on what a
// field by field comparison could miss.
std::vector<unsigned char> Octets(const TPersonnalite& p) {
    std::vector<unsigned char> o(sizeof p);
    std::memcpy(o.data(), &p, sizeof p);
    return o;
}

// Reads four bytes lowest first, whatever the order of the host: 04 03 02 01 gives 0x01020304.
// Each byte is widened before its shift, since a byte of 0x80 or more shifted by 24 would not fit
// a signed int.
uint32_t Mot32(const std::vector<unsigned char>& o, size_t i) {
    return uint32_t(o[i]) | uint32_t(o[i + 1]) << 8 | uint32_t(o[i + 2]) << 16 |
           uint32_t(o[i + 3]) << 24;
}

// The 14 units of a name field: the given units, then blanks.
std::vector<uint16_t> Champ(const std::u16string& debut) {
    // The resize works both ways: it pads a short name with blanks and would cut a longer one at
    // 14 units.
    std::vector<uint16_t> u(debut.begin(), debut.end());
    u.resize(14, Blanc);
    return u;
}

std::wstring Blancs14() { return std::wstring(14, L' '); }

// ---- the record ------------------------------------------------------------

TEST(PersonnalitesEnregistrement, ChaqueChampASaPlaceDansLesOctets) {
    TPersonnalite p(L"Ré");
    // Four different bytes, so that any swap in their order shows.
    p.nbParties = 0x01020304;
    p.nbGagnees = -2;
    // Each cell gets its own value, for instance 32.25 for [3][2], so a transposed table would be
    // noticed. Quarters are exact in a float, which allows strict equality below.
    for (int c = 0; c < 5; ++c)
        for (int m = 0; m < 5; ++m) p.preference[c][m] = 10.0f * static_cast<float>(c) + static_cast<float>(m) + 0.25f;
    const auto o = Octets(p);

    ASSERT_EQ(o.size(), 140u);
    // name: UTF-16 little-endian, blank-padded to 14 units, unit 14 zero
    EXPECT_EQ(o[0], 'R');
    EXPECT_EQ(o[1], 0);
    EXPECT_EQ(o[2], 0xE9);
    EXPECT_EQ(o[3], 0);
    // The two letters fill units 0 and 1; the blanks run from unit 2 to unit 13, each as the bytes
    // 20 00.
    for (size_t u = 2; u < 14; ++u) {
        EXPECT_EQ(o[2 * u], Blanc) << "unit " << u;
        EXPECT_EQ(o[2 * u + 1], 0) << "unit " << u;
    }
    EXPECT_EQ(o[28], 0);
    EXPECT_EQ(o[29], 0);
    // padding of a record the program builds
    EXPECT_EQ(o[30], 0);
    EXPECT_EQ(o[31], 0);
    EXPECT_EQ(Mot32(o, 32), 0x01020304u);
    EXPECT_EQ(o[32], 0x04);
    // The two's complement form of -2, which shows that the counter is stored signed on 32 bits.
    EXPECT_EQ(Mot32(o, 36), 0xFFFFFFFEu);
    for (int c = 0; c < 5; ++c)
        for (int m = 0; m < 5; ++m) {
            // The table starts at byte 40 and runs row by row, 4 bytes a cell. Cell [4][4] is at
            // 40 + 4 * 24 = 136 and ends the record at byte 140.
            const uint32_t bits = Mot32(o, 40 + 4 * (5 * c + m));
            float f;
            // Copying the bits gives back the float without the aliasing trouble of a pointer
            // cast.
            std::memcpy(&f, &bits, 4);
            EXPECT_EQ(f, 10.0f * static_cast<float>(c) + static_cast<float>(m) + 0.25f) << "cell " << c << "," << m;
        }
}

TEST(PersonnalitesEnregistrement, UneCopieEmporteLeBourrage) {
    TPersonnalite p(L"Jean");
    // A value other than zero, since a copy that skipped the padding could pass unnoticed with
    // zeros.
    p.bourrage = 0xBEEF;
    const TPersonnalite q = p;
    EXPECT_EQ(Octets(q), Octets(p));
}

// The stored field and the name read back are given apart because they differ: the blanks that
// fill the field are dropped on reading, except when the field holds nothing else.
struct CasFixeNom {
    const char* nom;
    std::wstring texte;
    std::vector<uint16_t> champ;  // the 14 units stored
    std::wstring lu;              // what Nom gives back
};

// Lets googletest print the case's name in its reports instead of a dump of the structure's bytes.
std::ostream& operator<<(std::ostream& os, const CasFixeNom& c) { return os << c.nom; }

class PersonnalitesNom : public ::testing::TestWithParam<CasFixeNom> {};

TEST_P(PersonnalitesNom, FixeNomRangeQuatorzeUnitesEtNomLesRelit) {
    const CasFixeNom& cas = GetParam();
    // A first name of nine units, longer than some of the new ones: storing Jean over it must
    // blank units 4 to 8, or the old ending would remain.
    TPersonnalite p(L"quelqu'un");
    p.bourrage = 0xBEEF;
    p.nbParties = 5;
    p.FixeNom(cas.texte);

    EXPECT_EQ(std::vector<uint16_t>(p.nom, p.nom + 14), cas.champ);
    EXPECT_EQ(p.nom[14], 0);
    EXPECT_EQ(p.bourrage, 0xBEEF) << "nothing written past the name";
    EXPECT_EQ(p.nbParties, 5);
    // No half of a surrogate pair may stand alone in the field, wherever the name was cut. Each
    // high half needs a low one after it, and each low half a high one before it.
    for (int i = 0; i < 14; ++i) {
        const bool haut = p.nom[i] >= 0xD800 && p.nom[i] <= 0xDBFF;
        const bool bas = p.nom[i] >= 0xDC00 && p.nom[i] <= 0xDFFF;
        if (haut) {
            // The bound i + 1 < 14 makes a high half in the last unit fail: its partner would have
            // to sit in the terminating unit.
            EXPECT_TRUE(i + 1 < 14 && p.nom[i + 1] >= 0xDC00 && p.nom[i + 1] <= 0xDFFF) << i;
        }
        if (bas) {
            EXPECT_TRUE(i > 0 && p.nom[i - 1] >= 0xD800 && p.nom[i - 1] <= 0xDBFF) << i;
        }
    }
    EXPECT_EQ(p.Nom(), cas.lu);
    // The constructor must cut and pad as FixeNom does, so both ways of naming a record read back
    // the same.
    EXPECT_EQ(TPersonnalite(cas.texte).Nom(), cas.lu) << "a record made from the name";
}

// The limit counts UTF-16 units, not characters. Thirteen letters and an emoji need 15 units, so
// the whole emoji goes and a blank takes its place; twelve letters and an emoji fill exactly 14.
// Eight emojis need 16, so seven remain. A lone half or a value beyond Unicode is stored as
// U+FFFD. The last argument turns each case's name into a test name, so these names must hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    NomsSaisis, PersonnalitesNom,
    ::testing::Values(
        CasFixeNom{"DixSeptLettres", L"ABCDEFGHIJKLMNOPQ", Champ(u"ABCDEFGHIJKLMN"),
                   L"ABCDEFGHIJKLMN"},
        CasFixeNom{"Vide", L"", Champ(u""), Blancs14()},
        CasFixeNom{"QueDesBlancs", L"   ", Champ(u""), Blancs14()},
        CasFixeNom{"Court", L"Jean", Champ(u"Jean"), L"Jean"},
        CasFixeNom{"BlancsFinauxSaisis", L"Jean          ", Champ(u"Jean"), L"Jean"},
        CasFixeNom{"BlancInterieur", L"Jean Luc", Champ(u"Jean Luc"), L"Jean Luc"},
        CasFixeNom{"BlancInitial", L" Jean", Champ(u" Jean"), L" Jean"},
        CasFixeNom{"Accents", L"Hélène Ñúñez", Champ(u"Hélène Ñúñez"), L"Hélène Ñúñez"},
        CasFixeNom{"EmojiACheval", L"ABCDEFGHIJKLM\U0001F600", Champ(u"ABCDEFGHIJKLM"),
                   L"ABCDEFGHIJKLM"},
        CasFixeNom{"EmojiQuiTient", L"ABCDEFGHIJKL\U0001F600",
                   Champ(u"ABCDEFGHIJKL\U0001F600"), L"ABCDEFGHIJKL\U0001F600"},
        CasFixeNom{"HuitEmojis",
                   L"\U0001F600\U0001F601\U0001F602\U0001F603\U0001F604\U0001F605\U0001F606"
                   L"\U0001F607",
                   Champ(u"\U0001F600\U0001F601\U0001F602\U0001F603\U0001F604\U0001F605"
                         u"\U0001F606"),
                   L"\U0001F600\U0001F601\U0001F602\U0001F603\U0001F604\U0001F605\U0001F606"},
        CasFixeNom{"DemiPaireIsolee", std::wstring(L"A") + wchar_t(0xD800) + L"B",
                   Champ(u"A\uFFFDB"), L"A\uFFFDB"},
        CasFixeNom{"HorsUnicode", std::wstring(1, wchar_t(0x110000)), Champ(u"\uFFFD"),
                   L"\uFFFD"}),
    [](const auto& essai) { return std::string(essai.param.nom); });

TEST(PersonnalitesEnregistrement, NomRelitNImporteQuelChampSansLeModifier) {
    struct Cas {
        const char* nom;
        std::vector<uint16_t> unites;  // the 15 units as a file may hold them
        std::wstring lu;
    };
    // Pads to 14 units and then adds the fifteenth, so the result has the 15 units that the copy
    // into the record reads.
    auto champ = [](std::vector<uint16_t> u, uint16_t quinzieme = 0) {
        u.resize(14, Blanc);
        u.push_back(quinzieme);
        return u;
    };
    // Each unpaired half reads as one U+FFFD, so a reversed pair gives two. A zero ends the name
    // early, and the fifteenth unit is left out of the name even when it is not zero.
    const Cas cas[] = {
        {"demi-paire haute isolee", champ({'A', 0xD800, 'B'}), L"A\uFFFDB"},
        {"demi-paire basse isolee", champ({'A', 0xDC00}), L"A\uFFFD"},
        {"paire inversee", champ({0xDE00, 0xD83D}), L"\uFFFD\uFFFD"},
        {"demi-paire haute en fin de champ",
         champ({'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 0xD83D}),
         L"ABCDEFGHIJKLM\uFFFD"},
        {"paire valide", champ({0xD83D, 0xDE00, 'x'}), L"\U0001F600x"},
        {"zero avant la fin", champ({'A', 'B', 'C', 0, 'E', 'F'}), L"ABC"},
        {"que des blancs", champ({}), Blancs14()},
        {"quinzieme unite non nulle",
         champ({'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N'}, 'Z'),
         L"ABCDEFGHIJKLMN"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TPersonnalite p(L"x");
        // Writing straight into the field goes round FixeNom, which would have repaired these
        // units. The size is 30 bytes, the 15 units of the field.
        std::memcpy(p.nom, c.unites.data(), sizeof p.nom);
        // Taken before the reading, to check that Nom replaces bad units only in the text it
        // returns and leaves the record as it was.
        const auto avant = Octets(p);
        std::wstring lu;
        EXPECT_NO_THROW(lu = p.Nom());
        EXPECT_EQ(lu, c.lu);
        EXPECT_EQ(Octets(p), avant);
    }
}

// ---- the preference table ----------------------------------------------------

TEST(PersonnalitesEnregistrement, NiveauRameneLaTableEntreZeroEtCinq) {
    TPersonnalite p(L"Jean");
    for (int c = 0; c < 5; ++c)
        for (int m = 0; m < 5; ++m) EXPECT_EQ(p.Niveau(c, m), 0.0f) << "all-zero table";

    // The expected level is (value - min) / (max - min + 0.1) * 5. With a single 3 among zeros
    // this is 3 / 3.1 * 5, about 4.84, so the highest cell stays just under 5.
    p.preference[2][3] = 3.0f;
    for (int c = 0; c < 5; ++c)
        for (int m = 0; m < 5; ++m)
            EXPECT_FLOAT_EQ(p.Niveau(c, m), c == 2 && m == 3 ? float(3.0 / 3.1 * 5) : 0.0f);

    // The 3 set above must go first, or it would still be the maximum and change the range of the
    // next check.
    p.Efface();
    // With a minimum of -1 and a maximum of 1 the divisor is 2.1: an untouched cell at 0 rises to
    // 1 / 2.1 * 5, about 2.38, and the top cell to about 4.76.
    p.preference[0][0] = -1.0f;  // the minimum in the first cell
    p.preference[4][4] = 1.0f;
    EXPECT_FLOAT_EQ(p.Niveau(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(p.Niveau(4, 4), float(2.0 / 2.1 * 5));
    EXPECT_FLOAT_EQ(p.Niveau(2, 2), float(1.0 / 2.1 * 5));

    // Equal cells leave a range of zero, where only the added 0.1 keeps the division defined. The
    // level is 0 however high the common value.
    for (auto& ligne : p.preference)
        for (float& v : ligne) v = 7.0f;
    EXPECT_EQ(p.Niveau(3, 1), 0.0f) << "all cells equal";
}

TEST(PersonnalitesEnregistrement, NiveauResteFiniSurUneTableAbimee) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float grand = std::numeric_limits<float>::max();
    struct Cas {
        const char* nom;
        std::vector<std::pair<int, float>> cellules;  // (5c + m, value)
    };
    // Besides NaN and the infinities, two finite values are enough to do harm: the largest float
    // minus its opposite overflows to infinity.
    const Cas cas[] = {
        {"NaN dans la premiere cellule", {{0, nan}}},
        {"NaN au milieu", {{12, nan}, {3, 2.0f}}},
        {"plus l'infini", {{6, inf}}},
        {"moins l'infini", {{18, -inf}}},
        {"les deux infinis", {{0, inf}, {24, -inf}}},
        {"plus grands flottants", {{1, grand}, {2, -grand}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TPersonnalite p(L"Jean");
        // The flat index is split back into row and column: 12 is cell [2][2], 18 is [3][3].
        for (const auto& [i, v] : c.cellules) p.preference[i / 5][i % 5] = v;
        // The whole table is read, since one damaged cell enters the minimum or maximum that every
        // other cell is measured against.
        for (int i = 0; i < 25; ++i) {
            const float n = p.Niveau(i / 5, i % 5);
            EXPECT_TRUE(std::isfinite(n)) << "cell " << i;
            EXPECT_GE(n, 0.0f) << "cell " << i;
            EXPECT_LE(n, 5.0f) << "cell " << i;
        }
    }
}

TEST(PersonnalitesEnregistrement, RenforceCompteToujoursMaisNeToucheQueLesCellulesDeLaTable) {
    struct Cas {
        int c, m;
        bool gagne;
        int32_t gagnees;
        float valeur;  // of cell [c][m] when it exists
    };
    // A win adds 1 to the cell and a loss takes 1 away. Out of the table only the counters move.
    // Column 5 of row 2 is worth testing because, computed flat, it would land on cell [3][0].
    const Cas cas[] = {
        {3, 1, true, 1, 1.0f},  {0, 4, false, 0, -1.0f}, {4, 0, true, 1, 1.0f},
        {5, 0, true, 1, 0.0f},  {-1, 2, false, 0, 0.0f}, {2, 5, false, 0, 0.0f},
        {0, -1, true, 1, 0.0f},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.c << "," << c.m << (c.gagne ? " gagne" : " perd"));
        TPersonnalite p(L"Jean");
        p.Renforce(c.c, c.m, c.gagne);
        EXPECT_EQ(p.nbParties, 1);
        EXPECT_EQ(p.nbGagnees, c.gagnees);
        // All 25 cells are compared, so a write that went to a neighbour is caught as well as a
        // missing one.
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j)
                EXPECT_EQ(p.preference[i][j], i == c.c && j == c.m ? c.valeur : 0.0f);
    }

    TPersonnalite p(L"Jean");
    // Ten wins and one loss leave 10 - 1 = 9 in the cell, while the counters keep the 11 games and
    // 10 wins apart.
    for (int i = 0; i < 10; ++i) p.Renforce(3, 1, true);
    p.Renforce(3, 1, false);
    EXPECT_EQ(p.nbParties, 11);
    EXPECT_EQ(p.nbGagnees, 10);
    EXPECT_EQ(p.preference[3][1], 9.0f);
}

TEST(PersonnalitesEnregistrement, RenforceNeDebordePasLesCompteursCharges) {
    TPersonnalite p(L"Jean");
    // Counters read from a file may already be at the maximum. One more would be a signed
    // overflow, which is undefined in C++, so they stay there; the cell still learns.
    p.nbParties = INT32_MAX;
    p.nbGagnees = INT32_MAX;
    p.Renforce(1, 1, true);
    EXPECT_EQ(p.nbParties, INT32_MAX);
    EXPECT_EQ(p.nbGagnees, INT32_MAX);
    EXPECT_EQ(p.preference[1][1], 1.0f);
}

TEST(PersonnalitesEnregistrement, EffaceRemetAZeroSaufLeNom) {
    TPersonnalite p(L"Jean");
    p.nbParties = 4;
    p.nbGagnees = 2;
    p.preference[1][2] = 3.5f;
    p.Efface();
    EXPECT_EQ(p.Nom(), L"Jean");
    EXPECT_EQ(p.nbParties, 0);
    EXPECT_EQ(p.nbGagnees, 0);
    for (const auto& ligne : p.preference)
        for (float v : ligne) EXPECT_EQ(v, 0.0f);
}

// ---- the list ------------------------------------------------------------------

// The process-wide list, put back as it was after each test.
class PersonnalitesListe : public ::testing::Test {
protected:
    // The list and the grid's dimensions are globals of the process, so other tests would see what
    // these leave behind. The entries are copied one by one before a test empties the list.
    PersonnalitesListe() {
        for (int i = 0; i < liste().Taille(); ++i) sauvegarde_.push_back(liste().Element(i));
        largeur_ = LargeurGrille;
        hauteur_ = HauteurGrille;
        LargeurGrille = HauteurGrille = 10;
    }
    // Runs even after a failed ASSERT. The list is emptied before the saved records are added in
    // their old order, so every entry finds its index again.
    ~PersonnalitesListe() override {
        liste().Vide();
        for (const TPersonnalite& p : sauvegarde_) liste().Ajoute(p);
        LargeurGrille = largeur_;
        HauteurGrille = hauteur_;
    }
    static TListePersonnalites& liste() { return TListePersonnalites::Instance(); }
    // Empties the list first, so an entry's position in the argument is its index in the list. The
    // number of games also serves as a mark to tell records with the same name apart.
    static void Remplit(const std::vector<std::pair<std::wstring, int32_t>>& entrees) {
        liste().Vide();
        for (const auto& [nom, parties] : entrees) {
            TPersonnalite p(nom);
            p.nbParties = parties;
            liste().Ajoute(p);
        }
    }
    static std::vector<std::wstring> Noms() {
        std::vector<std::wstring> n;
        for (int i = 0; i < liste().Taille(); ++i) n.push_back(liste().Element(i).Nom());
        return n;
    }

private:
    std::vector<TPersonnalite> sauvegarde_;
    int32_t largeur_, hauteur_;
};

TEST_F(PersonnalitesListe, ReinitialiseNeGardeQueLesDeuxMachinesANeuf) {
    // Machine1 is given games, a learned cell and the second place, to show that it is made anew
    // at index 0 rather than kept.
    Remplit({{L"A", 3}, {L"Machine1", 9}});
    liste().Element(1).preference[2][2] = 4.0f;
    liste().Reinitialise();
    ASSERT_EQ(Noms(), (std::vector<std::wstring>{L"Machine1", L"Machine2"}));
    for (int i = 0; i < 2; ++i) {
        const TPersonnalite& p = liste().Element(i);
        EXPECT_EQ(p.nbParties, 0);
        EXPECT_EQ(p.nbGagnees, 0);
        EXPECT_EQ(p.bourrage, 0);
        for (const auto& ligne : p.preference)
            for (float v : ligne) EXPECT_EQ(v, 0.0f);
    }
}

TEST_F(PersonnalitesListe, RetireDecaleLesEntreesSuivantes) {
    struct Cas {
        int indice;
        std::vector<std::wstring> reste;
    };
    const Cas cas[] = {{0, {L"B", L"C"}}, {1, {L"A", L"C"}}, {2, {L"A", L"B"}}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.indice);
        // Refilled at each pass, since the removal in the previous case would have shifted the
        // indices.
        Remplit({{L"A", 1}, {L"B", 2}, {L"C", 3}});
        liste().Retire(c.indice);
        EXPECT_EQ(Noms(), c.reste);
    }
}

TEST_F(PersonnalitesListe, AjouteGardeUneCopie) {
    Remplit({});
    TPersonnalite p(L"Jean");
    liste().Ajoute(p);
    // Changing the original after it was added must not reach the list, neither through the
    // counters nor through the name.
    p.nbParties = 8;
    p.FixeNom(L"Paul");
    EXPECT_EQ(liste().Element(0).Nom(), L"Jean");
    EXPECT_EQ(liste().Element(0).nbParties, 0);
}

TEST_F(PersonnalitesListe, RechercheParLeNomSansLesBlancsFinaux) {
    // The last two names are not stored as given: the sixteen letters are cut to 14, and the empty
    // name becomes 14 blanks.
    Remplit({{L"Machine1", 0}, {L"Jean Luc", 1}, {L"ABCDEFGHIJKLMNOP", 2}, {L"", 3}});
    struct Cas {
        std::wstring nom;
        int indice;
    };
    // The name looked for is compared as typed, neither trimmed nor cut, and case counts. An entry
    // is therefore found only under the name it reads back as: the unnamed record answers to 14
    // blanks, not to the empty text.
    const Cas cas[] = {
        {L"Jean Luc", 1},
        {L"Jean Luc ", -1},  // typed with a trailing blank
        {L"jean luc", -1},
        {L"Jean", -1},
        {L"ABCDEFGHIJKLMN", 2},
        {L"ABCDEFGHIJKLMNOP", -1},  // stored cut to 14
        {Blancs14(), 3},
        {L"", -1},
        {L"Machine1", 0},
    };
    for (size_t i = 0; i < std::size(cas); ++i) {
        const Cas& c = cas[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(liste().Indice(c.nom), c.indice);
        // Contient must agree with Indice, index 0 included: the first entry is a find, not a
        // false.
        EXPECT_EQ(liste().Contient(c.nom), c.indice >= 0);
    }
}

TEST_F(PersonnalitesListe, AvecDeuxHomonymesIndiceDonneLePremierEtLeCampPrendLeDernier) {
    // The two homonyms, at indices 1 and 3, differ by their number of games, 1 and 2, which tells
    // below which one was taken.
    Remplit({{L"Machine1", 0}, {L"Dup", 1}, {L"Paul", 5}, {L"Dup", 2}});
    EXPECT_EQ(liste().Indice(L"Dup"), 1);

    auto camp = std::make_unique<TJoueur>(L"Dup");
    camp->adversaire.nom = L"Dup";
    // Taking the last homonym is the opposite of Indice, so replacing the search in
    // ReprendPersonnalites by a call to Indice would change the record a side plays with.
    EXPECT_TRUE(camp->ReprendPersonnalites());
    EXPECT_EQ(camp->luiMeme.personnalite.nbParties, 2);
    EXPECT_EQ(camp->adversaire.personnalite.nbParties, 2);
}

TEST_F(PersonnalitesListe, ReprendPersonnalitesCopieLesDeuxEnregistrements) {
    Remplit({{L"Machine1", 0}, {L"Paul", 5}, {L"Jean", 3}});
    liste().Element(2).bourrage = 0x1234;  // carried along as loaded
    auto camp = std::make_unique<TJoueur>(L"Jean");
    camp->adversaire.nom = L"Paul";
    EXPECT_TRUE(camp->ReprendPersonnalites());
    // Compared byte by byte, so the padding set above must have come along with the counters and
    // the table.
    EXPECT_EQ(Octets(camp->luiMeme.personnalite), Octets(liste().Element(2)));
    EXPECT_EQ(Octets(camp->adversaire.personnalite), Octets(liste().Element(1)));
}

TEST_F(PersonnalitesListe, UnCampSansEntreeGardeSesEnregistrements) {
    Remplit({{L"Machine1", 0}, {L"Paul", 5}});
    auto camp = std::make_unique<TJoueur>(L"Inconnu");
    camp->adversaire.nom = L"Personne";
    // Numbers found in no entry of the list, so that a record replaced by mistake would show.
    camp->luiMeme.personnalite.nbParties = 42;
    camp->adversaire.personnalite.nbParties = 17;
    EXPECT_FALSE(camp->ReprendPersonnalites());
    EXPECT_EQ(camp->luiMeme.personnalite.nbParties, 42);
    EXPECT_EQ(camp->adversaire.personnalite.nbParties, 17);

    camp->adversaire.nom = L"Paul";  // only the opponent is known
    // The result is false although the opponent's record was taken over: the two sides are looked
    // up separately, and false does not mean that nothing changed.
    EXPECT_FALSE(camp->ReprendPersonnalites());
    EXPECT_EQ(camp->luiMeme.personnalite.nbParties, 42);
    EXPECT_EQ(camp->adversaire.personnalite.nbParties, 5);
}

}  // namespace essais_personnalites
