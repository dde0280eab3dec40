// A small owner of an SQLite connection and of its prepared statements:
// closed when it goes, whatever path leaves the scope.
#pragma once
#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

class TBaseSqlite {
public:
    TBaseSqlite() = default;
    TBaseSqlite(const TBaseSqlite&) = delete;
    TBaseSqlite& operator=(const TBaseSqlite&) = delete;
    ~TBaseSqlite() { Ferme(); }

    // Opens the file, made if `cree` and missing; waits at most `attenteMs`
    // for another program's lock before a statement fails as busy.
    bool Ouvre(const std::string& chemin, bool cree, int attenteMs);
    // The file layer to open through (nullptr: the system's).
    void FixeVfs(const char* vfs) { vfs_ = vfs; }
    void Ferme();
    bool Ouverte() const { return base_ != nullptr; }
    // Statements that return no rows; false with the reason in Erreur().
    bool Execute(const char* sql);
    sqlite3* Base() const { return base_; }

    // The last failure: SQLite's code (0 none) and its words.
    int Code() const { return code_; }
    const std::string& Erreur() const { return erreur_; }
    bool Echec(int code);  // notes a failure from the connection; always false

private:
    sqlite3* base_ = nullptr;
    const char* vfs_ = nullptr;
    int code_ = 0;
    std::string erreur_;
};

// One prepared statement, finalised when it goes.
class TRequete {
public:
    TRequete(TBaseSqlite& base, const char* sql);
    TRequete(const TRequete&) = delete;
    TRequete& operator=(const TRequete&) = delete;
    ~TRequete();

    bool Prete() const { return requete_ != nullptr; }
    void Lie(int indice, int64_t valeur);
    void Lie(int indice, const std::string& texte);
    void LieNul(int indice);
    // The next row: true while there is one; false at the end or on failure
    // (then the connection holds the reason).
    bool Ligne();
    // Runs a statement that returns no rows, then makes it ready again.
    bool Execute();
    int64_t Entier(int colonne) const;
    bool Nul(int colonne) const;
    std::string Texte(int colonne) const;
    void Reprend();  // ready to run again, bindings kept

private:
    TBaseSqlite& base_;
    sqlite3_stmt* requete_ = nullptr;
};
