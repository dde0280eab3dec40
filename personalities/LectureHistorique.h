// The games history as the History page and the runner read it: one
// player's games, their figures gathered in one pass, and the games as CSV.
// Read-only: the database is opened when first asked, never created, never
// written; a missing or unreadable one reads as an empty history with its
// reason.
#pragma once
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "personalities/Personnalite.h"

// One game of the player, as the list shows it.
struct TPartieLue {
    long long id = 0;
    std::string quand;  // UTC, "YYYY-MM-DD HH:MM:SS"
    int taille = 10, forme = 0, niveau = 0, mode = 0, premier = 1, gagnant = 1, fin = 0;
    int tirs1 = 0, touches1 = 0, tirs2 = 0, touches2 = 0;
    int compacite2 = 0, marginalite2 = 0;
    int attenduCompacite = -1, attenduMarginalite = -1;  // -1: nothing expected
    // The computer sank the player's fleet: its shots are what it needed.
    bool OrdinateurCoule() const { return gagnant == 1 && fin == 0; }
    bool JoueurCoule() const { return gagnant == 2 && fin == 0; }
    bool AttenduConnu() const { return attenduCompacite >= 0 && attenduMarginalite >= 0; }
    bool AttenduJuste() const {
        return AttenduConnu() && attenduCompacite == compacite2 && attenduMarginalite == marginalite2;
    }
};

enum class TEtatHistorique {
    Vide,       // the database is there, the player has no game in it
    Absent,     // no database yet
    Illisible,  // not a history the game can read (corrupt, other schema, no rights)
    Lu,
};

// Everything the page draws, from one reading.
struct THistoriqueJoueur {
    TEtatHistorique etat = TEtatHistorique::Absent;
    std::string raison;             // what the database said when it could not be read
    int code = 0;                   // and its code
    std::vector<TPartieLue> parties;  // oldest first
    int classes[NbNiveaux][NbNiveaux] = {};   // the player's fleets by class
    int attendues[NbNiveaux][NbNiveaux] = {};  // the class the computer expected most
    int attenduesConnues = 0;  // games with an expectation
    int attenduesJustes = 0;   // of those, games where the player's fleet was of that class
    int victoires = 0;         // the player's wins
};

// The mean of the last `largeur` values up to each one (fewer at the start).
std::vector<double> MoyenneGlissante(const std::vector<int>& valeurs, int largeur);

// The sentence of the page in the current language: the computer's shots
// over the player's last games beside their first ones.
std::wstring PhraseHistorique(const THistoriqueJoueur& h);

class TLectureHistorique {
public:
    // `chemin`: historique.sqlite in the data folder.
    explicit TLectureHistorique(std::string chemin);
    ~TLectureHistorique();
    TLectureHistorique(const TLectureHistorique&) = delete;
    TLectureHistorique& operator=(const TLectureHistorique&) = delete;

    // The player's games (`joueur` is side 2's record name), read now.
    THistoriqueJoueur Lit(const std::wstring& joueur);
    // How often the player laid out each class of fleet, counted by the
    // database alone (the card asks after every game); the games counted.
    int Dispositions(const std::wstring& joueur, int classes[NbNiveaux][NbNiveaux]);
    // The player's games as CSV (RFC 4180: a header line, CRLF, quoted
    // fields where needed); false when the history cannot be read.
    bool ExporteCsv(const std::wstring& joueur, std::FILE* sortie, std::string& erreur);

    const std::string& Chemin() const { return m_chemin; }
    // Another file: opened when next asked.
    void FixeChemin(const std::string& chemin);

private:
    struct Base;
    // Opens the database when first needed; false with the state and reason.
    bool Ouvre(TEtatHistorique& etat, std::string& raison);
    bool Ouvre(TEtatHistorique& etat, std::string& raison, int& code);
    std::string m_chemin;
    std::unique_ptr<Base> m_base;
};

// A CSV field as RFC 4180 writes it: quoted when it holds a comma, a quote
// or a line break, its quotes doubled.
std::string ChampCsv(const std::string& texte);
