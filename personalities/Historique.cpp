/*
 * Stores played games in one SQLite table, a row per game, and reads them back as TPartieJouee
 * records. Opening for writing checks whose database it is and brings its schema up to date inside
 * a transaction. Opening for reading only asks that some version of the schema is there. Writing
 * and reading share one column list, whose order fixes both the values bound on insert and the
 * fields filled on read. Failures leave an SQLite code in the base, which is turned into a
 * sentence for the player.
 */
#include "personalities/Historique.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

#include "i18n/Dictionnaire.h"
#include "i18n/Utf8.h"
#include "personalities/VfsHistorique.h"

namespace {
// Marks the file as this game's: a database of another program that happens
// to bear the name is never written into.
constexpr int IdentiteHistorique = 0x514C4D52;  // "QLMR"

// Each step brings the schema from its index to the next version.
const char* const Migrations[] = {
    // 0 -> 1: the table of games.
    "CREATE TABLE parties ("
    " id INTEGER PRIMARY KEY,"
    " quand TEXT NOT NULL,"
    " profil TEXT NOT NULL,"
    " joueur1 TEXT NOT NULL,"
    " joueur2 TEXT NOT NULL,"
    " taille INTEGER NOT NULL,"
    " forme INTEGER NOT NULL,"
    " niveau INTEGER NOT NULL,"
    " mode INTEGER NOT NULL,"
    " premier INTEGER NOT NULL,"
    " gagnant INTEGER NOT NULL,"
    " fin INTEGER NOT NULL,"
    " tirs1 INTEGER NOT NULL, touches1 INTEGER NOT NULL,"
    " tirs2 INTEGER NOT NULL, touches2 INTEGER NOT NULL,"
    " flotte1 TEXT NOT NULL, flotte2 TEXT NOT NULL,"
    " compacite1 INTEGER NOT NULL, marginalite1 INTEGER NOT NULL,"
    " compacite2 INTEGER NOT NULL, marginalite2 INTEGER NOT NULL,"
    " attendu_compacite INTEGER, attendu_marginalite INTEGER);"
    "CREATE INDEX parties_joueur2 ON parties(joueur2, id);",
};
// A step added to Migrations without raising VersionHistorique, or the reverse, stops the build:
// Migre uses the version as an index into this array.
static_assert(sizeof Migrations / sizeof *Migrations == VersionHistorique, "one step per version");

// The 23 columns in the order that Ajoute binds them and Lit reads them; a column added or moved
// here must change in both, and in the count of question marks. The id is left out, so SQLite
// assigns it.
constexpr const char* Colonnes =
    "quand, profil, joueur1, joueur2, taille, forme, niveau, mode, premier, gagnant, fin,"
    " tirs1, touches1, tirs2, touches2, flotte1, flotte2,"
    " compacite1, marginalite1, compacite2, marginalite2, attendu_compacite, attendu_marginalite";

int64_t Pragma(TBaseSqlite& base, const char* sql, bool& ok) {
    TRequete r(base, sql);
    ok = r.Ligne();
    return ok ? r.Entier(0) : 0;
}
}  // namespace

// The low byte of an extended SQLite code is its primary code, so one case covers a whole family:
// 517 (SQLITE_BUSY_SNAPSHOT) & 0xFF gives 5, SQLITE_BUSY. Codes with no case of their own keep the
// general wording.
std::wstring RaisonEchecHistorique(int code) {
    const wchar_t* raison = L"erreur d'écriture";
    switch (code & 0xFF) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_EMPTY:
        case SQLITE_ERROR:  // a table or a column of ours missing
            raison = L"il est endommagé ou n'est pas un historique de ce jeu";
            break;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
        case SQLITE_AUTH: raison = L"il ne peut pas être écrit ici"; break;
        case SQLITE_FULL: raison = L"le disque est plein"; break;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: raison = L"un autre programme le garde trop longtemps"; break;
        default:
            // Compared with the full code, because the low byte would be SQLITE_IOERR for a failed
            // read as well.
            if (code == SQLITE_IOERR_WRITE || code == SQLITE_IOERR_FSYNC || code == SQLITE_IOERR_TRUNCATE)
                raison = L"le disque refuse l'écriture";
            break;
    }
    return Traduit(raison);
}

THistorique::THistorique() { base_.FixeVfs(VfsHistorique()); }

