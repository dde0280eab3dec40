/*
 * Answers questions about one player's games from the history database, which it opens to read and
 * does not create. Lit, Dispositions and ExporteCsv all go through Ouvre, which keeps one
 * connection in m_base while the path still leads to the same file; each then runs its own query
 * on the rows where the player is side 2. A query that cannot be prepared drops m_base, so that
 * the next call opens the file anew. PhraseHistorique turns what Lit returns into one sentence for
 * the player.
 */
#include "personalities/LectureHistorique.h"
#include "personalities/Historique.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "i18n/Dictionnaire.h"
#include "i18n/Utf8.h"
#include "personalities/BaseSqlite.h"

namespace {
// The columns as the table holds them, in its order: the CSV's header.
const char* const Colonnes =
    "id,quand,profil,joueur1,joueur2,taille,forme,niveau,mode,premier,gagnant,fin,"
    "tirs1,touches1,tirs2,touches2,flotte1,flotte2,compacite1,marginalite1,compacite2,marginalite2,"
    "attendu_compacite,attendu_marginalite";

// A reader waits this long for a writer's lock, never more: the page reads
// on the window's thread.
constexpr int AttenteVerrouMs = 250;

// The result indexes tables of NbNiveaux by NbNiveaux: a value outside the range goes to the
// nearest end instead of beyond them.
int NiveauBorne(int v) { return v < 0 ? 0 : v >= NbNiveaux ? NbNiveaux - 1 : v; }

double MoyenneHistorique(const std::vector<int>& v, size_t debut, size_t n) {
    double somme = 0;
    for (size_t i = debut; i < debut + n; ++i) somme += v[i];
    return n ? somme / static_cast<double>(n) : 0;
}
}  // namespace

struct TLectureHistorique::Base {
    TBaseSqlite base;
    dev_t appareil = 0;  // the file opened: another one under the name is opened anew
    ino_t noeud = 0;
};

// A field with a comma, a quote or a line break goes between quotes, its own quotes doubled: a"b
// becomes "a""b".
std::string ChampCsv(const std::string& texte) {
    if (texte.find_first_of(",\"\r\n") == std::string::npos) return texte;
    std::string champ = "\"";
    for (char c : texte) {
        if (c == '"') champ += '"';
        champ += c;
    }
    return champ + '"';
}

// Keeps a running sum instead of adding up each window again. The first values are averaged over
// those there are: 10, 20, 30, 40 with a width of 3 give 10, 15, 20 and 30, the last from (100 -
// 10) / 3. A width below 1 counts as 1.
std::vector<double> MoyenneGlissante(const std::vector<int>& valeurs, int largeur) {
    std::vector<double> moyennes;
    moyennes.reserve(valeurs.size());
    double somme = 0;
    const size_t l = static_cast<size_t>(largeur < 1 ? 1 : largeur);
    for (size_t i = 0; i < valeurs.size(); ++i) {
        somme += valeurs[i];
        if (i >= l) somme -= valeurs[i - l];
        moyennes.push_back(somme / static_cast<double>(i < l ? i + 1 : l));
    }
    return moyennes;
}

std::wstring PhraseHistorique(const THistoriqueJoueur& h) {
    switch (h.etat) {
        case TEtatHistorique::Absent:
            return Traduit(L"Pas encore d'historique : chaque partie finie contre l'ordinateur s'y inscrira.");
        case TEtatHistorique::Illisible:
            // In the player's words when SQLite's code tells why.
            return TraduitAvec(L"Historique illisible (%1) : il est montré vide.",
                                     {h.code != 0 ? RaisonEchecHistorique(h.code)
                                                  : std::wstring(h.raison.begin(), h.raison.end())});
        case TEtatHistorique::Vide: return Traduit(L"Aucune partie de ce joueur dans l'historique.");
        case TEtatHistorique::Lu: break;
    }
    std::vector<int> tirs;
    for (const TPartieLue& p : h.parties)
        if (p.OrdinateurCoule()) tirs.push_back(p.tirs1);
    const size_t n = tirs.size();
    if (n == 0) return Traduit(L"L'ordinateur n'a pas encore coulé votre flotte : pas encore de tirs à comparer.");
    if (n < 4)
        return TraduitAvec(L"Les %1 fois où il a coulé votre flotte, l'ordinateur a eu besoin de %2 tirs en moyenne.",
                       {std::to_wstring(n), std::to_wstring(std::lround(MoyenneHistorique(tirs, 0, n)))});
    // The two groups never share a game, k being at most half: 7 games compare the first 3 with
    // the last 3 and leave the middle one out, 30 compare 10 with 10.
    const size_t k = n / 2 < 10 ? n / 2 : 10;
    // Rounded first, so that the difference said is the one between the two numbers said.
    const long premieres = std::lround(MoyenneHistorique(tirs, 0, k)), dernieres = std::lround(MoyenneHistorique(tirs, n - k, k));
    const std::vector<std::wstring> valeurs{std::to_wstring(k), std::to_wstring(dernieres),
                                            std::to_wstring(std::labs(premieres - dernieres))};
    if (dernieres < premieres)
        return TraduitAvec(L"Les %1 dernières fois où il a coulé votre flotte, l'ordinateur a eu besoin de %2 tirs en "
                       L"moyenne, %3 de moins que les %1 premières fois.",
                       valeurs);
    if (dernieres > premieres)
        return TraduitAvec(L"Les %1 dernières fois où il a coulé votre flotte, l'ordinateur a eu besoin de %2 tirs en "
                       L"moyenne, %3 de plus que les %1 premières fois.",
                       valeurs);
    return TraduitAvec(L"Les %1 dernières fois où il a coulé votre flotte, l'ordinateur a eu besoin de %2 tirs en "
                   L"moyenne, autant que les %1 premières fois.",
                   valeurs);
}

