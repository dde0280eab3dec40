// The History page's reading: one player's games and their figures, the
// sentence that sums them up, an absent or broken database read as an
// empty history, the CSV export and the runner's --export-csv.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "ai/ResumeAppris.h"
#include "i18n/Dictionnaire.h"
#include "model/Hasard.h"
#include "tests/Parcours.h"
#include "personalities/LectureHistorique.h"
#include "tests/support/BaseHistorique.h"

namespace essais_lecture_historique {
using namespace essais_historique;

// Checks the reading of a SQLite game history against rows the tests write themselves.
// CreeHistorique fills a database in a temporary directory, a TLectureHistorique opened on its
// path reads it back, and the counts, sentences and CSV are compared with what went in. The CSV is
// parsed again by LitCsv and matched with a direct SQLite query, and the runner's output is
// matched with the text Csv gets in process. The current language is global state that the
// expected sentences depend on, so whoever changes it must put it back.
class LectureHistoriqueTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string modele = (std::filesystem::temp_directory_path() / "quelmor-historique-XXXXXX").string();
        // mkdtemp replaces the six X in place, so the template must be a writable buffer ending in
        // them. If it fails, the assertion leaves SetUp and the test body is skipped, but TearDown
        // still runs.
        ASSERT_NE(::mkdtemp(&modele[0]), nullptr);
        dossier_ = modele;
        langue_ = TDictionnaire::LangueCourante();
        TDictionnaire::LangueCourante() = TLangue::Anglais;
    }
    void TearDown() override {
        TDictionnaire::LangueCourante() = langue_;
        std::error_code ignore;
        // The error_code form reports a failed removal without throwing, so the cleanup cannot
        // fail a test.
        std::filesystem::remove_all(dossier_, ignore);
    }
    std::string Chemin() const { return dossier_ + "/historique.sqlite"; }
    // The database and its companion files, as a player deletes them.
    void Supprime() const {
        // remove returns false for a file that is not there, so missing companions do no harm. The
        // -wal file has to go with the database: SQLite looks for it by name, and an old one would
        // sit beside the next database made at this path.
        for (const char* suffixe : {"", "-wal", "-shm"}) std::filesystem::remove(Chemin() + suffixe);
    }

    std::string dossier_;

private:
    // This starting value is what TearDown sets if SetUp stops before saving the real language.
    TLangue langue_ = TLangue::Francais;
};

// The CSV a reading writes, as text.
std::string Csv(TLectureHistorique& lecture, const std::wstring& joueur, bool& bon) {
    char* tampon = nullptr;
    size_t taille = 0;
    // The stream allocates the buffer itself and updates the pointer and the size only on a flush
    // or a close. That is why fclose comes before the string is built.
    std::FILE* flux = ::open_memstream(&tampon, &taille);
    std::string erreur;
    bon = lecture.ExporteCsv(joueur, flux, erreur);
    std::fclose(flux);
    // Built from the length, so a zero byte in the output would not cut the text short.
    std::string texte(tampon, taille);
    std::free(tampon);
    return texte;
}

// The records of an RFC 4180 text: CRLF between records, quoted fields
// with doubled quotes.
std::vector<std::vector<std::string>> LitCsv(const std::string& texte) {
    // Starts with one open record, so that lignes.back() is valid from the first character on.
    std::vector<std::vector<std::string>> lignes(1);
    std::string champ;
    // entreGuillemets is true while inside the quotes; cite stays true until the field ends, so a
    // field that was quoted but empty cannot be opened a second time.
    bool cite = false, entreGuillemets = false;
    for (size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (entreGuillemets) {
            // Inside quotes a doubled quote gives one quote and both characters are consumed:
            // "a""b" reads as a"b. Commas and line ends there are plain data.
            if (c == '"' && i + 1 < texte.size() && texte[i + 1] == '"') champ += texte[++i];
            else if (c == '"') entreGuillemets = false;
            else champ += c;
        } else if (c == '"' && champ.empty() && !cite) {
            // A quote opens a quoted field only as its first character; anywhere else outside
            // quotes it is kept as text.
            cite = entreGuillemets = true;
        } else if (c == ',') {
            lignes.back().push_back(champ);
            champ.clear();
            cite = false;
        } else if (c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') {
            // Only the pair CR LF ends a record; a lone CR or LF falls through to the last branch
            // and stays in the field.
            lignes.back().push_back(champ);
            champ.clear();
            cite = false;
            ++i;
            lignes.emplace_back();
        } else {
            champ += c;
        }
    }
    // The CRLF that closes the last record has already opened an empty one. Dropping it makes the
    // size the number of records, so a header alone counts 1 and an empty text 0.
    if (lignes.back().empty() && champ.empty()) lignes.pop_back();
    return lignes;
}

