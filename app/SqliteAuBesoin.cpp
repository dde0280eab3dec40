// SQLite for the window's program, loaded the first time the history needs
// it: a game writes its row when it ends, so most starts have no use for the
// library yet, and mapping it at start costs a quarter of a megabyte
// resident. The program is linked with these in place of the library's own
// (the build checks it does not load the library at start); each calls the
// library's function of the same name, or, should the library be missing,
// answers as for a database that cannot be opened, and the history says so
// once, as for any other failure.
#include <dlfcn.h>
#include <sqlite3.h>

namespace {
void* Bibliotheque() {
    static void* const poignee = dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_LOCAL);
    return poignee;
}

const char* const Absente = "the SQLite library (libsqlite3.so.0) cannot be loaded";

// The library's function `nom`, looked up once for each of ours (`Soi`).
template <auto Soi, typename R, typename... A>
R Appelle(const char* nom, R sinon, A... arguments) {
    static const auto vraie = [nom] {
        void* poignee = Bibliotheque();
        return poignee ? reinterpret_cast<decltype(Soi)>(dlsym(poignee, nom)) : nullptr;
    }();
    return vraie ? vraie(arguments...) : sinon;
}

template <typename T>
T* Aucun() {
    return nullptr;
}
}  // namespace

extern "C" {
int sqlite3_open_v2(const char* fichier, sqlite3** base, int drapeaux, const char* vfs) {
    if (base) *base = nullptr;
    return Appelle<&sqlite3_open_v2>("sqlite3_open_v2", SQLITE_CANTOPEN, fichier, base, drapeaux, vfs);
}
int sqlite3_close(sqlite3* base) { return Appelle<&sqlite3_close>("sqlite3_close", SQLITE_OK, base); }
int sqlite3_close_v2(sqlite3* base) { return Appelle<&sqlite3_close_v2>("sqlite3_close_v2", SQLITE_OK, base); }
const char* sqlite3_errmsg(sqlite3* base) { return Appelle<&sqlite3_errmsg>("sqlite3_errmsg", Absente, base); }
const char* sqlite3_errstr(int code) { return Appelle<&sqlite3_errstr>("sqlite3_errstr", Absente, code); }
int sqlite3_extended_errcode(sqlite3* base) {
    return Appelle<&sqlite3_extended_errcode>("sqlite3_extended_errcode", SQLITE_CANTOPEN, base);
}
int sqlite3_extended_result_codes(sqlite3* base, int oui) {
    return Appelle<&sqlite3_extended_result_codes>("sqlite3_extended_result_codes", SQLITE_OK, base, oui);
}
int sqlite3_busy_timeout(sqlite3* base, int ms) {
    return Appelle<&sqlite3_busy_timeout>("sqlite3_busy_timeout", SQLITE_OK, base, ms);
}
int sqlite3_exec(sqlite3* base, const char* sql, int (*rappel)(void*, int, char**, char**), void* donnee,
                 char** erreur) {
    if (erreur) *erreur = nullptr;
    return Appelle<&sqlite3_exec>("sqlite3_exec", SQLITE_MISUSE, base, sql, rappel, donnee, erreur);
}
int sqlite3_prepare_v2(sqlite3* base, const char* sql, int octets, sqlite3_stmt** requete, const char** reste) {
    if (requete) *requete = nullptr;
    return Appelle<&sqlite3_prepare_v2>("sqlite3_prepare_v2", SQLITE_MISUSE, base, sql, octets, requete, reste);
}
int sqlite3_step(sqlite3_stmt* requete) { return Appelle<&sqlite3_step>("sqlite3_step", SQLITE_MISUSE, requete); }
int sqlite3_reset(sqlite3_stmt* requete) { return Appelle<&sqlite3_reset>("sqlite3_reset", SQLITE_OK, requete); }
int sqlite3_finalize(sqlite3_stmt* requete) {
    return Appelle<&sqlite3_finalize>("sqlite3_finalize", SQLITE_OK, requete);
}
int sqlite3_bind_text(sqlite3_stmt* requete, int i, const char* texte, int octets, void (*lache)(void*)) {
    return Appelle<&sqlite3_bind_text>("sqlite3_bind_text", SQLITE_MISUSE, requete, i, texte, octets, lache);
}
int sqlite3_bind_null(sqlite3_stmt* requete, int i) {
    return Appelle<&sqlite3_bind_null>("sqlite3_bind_null", SQLITE_MISUSE, requete, i);
}
int sqlite3_bind_int64(sqlite3_stmt* requete, int i, sqlite3_int64 valeur) {
    return Appelle<&sqlite3_bind_int64>("sqlite3_bind_int64", SQLITE_MISUSE, requete, i, valeur);
}
int sqlite3_column_type(sqlite3_stmt* requete, int i) {
    return Appelle<&sqlite3_column_type>("sqlite3_column_type", SQLITE_NULL, requete, i);
}
const unsigned char* sqlite3_column_text(sqlite3_stmt* requete, int i) {
    return Appelle<&sqlite3_column_text>("sqlite3_column_text", Aucun<const unsigned char>(), requete, i);
}
sqlite3_int64 sqlite3_column_int64(sqlite3_stmt* requete, int i) {
    return Appelle<&sqlite3_column_int64>("sqlite3_column_int64", sqlite3_int64{0}, requete, i);
}
int sqlite3_column_bytes(sqlite3_stmt* requete, int i) {
    return Appelle<&sqlite3_column_bytes>("sqlite3_column_bytes", 0, requete, i);
}
sqlite3_vfs* sqlite3_vfs_find(const char* nom) {
    return Appelle<&sqlite3_vfs_find>("sqlite3_vfs_find", Aucun<sqlite3_vfs>(), nom);
}
int sqlite3_vfs_register(sqlite3_vfs* vfs, int parDefaut) {
    return Appelle<&sqlite3_vfs_register>("sqlite3_vfs_register", SQLITE_ERROR, vfs, parDefaut);
}
}