// The fixed-width form, year first, makes the order of the texts the order of the times.
std::string MaintenantUtc() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char texte[32];
    std::strftime(texte, sizeof texte, "%Y-%m-%d %H:%M:%S", &tm);
    return texte;
}

bool THistorique::Ouvre(const std::string& chemin, int attenteMs) {
    // Another program making the file at the same moment can hold it for
    // the change of journal (busy), or show it half written (not a
    // database) for a moment: tried again, within the wait allowed.
    const auto debut = std::chrono::steady_clock::now();
    for (;;) {
        if (base_.Ouvre(chemin, true, attenteMs) && Migre()) return true;
        const int code = base_.Code() & 0xFF;
        base_.Ferme();
        const auto ecoule =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - debut).count();
        const bool occupe = code == SQLITE_BUSY || code == SQLITE_LOCKED;
        // With attenteMs at 1000, a busy file is tried again for up to 1000 ms, but one that is
        // not a database for only 200. Migre gives that same code for another program's file, so
        // such a refusal also comes after this short wait. With attenteMs at 0 there is a single
        // attempt.
        if (!(occupe && ecoule < attenteMs) && !(code == SQLITE_NOTADB && ecoule < std::min(attenteMs, 200)))
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool THistorique::OuvreLecture(const std::string& chemin, int attenteMs) {
    if (!base_.Ouvre(chemin, false, attenteMs)) return false;
    bool ok = false;
    const int64_t version = Pragma(base_, "PRAGMA user_version", ok);
    if (!ok || version < 1) {
        if (ok) base_.Echec(SQLITE_EMPTY);
        base_.Ferme();
        return false;
    }
    return true;
}

bool THistorique::Migre() {
    // Whose file it is and its version, read again inside the transaction
    // that brings it forward: two programs may make it at once.
    bool ok = false;
    // Accepts our identity, or identity 0 unless the version is 0 and tables exist. A new file (0,
    // 0, 0) passes; identity 0, version 0 and 3 tables is refused, as is any other identity.
    const auto etat = [&](int64_t& identite, int64_t& version, int64_t& tables) {
        identite = Pragma(base_, "PRAGMA application_id", ok);
        if (ok) version = Pragma(base_, "PRAGMA user_version", ok);
        if (ok) tables = Pragma(base_, "SELECT count(*) FROM sqlite_master", ok);
        if (!ok) return false;
        // A database of another program is left alone.
        if (identite != IdentiteHistorique && (identite != 0 || (version == 0 && tables > 0)))
            return base_.Echec(SQLITE_NOTADB);
        return true;
    };
    int64_t identite = 0, version = 0, tables = 0;
    // Checked before the journal mode is changed, since WAL is recorded in the file itself and
    // would alter another program's database.
    if (!etat(identite, version, tables)) return false;
    // Ours, or empty: readers never wait on a writer, and a commit costs no
    // sync (a crash may lose the last games, never the file).
    if (!base_.Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;")) return false;
    // A later game's newer schema keeps the table this one writes.
    if (version >= VersionHistorique) return true;
    // IMMEDIATE takes the write lock at once, so the state read next cannot change before the
    // commit. If another program has just finished the migration, the loop below has nothing to
    // do.
    if (!base_.Execute("BEGIN IMMEDIATE")) return false;
    bool fait = etat(identite, version, tables);
    for (; fait && version < VersionHistorique; ++version) {
        // The step and its new version number are committed together: from version 0,
        // Migrations[0] runs and user_version becomes 1, or neither remains.
        const std::string pas = std::string(Migrations[version]) + "PRAGMA application_id=" +
                                std::to_string(IdentiteHistorique) + "; PRAGMA user_version=" +
                                std::to_string(version + 1) + ";";
        fait = base_.Execute(pas.c_str());
    }
    if (fait && base_.Execute("COMMIT")) return true;
    // Kept aside because the ROLLBACK is a statement too and would replace the code that explains
    // the failure.
    const int code = base_.Code();
    base_.Execute("ROLLBACK");
    return base_.Echec(code);
}

// Adds all the games or none: the first failed insert stops the loop and rolls back those before
// it. An empty list commits nothing and succeeds.
bool THistorique::Ajoute(const std::vector<TPartieJouee>& parties) {
    if (!base_.Ouverte()) return false;
    if (!base_.Execute("BEGIN IMMEDIATE")) return false;
    {
        const std::string sql = std::string("INSERT INTO parties (") + Colonnes +
                                ") VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
        TRequete r(base_, sql.c_str());
        bool ok = r.Prete();
        for (const TPartieJouee& p : parties) {
            if (!ok) break;
            // Parameters are numbered from 1, hence ++i here, while Lit counts result columns from
            // 0 with i++.
            int i = 0;
            r.Lie(++i, p.quand);
            r.Lie(++i, p.profil);
            r.Lie(++i, Utf8(p.joueur1));
            r.Lie(++i, Utf8(p.joueur2));
            for (int v : {p.taille, p.forme, p.niveau, static_cast<int>(p.mode), p.premier, p.gagnant,
                          static_cast<int>(p.fin), p.tirs1, p.touches1, p.tirs2, p.touches2})
                r.Lie(++i, v);
            r.Lie(++i, p.flotte1);
            r.Lie(++i, p.flotte2);
            for (int v : {p.compacite1, p.marginalite1, p.compacite2, p.marginalite2}) r.Lie(++i, v);
            // A negative expected value means there is none and is stored as NULL; Lit gives it
            // back as -1.
            for (int v : {p.attenduCompacite, p.attenduMarginalite}) {
                if (v < 0) r.LieNul(++i);
                else r.Lie(++i, v);
            }
            ok = r.Execute();
        }
        if (ok && base_.Execute("COMMIT")) return true;
    }
    const int code = base_.Code();
    base_.Execute("ROLLBACK");
    base_.Echec(code);
    return false;
}

// Expects a statement that selects exactly Colonnes. The index moves on with each read, so the
// order of these lines matters as much as their content.
std::vector<TPartieJouee> THistorique::Lit(TRequete& r) {
    std::vector<TPartieJouee> parties;
    while (r.Ligne()) {
        TPartieJouee p;
        int i = 0;
        p.quand = r.Texte(i++);
        p.profil = r.Texte(i++);
        p.joueur1 = DepuisUtf8(r.Texte(i++));
        p.joueur2 = DepuisUtf8(r.Texte(i++));
        const auto entier = [&] { return static_cast<int>(r.Entier(i++)); };
        p.taille = entier();
        p.forme = entier();
        p.niveau = entier();
        p.mode = static_cast<TModePartie>(entier());
        p.premier = entier();
        p.gagnant = entier();
        p.fin = static_cast<TFinPartie>(entier());
        p.tirs1 = entier();
        p.touches1 = entier();
        p.tirs2 = entier();
        p.touches2 = entier();
        p.flotte1 = r.Texte(i++);
        p.flotte2 = r.Texte(i++);
        p.compacite1 = entier();
        p.marginalite1 = entier();
        p.compacite2 = entier();
        p.marginalite2 = entier();
        // Testing for NULL does not move the index, so the NULL branch steps over the column
        // itself. With column 21 NULL, i becomes 22 and the next line reads its own column.
        p.attenduCompacite = r.Nul(i) ? (++i, -1) : entier();
        p.attenduMarginalite = r.Nul(i) ? (++i, -1) : entier();
        parties.push_back(std::move(p));
    }
    return parties;
}

// The inner query takes the newest games and the outer one puts them back oldest first: with
// matching ids 3, 8, 12, 15 and a limit of 2, it picks 15 and 12 and returns 12, 15. The index on
// (joueur2, id) lets it walk back through that player's games without sorting.
std::vector<TPartieJouee> THistorique::PartiesDe(const std::wstring& joueur2, int taille, int forme, int limite) {
    const std::string sql = std::string("SELECT ") + Colonnes +
                            " FROM parties WHERE id IN (SELECT id FROM parties"
                            " WHERE joueur2 = ? AND taille = ? AND forme = ? ORDER BY id DESC LIMIT ?)"
                            " ORDER BY id";
    TRequete r(base_, sql.c_str());
    r.Lie(1, Utf8(joueur2));
    r.Lie(2, taille);
    r.Lie(3, forme);
    r.Lie(4, limite);
    return Lit(r);
}

std::vector<TPartieJouee> THistorique::Toutes() {
    const std::string sql = std::string("SELECT ") + Colonnes + " FROM parties ORDER BY id";
    TRequete r(base_, sql.c_str());
    return Lit(r);
}