TEST_F(LectureHistoriqueTest, LesPartiesDuJoueurSeulEtLeursClassesDansLOrdre) {
    std::vector<TLigne> lignes;
    // Bob: three games; Alice's two are not his.
    TLigne a;
    a.compacite2 = 4, a.marginalite2 = 3, a.attenduC = 4, a.attenduM = 3, a.tirs1 = 61;
    TLigne b;
    b.compacite2 = 4, b.marginalite2 = 3, b.attenduC = 1, b.attenduM = 0, b.gagnant = 2, b.tirs2 = 44;
    TLigne c;
    c.compacite2 = 0, c.marginalite2 = 2, c.tirs1 = 52, c.niveau = 1, c.taille = 12, c.forme = 2;
    TLigne autre;
    autre.joueur2 = "Alice";
    autre.compacite2 = 2;
    // Alice's rows stand between Bob's, so a reading that forgot the player or lost the order
    // would show in the counts below.
    lignes = {a, autre, b, autre, c};
    ASSERT_TRUE(CreeHistorique(Chemin(), lignes));

    TLectureHistorique lecture(Chemin());
    const THistoriqueJoueur h = lecture.Lit(L"Bob");
    ASSERT_EQ(h.etat, TEtatHistorique::Lu);
    ASSERT_EQ(h.parties.size(), 3u);
    EXPECT_EQ(h.parties[0].tirs1, 61);
    EXPECT_EQ(h.parties[1].tirs2, 44);
    EXPECT_EQ(h.parties[2].niveau, 1);
    EXPECT_EQ(h.parties[2].taille, 12);
    EXPECT_EQ(h.parties[2].forme, 2);
    EXPECT_LT(h.parties[0].id, h.parties[1].id);
    EXPECT_EQ(h.classes[4][3], 2);
    EXPECT_EQ(h.classes[0][2], 1);
    EXPECT_EQ(h.classes[2][0], 0) << "Alice's fleets are not Bob's";
    EXPECT_EQ(h.attendues[4][3], 1);
    EXPECT_EQ(h.attendues[1][0], 1);
    EXPECT_EQ(h.attenduesConnues, 2) << "the third game expected nothing";
    // Of the two known expectations, (4, 3) matches the fleet laid in the first game, while (1, 0)
    // misses the (4, 3) laid in the second.
    EXPECT_EQ(h.attenduesJustes, 1);
    EXPECT_EQ(h.victoires, 1);
    EXPECT_TRUE(h.parties[0].OrdinateurCoule());
    EXPECT_FALSE(h.parties[1].OrdinateurCoule());
    EXPECT_FALSE(h.parties[2].AttenduConnu());

    // The same counts as the database gives them alone, and the card's sentence on them.
    int classes[NbNiveaux][NbNiveaux];
    // Returns the number of games and fills the grid: two in (4, 3) and one in (0, 2) make 3. The
    // sentence then names the most frequent class, with its 2 games of 3.
    EXPECT_EQ(lecture.Dispositions(L"Bob", classes), 3);
    EXPECT_EQ(classes[4][3], 2);
    EXPECT_EQ(classes[0][2], 1);
    EXPECT_EQ(PhraseDispositions(classes, 3),
              L"By the history, this player mostly lays out tightly packed fleets mostly on the edge: 2 games of 3.");
    EXPECT_EQ(lecture.Dispositions(L"Carol", classes), 0);
    EXPECT_EQ(PhraseDispositions(classes, 0), L"The history holds no game of this player yet.");

    EXPECT_EQ(lecture.Lit(L"Carol").etat, TEtatHistorique::Vide);
    EXPECT_EQ(lecture.Lit(L"Alice").parties.size(), 2u);
}