TLectureHistorique::TLectureHistorique(std::string chemin) : m_chemin(std::move(chemin)) {}
TLectureHistorique::~TLectureHistorique() = default;

void TLectureHistorique::FixeChemin(const std::string& chemin) {
    if (chemin == m_chemin) return;
    m_chemin = chemin;
    m_base.reset();
}

bool TLectureHistorique::Ouvre(TEtatHistorique& etat, std::string& raison) {
    int code = 0;
    return Ouvre(etat, raison, code);
}

// The outputs are written only on failure: after true, `etat` is still what the caller had, and
// Lit sets it once the rows are read. The path is looked at on every call, so a replaced file is
// noticed before the next query.
bool TLectureHistorique::Ouvre(TEtatHistorique& etat, std::string& raison, int& code) {
    struct stat info;
    const bool la = ::stat(m_chemin.c_str(), &info) == 0;
    // A history deleted and made again is a new file: read that one.
    if (m_base && la && m_base->appareil == info.st_dev && m_base->noeud == info.st_ino) return true;
    m_base.reset();
    if (!la) {
        etat = errno == ENOENT ? TEtatHistorique::Absent : TEtatHistorique::Illisible;
        raison = std::strerror(errno);
        return false;
    }
    auto base = std::make_unique<Base>();
    // Never created here: the game's writer owns the file. Only read.
    if (!base->base.Ouvre(m_chemin, false, AttenteVerrouMs)) {
        etat = TEtatHistorique::Illisible;
        raison = base->base.Erreur();
        code = base->base.Code();
        return false;
    }
    base->appareil = info.st_dev;
    base->noeud = info.st_ino;
    m_base = std::move(base);
    return true;
}

THistoriqueJoueur TLectureHistorique::Lit(const std::wstring& joueur) {
    THistoriqueJoueur h;
    if (!Ouvre(h.etat, h.raison, h.code)) return h;
    TBaseSqlite& base = m_base->base;
    TRequete r(base,
               "SELECT id, quand, taille, forme, niveau, mode, premier, gagnant, fin, tirs1, touches1, tirs2, "
               "touches2, compacite2, marginalite2, attendu_compacite, attendu_marginalite "
               "FROM parties WHERE joueur2 = ?1 ORDER BY id");
    // Serves a failure before or during the rows: h starts afresh, so that counts from part of the
    // table do not pass for the whole. The error is read before m_base is reset, as `base` refers
    // into it.
    const auto illisible = [this, &h, &base] {
        h = THistoriqueJoueur();
        h.etat = TEtatHistorique::Illisible;
        h.raison = base.Erreur().empty() ? std::string("?") : base.Erreur();
        h.code = base.Code();
        // A file that becomes a history later is read then.
        m_base.reset();
        return h;
    };
    if (!r.Prete()) return illisible();
    r.Lie(1, Utf8(joueur));
    // A NULL column takes the default given here: a missing expectation has to read as -1,
    // unknown, not as level 0.
    const auto entier = [&r](int colonne, int parDefaut) {
        return r.Nul(colonne) ? parDefaut : static_cast<int>(r.Entier(colonne));
    };
    while (r.Ligne()) {
        TPartieLue p;
        p.id = r.Entier(0);
        p.quand = r.Texte(1);
        p.taille = entier(2, 10);
        p.forme = entier(3, 0);
        p.niveau = entier(4, 0);
        p.mode = entier(5, 0);
        p.premier = entier(6, 1);
        p.gagnant = entier(7, 1);
        p.fin = entier(8, 0);
        p.tirs1 = entier(9, 0);
        p.touches1 = entier(10, 0);
        p.tirs2 = entier(11, 0);
        p.touches2 = entier(12, 0);
        // A game given up before the fleet was built has no class (-1).
        const bool flotte = entier(13, 0) >= 0;
        // Bounded only after `flotte` was taken from the raw value: -1 becomes 0 here and would
        // pass for a real class.
        p.compacite2 = NiveauBorne(entier(13, 0));
        p.marginalite2 = NiveauBorne(entier(14, 0));
        p.attenduCompacite = entier(15, -1);
        p.attenduMarginalite = entier(16, -1);
        if (p.AttenduConnu()) {
            p.attenduCompacite = NiveauBorne(p.attenduCompacite);
            p.attenduMarginalite = NiveauBorne(p.attenduMarginalite);
            ++h.attendues[p.attenduCompacite][p.attenduMarginalite];
            ++h.attenduesConnues;
            // Without a fleet the classes stand at 0 and could match an expected 0 by accident.
            if (flotte && p.AttenduJuste()) ++h.attenduesJustes;
        }
        if (flotte) ++h.classes[p.compacite2][p.marginalite2];
        if (p.gagnant == 2) ++h.victoires;
        h.parties.push_back(std::move(p));
    }
    // The loop also ends on an error; only the code tells that from the last row.
    if (base.Code() != 0) return illisible();
    h.etat = h.parties.empty() ? TEtatHistorique::Vide : TEtatHistorique::Lu;
    return h;
}

