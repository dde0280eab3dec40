/*
 * Registers a second SQLite file layer that hands its calls to the system's default one, after
 * asking an optional hook whether an opening, a write or a sync should fail. VfsHistorique builds
 * the layer on its first call and returns its name. From then on Ouvre places the system's file
 * object behind ours, and the functions in Methodes reach it through De and systeme().
 */
#include "personalities/VfsHistorique.h"

#include <sqlite3.h>

#include <mutex>

namespace {
sqlite3_vfs* Systeme() { return sqlite3_vfs_find(nullptr); }

int Echec(TAppelHistorique appel) {
    // Looked up at each call, so a hook set or cleared later applies to files already open. An
    // empty hook lets everything through.
    const TEchecsHistorique& f = EchecsHistorique();
    return f ? f(appel) : 0;
}

// Each open file: the system's own, then room for its state behind ours.
struct TFichier {
    // Must stay the first member: SQLite knows only a sqlite3_file pointer, and De casts it back
    // to the whole object.
    sqlite3_file base;
    // The system's object begins just past this one, in the extra bytes that Enveloppe adds to
    // szOsFile.
    sqlite3_file* systeme() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

TFichier* De(sqlite3_file* f) { return reinterpret_cast<TFichier*>(f); }

int Ferme(sqlite3_file* f) {
    // A system object without methods was never opened, so there is nothing to close.
    const int code = De(f)->systeme()->pMethods ? De(f)->systeme()->pMethods->xClose(De(f)->systeme()) : SQLITE_OK;
    return code;
}
int Lit(sqlite3_file* f, void* tampon, int n, sqlite3_int64 position) {
    return De(f)->systeme()->pMethods->xRead(De(f)->systeme(), tampon, n, position);
}
int Ecrit(sqlite3_file* f, const void* tampon, int n, sqlite3_int64 position) {
    // A failure is returned before the system's write, so nothing of this block reaches the file.
    if (const int code = Echec(TAppelHistorique::Ecriture)) return code;
    return De(f)->systeme()->pMethods->xWrite(De(f)->systeme(), tampon, n, position);
}
int Tronque(sqlite3_file* f, sqlite3_int64 taille) {
    return De(f)->systeme()->pMethods->xTruncate(De(f)->systeme(), taille);
}
int Synchronise(sqlite3_file* f, int options) {
    if (const int code = Echec(TAppelHistorique::Synchro)) return code;
    return De(f)->systeme()->pMethods->xSync(De(f)->systeme(), options);
}
int Taille(sqlite3_file* f, sqlite3_int64* taille) {
    return De(f)->systeme()->pMethods->xFileSize(De(f)->systeme(), taille);
}
int Verrouille(sqlite3_file* f, int n) { return De(f)->systeme()->pMethods->xLock(De(f)->systeme(), n); }
int Deverrouille(sqlite3_file* f, int n) { return De(f)->systeme()->pMethods->xUnlock(De(f)->systeme(), n); }
int Reserve(sqlite3_file* f, int* sortie) {
    return De(f)->systeme()->pMethods->xCheckReservedLock(De(f)->systeme(), sortie);
}
int Controle(sqlite3_file* f, int op, void* arg) {
    return De(f)->systeme()->pMethods->xFileControl(De(f)->systeme(), op, arg);
}
int Secteur(sqlite3_file* f) { return De(f)->systeme()->pMethods->xSectorSize(De(f)->systeme()); }
int Proprietes(sqlite3_file* f) {
    return De(f)->systeme()->pMethods->xDeviceCharacteristics(De(f)->systeme());
}
int ShmCarte(sqlite3_file* f, int i, int taille, int etendre, void volatile** p) {
    return De(f)->systeme()->pMethods->xShmMap(De(f)->systeme(), i, taille, etendre, p);
}
int ShmVerrou(sqlite3_file* f, int debut, int n, int options) {
    return De(f)->systeme()->pMethods->xShmLock(De(f)->systeme(), debut, n, options);
}
void ShmBarriere(sqlite3_file* f) { De(f)->systeme()->pMethods->xShmBarrier(De(f)->systeme()); }
int ShmFin(sqlite3_file* f, int efface) { return De(f)->systeme()->pMethods->xShmUnmap(De(f)->systeme(), efface); }

// Version 2 of the methods: the database's journal needs the shared memory
// calls, and nothing of version 3 (memory-mapped reads) is asked for.
const sqlite3_io_methods Methodes = {
    2,           Ferme,      Lit,       Ecrit,    Tronque,   Synchronise, Taille,   Verrouille, Deverrouille,
    Reserve,     Controle,   Secteur,   Proprietes, ShmCarte, ShmVerrou, ShmBarriere, ShmFin,  nullptr,
    nullptr,
};

int Ouvre(sqlite3_vfs* vfs, const char* nom, sqlite3_file* f, int options, int* sortie) {
    sqlite3_vfs* systeme = static_cast<sqlite3_vfs*>(vfs->pAppData);
    TFichier* fichier = De(f);
    // Cleared before any return: SQLite calls xClose on a file whose methods are set, even when
    // its opening failed.
    fichier->base.pMethods = nullptr;
    if (const int code = Echec(TAppelHistorique::Ouverture)) {
        if (code != SQLITE_READONLY) return code;
        // The opening goes on with fewer rights: READWRITE | CREATE | MAIN_DB becomes READONLY |
        // MAIN_DB. Any other code ends it above.
        options = (options & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    // The system's layer receives its own pointer, not ours, since pAppData in our copy no longer
    // holds what the system put there.
    const int code = systeme->xOpen(systeme, nom, fichier->systeme(), options, sortie);
    if (code == SQLITE_OK) fichier->base.pMethods = &Methodes;
    else fichier->systeme()->pMethods = nullptr;
    return code;
}

sqlite3_vfs* Enveloppe() {
    static sqlite3_vfs vfs;
    static std::once_flag fait;
    std::call_once(fait, [] {
        sqlite3_vfs* systeme = Systeme();
        if (!systeme) return;  // no SQLite to wrap: the history fails to open, and says so
        // The copy keeps the system's functions for deleting, testing paths, time and the rest;
        // only the fields set below differ. It is static because SQLite keeps the pointer after
        // registration.
        vfs = *systeme;
        vfs.zName = "quelmor";
        vfs.pAppData = systeme;
        // SQLite allocates this many bytes per file: our object, then the system's right behind
        // it. Any less and the system would write past the end.
        vfs.szOsFile = static_cast<int>(sizeof(TFichier)) + systeme->szOsFile;
        vfs.xOpen = Ouvre;
        vfs.pNext = nullptr;
        // The 0 keeps the system's layer as the default, so only a database opened under our name
        // passes through here.
        sqlite3_vfs_register(&vfs, 0);
    });
    return &vfs;
}
}  // namespace

TEchecsHistorique& EchecsHistorique() {
    static TEchecsHistorique echecs;
    return echecs;
}

const char* VfsHistorique() { return Enveloppe()->zName; }