TEST_F(LectureHistoriqueTest, UneBaseAbsenteOuIllisibleSeLitVideAvecSaRaison) {
    // The same reader is kept while the file appears, is replaced and disappears, so each Lit has
    // to look at the path afresh instead of trusting a connection opened earlier.
    TLectureHistorique lecture(Chemin());
    THistoriqueJoueur h = lecture.Lit(L"Bob");
    EXPECT_EQ(h.etat, TEtatHistorique::Absent);
    EXPECT_TRUE(h.parties.empty());
    EXPECT_EQ(PhraseHistorique(h), L"No history yet: every game finished against the computer will be written into it.");
    // Opened when first asked, and never created by the reading.
    EXPECT_FALSE(std::filesystem::exists(Chemin()));
    // The database written after the page first looked is read the next time.
    ASSERT_TRUE(CreeHistorique(Chemin(), Parties("Bob", {40})));
    EXPECT_EQ(lecture.Lit(L"Bob").parties.size(), 1u);
    // Deleted and made again: the new one is read, not the one first opened.
    Supprime();
    ASSERT_TRUE(CreeHistorique(Chemin(), Parties("Bob", {40, 41, 42})));
    EXPECT_EQ(lecture.Lit(L"Bob").parties.size(), 3u);
    Supprime();
    EXPECT_EQ(lecture.Lit(L"Bob").etat, TEtatHistorique::Absent);

    // SQLite accepts a file of zero bytes as an empty database, so the "empty" case fails for want
    // of the table and not because of the format.
    const struct {
        const char* nom;
        std::string contenu;
    } cas[] = {
        {"garbage", std::string(5000, 'x')},
        {"empty", ""},
        {"truncated header", "SQLite format 3"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string chemin = dossier_ + "/" + c.nom + ".sqlite";
        // The temporary stream is closed at the end of the statement, so the contents are on disk
        // before the reader opens the file.
        std::ofstream(chemin, std::ios::binary) << c.contenu;
        TLectureHistorique illisible(chemin);
        h = illisible.Lit(L"Bob");
        EXPECT_TRUE(h.etat == TEtatHistorique::Illisible) << static_cast<int>(h.etat);
        EXPECT_TRUE(h.parties.empty());
        EXPECT_FALSE(h.raison.empty());
        EXPECT_NE(PhraseHistorique(h).find(L"History unreadable ("), std::wstring::npos) << PhraseHistorique(h).c_str();
        // Starts true, so the false expected below can only come from the export itself.
        bool bon = true;
        Csv(illisible, L"Bob", bon);
        EXPECT_FALSE(bon);
    }
    // A database of another shape: no table of games.
    const std::string autre = dossier_ + "/autre.sqlite";
    sqlite3* base = nullptr;
    ASSERT_EQ(sqlite3_open(autre.c_str(), &base), SQLITE_OK);
    sqlite3_exec(base, "CREATE TABLE t (x)", nullptr, nullptr, nullptr);
    sqlite3_close(base);
    TLectureHistorique sansTable(autre);
    EXPECT_EQ(sansTable.Lit(L"Bob").etat, TEtatHistorique::Illisible);
}

TEST(PhraseHistorique, ComparerLesDernieresFoisAuxPremieres) {
    // This test has no fixture, so it saves the language here and restores it on its last line.
    const TLangue langue = TDictionnaire::LangueCourante();
    TDictionnaire::LangueCourante() = TLangue::Anglais;
    // Wins by the player are left out first. Two sinkings give a plain average, 50 and 41 making
    // 45.5, said as 46. From four on, the first and last groups are compared, each holding half
    // the sinkings and at most 10: with 40, 44, 90, 50, 50 the averages are 42 and 50, and the
    // middle 90 belongs to neither.
    const struct {
        std::vector<int> tirs;  // 0: a game the player won
        const wchar_t* phrase;
    } cas[] = {
        {{0, 0}, L"The computer has not sunk your fleet yet: no shots to compare so far."},
        {{50, 0, 41}, L"The 2 times it sank your fleet, the computer needed 46 shots on average."},
        // Ten first at 53, ten last at 41: 12 fewer.
        {{53, 53, 53, 53, 53, 53, 53, 53, 53, 53, 0, 47, 41, 41, 41, 41, 41, 41, 41, 41, 41, 41},
         L"The last 10 times it sank your fleet, the computer needed 41 shots on average, 12 fewer than the first 10 "
         L"times."},
        // Five games: the first two against the last two.
        {{40, 44, 90, 50, 50}, L"The last 2 times it sank your fleet, the computer needed 50 shots on average, 8 more "
                               L"than the first 2 times."},
        {{40, 40, 40, 40}, L"The last 2 times it sank your fleet, the computer needed 40 shots on average, as many as "
                           L"the first 2 times."},
        // The difference said is the one between the two numbers said: 41.1 and 41.8 read 41 and 42.
        {{40, 40, 40, 40, 42, 42, 42, 42, 41, 42, 40, 42, 42, 42, 42, 42, 42, 42, 42, 42},
         L"The last 10 times it sank your fleet, the computer needed 42 shots on average, 1 more than the first 10 "
         L"times."},
    };
    for (const auto& c : cas) {
        THistoriqueJoueur h;
        h.etat = TEtatHistorique::Lu;
        for (int t : c.tirs) {
            TPartieLue p;
            // A nonzero count leaves the winner at its default, which the sentence takes as the
            // computer's; zero turns the game into a win for the player.
            if (t) p.tirs1 = t;
            else p.gagnant = 2;
            h.parties.push_back(p);
        }
        EXPECT_EQ(PhraseHistorique(h), c.phrase);
    }
    // A game the computer won by a cheat caught or a surrender is no sinking.
    THistoriqueJoueur h;
    h.etat = TEtatHistorique::Lu;
    TPartieLue triche;
    // The winner stays at the same default as in the sinkings above, so fin alone keeps these
    // games out of the comparison.
    triche.fin = 1;
    h.parties = {triche, triche};
    EXPECT_EQ(PhraseHistorique(h), L"The computer has not sunk your fleet yet: no shots to compare so far.");
    // The sentence is built in the language current at the call, so the same history can be asked
    // again in another one.
    TDictionnaire::LangueCourante() = TLangue::Espagnol;
    h.etat = TEtatHistorique::Vide;
    EXPECT_EQ(PhraseHistorique(h), L"Ningún partido de este jugador en el historial.");
    TDictionnaire::LangueCourante() = langue;
}

TEST(PhraseHistorique, LaMoyenneGlissantePrendCeQuIlYaAuDebut) {
    // With a window of 3, the second value averages only the two there are, (10 + 20) / 2 = 15,
    // and the fourth drops the 10: (20 + 30 + 40) / 3 = 30.
    const std::vector<double> m = MoyenneGlissante({10, 20, 30, 40, 50}, 3);
    ASSERT_EQ(m.size(), 5u);
    EXPECT_DOUBLE_EQ(m[0], 10);
    EXPECT_DOUBLE_EQ(m[1], 15);
    EXPECT_DOUBLE_EQ(m[2], 20);
    EXPECT_DOUBLE_EQ(m[3], 30);
    EXPECT_DOUBLE_EQ(m[4], 40);
    EXPECT_TRUE(MoyenneGlissante({}, 10).empty());
}

TEST_F(LectureHistoriqueTest, LExportCsvEgaleLesLignesDeLaBase) {
    std::vector<TLigne> lignes = Parties("Bob", {45, 0, 38});
    // Names and paths that need quoting, a NULL expectation, a non-ASCII name.
    lignes[0].profil = "/home/x/mes \"profils\", v2.qelmor";
    lignes[1].attenduC = 3, lignes[1].attenduM = 1;
    // A line feed inside a name must be quoted, or the record would be split for other CSV
    // readers.
    lignes[2].joueur1 = "Machine1\nbis";
    TLigne autre;
    autre.joueur2 = "Zoé";
    lignes.push_back(autre);
    ASSERT_TRUE(CreeHistorique(Chemin(), lignes));

    TLectureHistorique lecture(Chemin());
    bool bon = false;
    const std::string texte = Csv(lecture, L"Bob", bon);
    ASSERT_TRUE(bon);
    const auto csv = LitCsv(texte);
    ASSERT_EQ(csv.size(), 4u) << texte;
    // The header names the table's columns, in its order.
    sqlite3* base = nullptr;
    // The reference is read through SQLite directly, so an error in the reader cannot hide in both
    // sides of the comparison.
    ASSERT_EQ(sqlite3_open(Chemin().c_str(), &base), SQLITE_OK);
    sqlite3_stmt* r = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(base, "SELECT * FROM parties WHERE joueur2 = 'Bob' ORDER BY id", -1, &r, nullptr),
              SQLITE_OK);
    const int colonnes = sqlite3_column_count(r);
    // Fatal on a mismatch, because the loop below indexes the header by the table's column number.
    ASSERT_EQ(csv[0].size(), static_cast<size_t>(colonnes));
    for (int c = 0; c < colonnes; ++c) EXPECT_EQ(csv[0][static_cast<size_t>(c)], sqlite3_column_name(r, c));
    // Row 0 of the CSV is the header, so the games start at 1 and three of them leave rang at 4.
    size_t rang = 1;
    while (sqlite3_step(r) == SQLITE_ROW) {
        ASSERT_LT(rang, csv.size());
        ASSERT_EQ(csv[rang].size(), static_cast<size_t>(colonnes));
        for (int c = 0; c < colonnes; ++c) {
            const unsigned char* v = sqlite3_column_text(r, c);
            // SQLite returns a null pointer for NULL, which is compared as an empty field.
            EXPECT_EQ(csv[rang][static_cast<size_t>(c)], v ? reinterpret_cast<const char*>(v) : "")
                << "row " << rang << " column " << sqlite3_column_name(r, c);
        }
        ++rang;
    }
    sqlite3_finalize(r);
    sqlite3_close(base);
    EXPECT_EQ(rang, 4u);
    // Every record ends in CRLF; the quoted path keeps its quotes doubled.
    EXPECT_EQ(texte.substr(texte.size() - 2), "\r\n");
    EXPECT_NE(texte.find("\"/home/x/mes \"\"profils\"\", v2.qelmor\""), std::string::npos);

    EXPECT_EQ(LitCsv(Csv(lecture, L"Zoé", bon)).size(), 2u);
    // No history yet: the header alone.
    TLectureHistorique absente(dossier_ + "/aucune.sqlite");
    // An absent database is a successful export with no games, unlike an unreadable one, which
    // sets bon to false.
    EXPECT_EQ(LitCsv(Csv(absente, L"Bob", bon)).size(), 1u);
    EXPECT_TRUE(bon);
}