// SQLite does the counting, one row for each pair of classes. The table is zeroed before anything
// can fail, so it is filled even when 0 comes back, which stands for no game with a fleet as well
// as for a file that does not open.
int TLectureHistorique::Dispositions(const std::wstring& joueur, int classes[NbNiveaux][NbNiveaux]) {
    for (int c = 0; c < NbNiveaux; ++c)
        for (int m = 0; m < NbNiveaux; ++m) classes[c][m] = 0;
    TEtatHistorique etat;
    std::string raison;
    if (!Ouvre(etat, raison)) return 0;
    TRequete r(m_base->base,
               "SELECT compacite2, marginalite2, COUNT(*) FROM parties WHERE joueur2 = ?1 AND compacite2 >= 0 "
               "GROUP BY 1, 2");
    if (!r.Prete()) {
        m_base.reset();
        return 0;
    }
    r.Lie(1, Utf8(joueur));
    int total = 0;
    while (r.Ligne()) {
        const int n = static_cast<int>(r.Entier(2));
        // Added, not assigned: after bounding, two groups can fall in the same cell, such as
        // NbNiveaux and NbNiveaux + 1, both in the last one.
        classes[NiveauBorne(static_cast<int>(r.Entier(0)))][NiveauBorne(static_cast<int>(r.Entier(1)))] += n;
        total += n;
    }
    return total;
}

bool TLectureHistorique::ExporteCsv(const std::wstring& joueur, std::FILE* sortie, std::string& erreur) {
    TEtatHistorique etat;
    if (!Ouvre(etat, erreur)) {
        // No history yet is an empty one: the header alone.
        if (etat != TEtatHistorique::Absent) return false;
        // Ouvre has put a reason in `erreur` on this path too: the returned value, not the text,
        // tells success.
        std::fprintf(sortie, "%s\r\n", Colonnes);
        return std::fflush(sortie) == 0;
    }
    const std::string sql = std::string("SELECT ") + Colonnes + " FROM parties WHERE joueur2 = ?1 ORDER BY id";
    TBaseSqlite& base = m_base->base;
    TRequete r(base, sql.c_str());
    if (!r.Prete()) {
        erreur = base.Erreur();
        m_base.reset();
        return false;
    }
    r.Lie(1, Utf8(joueur));
    std::fprintf(sortie, "%s\r\n", Colonnes);
    // Counted from the list that also makes the query, so that a column added there is exported
    // without a change here: 23 commas now make 24 columns.
    const int colonnes = static_cast<int>(std::count(Colonnes, Colonnes + std::strlen(Colonnes), ',')) + 1;
    std::string ligne;
    while (r.Ligne()) {
        ligne.clear();
        for (int c = 0; c < colonnes; ++c) {
            if (c) ligne += ',';
            // A NULL leaves its field empty, but the comma before it stands, which keeps the later
            // columns in place.
            if (!r.Nul(c)) ligne += ChampCsv(r.Texte(c));
        }
        ligne += "\r\n";
        std::fwrite(ligne.data(), 1, ligne.size(), sortie);
    }
    // Rows read before the error have already gone to `sortie`: on false the caller may hold a
    // partial export.
    if (base.Code() != 0) {
        erreur = base.Erreur();
        m_base.reset();
        return false;
    }
    // fflush brings out a failure of bytes still in the buffer, ferror one from an earlier write.
    // The stream stays open for the caller.
    if (std::fflush(sortie) != 0 || std::ferror(sortie)) {
        erreur = std::strerror(errno);
        return false;
    }
    return true;
}
