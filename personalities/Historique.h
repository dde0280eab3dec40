// The history of every finished game, kept in an SQLite database beside the
// profiles ("historique.sqlite"): one row per game in the table `parties`,
// so that `sqlite3` answers questions about it. A companion: the profiles
// never depend on it, and deleting it loses no learning.
#pragma once
#include <string>
#include <vector>

#include "personalities/BaseSqlite.h"

constexpr const char* FichierHistorique = "historique.sqlite";
constexpr int VersionHistorique = 1;

// How a game ended.
enum class TFinPartie : int { FlotteCoulee = 0, TricheDecouverte = 1, Abandon = 2, Arret = 3 };
// Who played it.
enum class TModePartie : int { ContreHumain = 0, MachineSeule = 1, Serie = 2 };

// One row of `parties`.
struct TPartieJouee {
    std::string quand;        // UTC, "YYYY-MM-DD HH:MM:SS"
    std::string profil;       // the profile file's absolute path, "" when none
    std::wstring joueur1;     // side 1's record name: always the computer
    std::wstring joueur2;     // side 2's: the human, or the second machine
    int taille = 10, forme = 0, niveau = 0;
    TModePartie mode = TModePartie::ContreHumain;
    int premier = 1, gagnant = 1;  // sides 1 or 2
    TFinPartie fin = TFinPartie::FlotteCoulee;
    int tirs1 = 0, touches1 = 0, tirs2 = 0, touches2 = 0;
    // Ships separated by a space, each its squares in the log's notation.
    std::string flotte1, flotte2;
    int compacite1 = -1, marginalite1 = -1, compacite2 = -1, marginalite2 = -1;  // -1: no fleet
    int attenduCompacite = -1, attenduMarginalite = -1;  // -1: the computer expected nothing
};

// Why the history could not be kept or read, in the current language, from
// SQLite's code.
std::wstring RaisonEchecHistorique(int code);

// The present time in the form of `quand`.
std::string MaintenantUtc();

class THistorique {
public:
    THistorique();
    // Opens the database, made and brought to this version if needed; a
    // database of another program, or a newer one lacking our table, is
    // refused. Waits at most `attenteMs` for another writer's lock.
    bool Ouvre(const std::string& chemin, int attenteMs);
    // Opens an existing database to read only; false when there is none.
    bool OuvreLecture(const std::string& chemin, int attenteMs);
    bool Ouverte() const { return base_.Ouverte(); }
    void Ferme() { base_.Ferme(); }

    // The rows in one transaction: all or none.
    bool Ajoute(const std::vector<TPartieJouee>& parties);
    // The newest `limite` games of side 2 named `joueur2` under these rules,
    // oldest first.
    std::vector<TPartieJouee> PartiesDe(const std::wstring& joueur2, int taille, int forme, int limite);
    // Every game, oldest first (tests, exports).
    std::vector<TPartieJouee> Toutes();

    const TBaseSqlite& Base() const { return base_; }

private:
    bool Migre();
    std::vector<TPartieJouee> Lit(TRequete& r);
    TBaseSqlite base_;
};
