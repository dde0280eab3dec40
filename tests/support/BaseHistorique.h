// A games history built by hand for the tests: the game's table, filled
// with the rows a test gives, in one transaction.
#pragma once
#include <sqlite3.h>

#include <string>
#include <vector>

namespace essais_historique {

// Builds a SQLite history file whose single table holds one row for each TLigne, so a test spells
// out just the fields it cares about and leaves the rest at their defaults. Parties turns a list
// of shot counts into such rows, and CreeHistorique inserts them in vector order, so the ids count
// up from 1 in that order. One success flag runs through the whole creation: after the first
// failure no further row is inserted and nothing is committed.
struct TLigne {
    std::string joueur2 = "Bob";
    int gagnant = 1, fin = 0;
    int tirs1 = 40, touches1 = 20, tirs2 = 50, touches2 = 15;
    int compacite2 = 0, marginalite2 = 0;
    int attenduC = -1, attenduM = -1;  // -1: NULL
    int taille = 10, forme = 0, niveau = 0, mode = 0, premier = 1;
    std::string quand = "2026-12-31 10:00:00";
    std::string profil = "/tmp/default.qelmor";
    std::string joueur1 = "Machine1";
    std::string flotte1 = "a0a1a2a3 c0c1c2 e0e1e2 g0g1 i0i1 a5a6 c5 e5 g5 i5";
    std::string flotte2 = "a0a1a2a3 c0c1c2 e0e1e2 g0g1 i0i1 a5a6 c5 e5 g5 i5";
};

// The journal mode has to be set outside a transaction, so this script runs before BEGIN. CREATE
// TABLE has no IF NOT EXISTS, so a file that already holds the table makes the creation fail.
inline const char* SchemaHistorique() {
    return "PRAGMA journal_mode = WAL;"
           "PRAGMA user_version = 1;"
           "CREATE TABLE parties ("
           " id INTEGER PRIMARY KEY, quand TEXT NOT NULL, profil TEXT NOT NULL,"
           " joueur1 TEXT NOT NULL, joueur2 TEXT NOT NULL,"
           " taille INTEGER NOT NULL, forme INTEGER NOT NULL, niveau INTEGER NOT NULL,"
           " mode INTEGER NOT NULL, premier INTEGER NOT NULL, gagnant INTEGER NOT NULL,"
           " fin INTEGER NOT NULL,"
           " tirs1 INTEGER NOT NULL, touches1 INTEGER NOT NULL, tirs2 INTEGER NOT NULL,"
           " touches2 INTEGER NOT NULL, flotte1 TEXT NOT NULL, flotte2 TEXT NOT NULL,"
           " compacite1 INTEGER NOT NULL, marginalite1 INTEGER NOT NULL,"
           " compacite2 INTEGER NOT NULL, marginalite2 INTEGER NOT NULL,"
           " attendu_compacite INTEGER, attendu_marginalite INTEGER);"
           "CREATE INDEX parties_joueur2 ON parties(joueur2, id);";
}

// Creates the database at `chemin` (which must not exist) with the rows;
// false when sqlite refused.
inline bool CreeHistorique(const std::string& chemin, const std::vector<TLigne>& lignes) {
    sqlite3* base = nullptr;
    if (sqlite3_open(chemin.c_str(), &base) != SQLITE_OK) {
        // sqlite3_open usually hands back a handle even when it fails, and that handle must still
        // be closed.
        sqlite3_close(base);
        return false;
    }
    bool bon = sqlite3_exec(base, SchemaHistorique(), nullptr, nullptr, nullptr) == SQLITE_OK &&
               sqlite3_exec(base, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* r = nullptr;
    // compacite1 and marginalite1 are the constants 2 and 1 in the SQL, so the placeholders go
    // straight from ?17 (flotte2) to ?18 (compacite2).
    bon = bon && sqlite3_prepare_v2(base,
                                    "INSERT INTO parties (quand, profil, joueur1, joueur2, taille, forme, niveau,"
                                    " mode, premier, gagnant, fin, tirs1, touches1, tirs2, touches2, flotte1,"
                                    " flotte2, compacite1, marginalite1, compacite2, marginalite2,"
                                    " attendu_compacite, attendu_marginalite) VALUES (?1, ?2, ?3, ?4, ?5, ?6,"
                                    " ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, 2, 1, ?18, ?19, ?20, ?21)",
                                    -1, &r, nullptr) == SQLITE_OK;
    for (const TLigne& l : lignes) {
        if (!bon) break;
        sqlite3_bind_text(r, 1, l.quand.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(r, 2, l.profil.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(r, 3, l.joueur1.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(r, 4, l.joueur2.c_str(), -1, SQLITE_TRANSIENT);
        // The order must follow placeholders ?5 to ?15: taille at index 0 goes to ?5, touches2 at
        // index 10 to ?15.
        const int entiers[] = {l.taille, l.forme, l.niveau, l.mode, l.premier, l.gagnant, l.fin,
                               l.tirs1, l.touches1, l.tirs2, l.touches2};
        for (int i = 0; i < 11; ++i) sqlite3_bind_int(r, 5 + i, entiers[i]);
        sqlite3_bind_text(r, 16, l.flotte1.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(r, 17, l.flotte2.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(r, 18, l.compacite2);
        sqlite3_bind_int(r, 19, l.marginalite2);
        // Any negative value is stored as NULL, not just -1.
        if (l.attenduC < 0) sqlite3_bind_null(r, 20);
        else sqlite3_bind_int(r, 20, l.attenduC);
        if (l.attenduM < 0) sqlite3_bind_null(r, 21);
        else sqlite3_bind_int(r, 21, l.attenduM);
        bon = sqlite3_step(r) == SQLITE_DONE;
        // A statement that has been stepped must be reset before it can be bound again for the
        // next row.
        sqlite3_reset(r);
    }
    // Finalized before the close, since sqlite3_close refuses a connection that still has a
    // statement. After a failed prepare r is null, which finalize accepts.
    sqlite3_finalize(r);
    bon = bon && sqlite3_exec(base, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    // Without the COMMIT, closing rolls the rows back, but the table stays because it was created
    // before BEGIN.
    sqlite3_close(base);
    return bon;
}

// The games of a player whose computer needed the shots given, in order
// (a 0 is a game the player won, the computer's fleet sunk).
inline std::vector<TLigne> Parties(const std::string& joueur, const std::vector<int>& tirs) {
    std::vector<TLigne> lignes;
    for (int t : tirs) {
        TLigne l;
        l.joueur2 = joueur;
        // {42, 0} gives a row with gagnant 1 and tirs1 42, then one with gagnant 2 and tirs1 at
        // its default 40.
        if (t > 0) l.tirs1 = t;
        else l.gagnant = 2;
        lignes.push_back(l);
    }
    return lignes;
}

}  // namespace essais_historique