TEST_F(LectureHistoriqueTest, CentMilleParties) {
    // Seeded draws of the game's own generator.
    FixeGraine(35);
    std::vector<TLigne> lignes;
    // The whole hundred thousand in the plain build.
    const int n = Parcours(100000, 20000);
    lignes.reserve(n);
    int classes[5] = {};
    for (int i = 0; i < n; ++i) {
        TLigne l;
        l.tirs1 = EntierAuHasard(30, 90);
        // The draw has to stay below 5, since the next line uses it as an index into classes.
        l.compacite2 = EntierAuHasard(0, 5);
        ++classes[l.compacite2];
        lignes.push_back(l);
    }
    ASSERT_TRUE(CreeHistorique(Chemin(), lignes));
    TLectureHistorique lecture(Chemin());
    const THistoriqueJoueur h = lecture.Lit(L"Bob");
    ASSERT_EQ(h.parties.size(), static_cast<size_t>(n));
    // The other class figure is not set in these rows, so the whole count is expected in column 0.
    for (int c = 0; c < 5; ++c) EXPECT_EQ(h.classes[c][0], classes[c]);
    EXPECT_EQ(h.parties.back().tirs1, lignes.back().tirs1);
}

#ifdef QUELMOR_SIM
// The runner's exit code and standard output.
std::pair<int, std::string> Sim(const std::string& options) {
    // The line goes through a shell, so quotes in the options are interpreted there. timeout keeps
    // a runner that hangs from blocking the tests, and the error output is dropped so that only
    // standard output is compared.
    const std::string commande = std::string("timeout 60 ") + QUELMOR_SIM + " " + options + " 2>/dev/null";
    // The deleter closes the pipe if building the text throws; on the normal path release hands it
    // over, so that pclose runs once and its status can be read.
    std::unique_ptr<FILE, int (*)(FILE*)> sortie(::popen(commande.c_str(), "r"), ::pclose);
    std::string texte;
    char tampon[4096];
    size_t lu;
    while ((lu = std::fread(tampon, 1, sizeof tampon, sortie.get())) > 0) texte.append(tampon, lu);
    const int statut = ::pclose(sortie.release());
    // -1 stands for a command that did not end by a normal exit.
    return {WIFEXITED(statut) ? WEXITSTATUS(statut) : -1, texte};
}

