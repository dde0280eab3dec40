/*
 * Wraps SQLite connections and statements so that failures end up in one place. A TRequete is
 * prepared on an open TBaseSqlite, bound, then stepped through Ligne or Execute; when a step fails
 * it calls the connection's Echec, which keeps the code and words for the caller. Each TRequete
 * holds a reference to its connection object, which must outlive it.
 */
#include "personalities/BaseSqlite.h"

#include <sqlite3.h>

bool TBaseSqlite::Ouvre(const std::string& chemin, bool cree, int attenteMs) {
    Ferme();
    code_ = 0;
    erreur_.clear();
    const int options = SQLITE_OPEN_READWRITE | (cree ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
    const int code = sqlite3_open_v2(chemin.c_str(), &base_, options, vfs_);
    if (code != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the detailed reason and has to
        // be closed; its message is copied before the close frees it.
        code_ = base_ ? sqlite3_extended_errcode(base_) : code;
        erreur_ = base_ ? sqlite3_errmsg(base_) : sqlite3_errstr(code);
        sqlite3_close(base_);
        base_ = nullptr;
        return false;
    }
    sqlite3_extended_result_codes(base_, 1);
    sqlite3_busy_timeout(base_, attenteMs);
    return true;
}

void TBaseSqlite::Ferme() {
    // close_v2 accepts statements not yet finalised: SQLite frees the connection once the last of
    // them goes.
    if (base_) sqlite3_close_v2(base_);
    base_ = nullptr;
}

bool TBaseSqlite::Echec(int code) {
    // The connection's own code says more, when it is about this failure.
    const int etendu = base_ ? sqlite3_extended_errcode(base_) : 0;
    // Only the low byte is compared, as it holds the primary code: for code 5 and extended code
    // 261, 261 & 0xFF is 5, so 261 is kept.
    code_ = code == 0 || (etendu & 0xFF) == (code & 0xFF) ? etendu : code;
    erreur_ = code_ == etendu && base_ ? sqlite3_errmsg(base_) : sqlite3_errstr(code_);
    return false;
}

bool TBaseSqlite::Execute(const char* sql) {
    if (!base_) return false;
    const int code = sqlite3_exec(base_, sql, nullptr, nullptr, nullptr);
    return code == SQLITE_OK || Echec(code);
}

TRequete::TRequete(TBaseSqlite& base, const char* sql) : base_(base) {
    if (!base.Base()) return;
    const int code = sqlite3_prepare_v2(base.Base(), sql, -1, &requete_, nullptr);
    if (code != SQLITE_OK) {
        base.Echec(code);
        sqlite3_finalize(requete_);
        requete_ = nullptr;
    }
}

TRequete::~TRequete() { sqlite3_finalize(requete_); }

void TRequete::Lie(int indice, int64_t valeur) { sqlite3_bind_int64(requete_, indice, valeur); }

void TRequete::Lie(int indice, const std::string& texte) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's string may go before the step.
    sqlite3_bind_text(requete_, indice, texte.data(), static_cast<int>(texte.size()), SQLITE_TRANSIENT);
}

void TRequete::LieNul(int indice) { sqlite3_bind_null(requete_, indice); }

bool TRequete::Ligne() {
    if (!requete_) return false;
    const int code = sqlite3_step(requete_);
    if (code == SQLITE_ROW) return true;
    if (code != SQLITE_DONE) base_.Echec(code);
    return false;
}

bool TRequete::Execute() {
    if (!requete_) return false;
    const int code = sqlite3_step(requete_);
    sqlite3_reset(requete_);
    return code == SQLITE_DONE || base_.Echec(code);
}

int64_t TRequete::Entier(int colonne) const { return sqlite3_column_int64(requete_, colonne); }

bool TRequete::Nul(int colonne) const { return sqlite3_column_type(requete_, colonne) == SQLITE_NULL; }

std::string TRequete::Texte(int colonne) const {
    const unsigned char* t = sqlite3_column_text(requete_, colonne);
    // The size is asked after the text, since reading the text may convert the value and change
    // its length.
    return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(requete_, colonne)))
             : std::string();
}

void TRequete::Reprend() { sqlite3_reset(requete_); }