TEST_F(LectureHistoriqueTest, LeLanceurExporteSansJouer) {
    std::vector<TLigne> lignes = Parties("Bob", {45, 0, 38});
    lignes.push_back(Parties("Zoé", {50})[0]);
    ASSERT_TRUE(CreeHistorique(Chemin(), lignes));
    TLectureHistorique lecture(Chemin());
    bool bon = false;
    const auto [code, sortie] = Sim("--history " + Chemin() + " --export-csv Zoé");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(sortie, Csv(lecture, L"Zoé", bon));
    EXPECT_EQ(sortie.find("Signature"), std::string::npos) << "nothing is played";
    // The same request with the options in the other order must give the same bytes.
    EXPECT_EQ(Sim("--export-csv Bob --history " + Chemin()).second, Csv(lecture, L"Bob", bon));

    // No history named, no player named, an option that would play.
    const std::string refus[] = {"--export-csv Bob", "--export-csv '' --history " + Chemin(),
                                 "--export-csv Bob --games 3 --history " + Chemin()};
    for (const std::string& options : refus) {
        SCOPED_TRACE(options);
        const auto [c, s] = Sim(options);
        EXPECT_EQ(c, 2);
        EXPECT_TRUE(s.empty());
    }
    std::ofstream(dossier_ + "/casse.sqlite") << std::string(3000, 'z');
    // A database that cannot be read ends with the same code 2 as the refused options.
    EXPECT_EQ(Sim("--history " + dossier_ + "/casse.sqlite --export-csv Bob").first, 2);
}
#endif

}  // namespace essais_lecture_historique
