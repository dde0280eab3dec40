// The history of games: a row for every way a game ends, read back as it
// was written, kept whole by two writers at once, and a database that
// cannot be written told once while the game plays on.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "PartieEtat.h"
#include "ai/Habitudes.h"
#include "game/HistoriquePartie.h"
#include "game/Partie.h"
#include "model/Tir.h"
#include "personalities/EcrivainHistorique.h"
#include "personalities/Historique.h"
#include "personalities/VfsHistorique.h"

namespace essais_historique {

namespace fs = std::filesystem;

// A folder of its own, and the writer pointed at a database in it.
class Historique : public TPartieTest {
protected:
    // Made fresh for the test and removed with its contents in the destructor; the databases these
    // tests open are placed in it.
    fs::path dossier_;
    std::string base_;

    // The writer and the learned habits are reached through functions and outlive a test, so they
    // are set here before a game can end and reset in the destructor.
    Historique() {
        // mkdtemp overwrites the six X's in place, so this has to be a writable array and not a
        // pointer to a literal.
        char modele[] = "/tmp/quelmor-historique-XXXXXX";
        dossier_ = ::mkdtemp(modele);
        base_ = (dossier_ / FichierHistorique).string();
        EcrivainHistorique().FixeChemin(base_);
        HabitudesAdversaire() = THabitudes();
    }
    // The wait comes first: a row still queued would otherwise be written while its folder is
    // being deleted. The failure hook and the path are then put back so that the next test does
    // not inherit them.
    ~Historique() override {
        EcrivainHistorique().Attends(10000);
        EchecsHistorique() = nullptr;
        EcrivainHistorique().EchecNouveau();
        EcrivainHistorique().FixeChemin("");
        HabitudesAdversaire() = THabitudes();
        fs::remove_all(dossier_);
    }

    // Reads the rows back through a connection of its own, once the writer has finished what it
    // was given. If the database cannot be opened the list is empty, and the callers' check on the
    // number of rows fails. The timeout is an EXPECT because ASSERT macros cannot be used in a
    // function that returns a value.
    std::vector<TPartieJouee> Lignes() {
        EXPECT_TRUE(EcrivainHistorique().Attends(10000)) << "the rows were never written";
        THistorique h;
        if (!h.OuvreLecture(base_, 1000)) return {};
        return h.Toutes();
    }

    // One game of the machine against itself, from its launch.
    void PartieMachine() {
        // Lance plays the machine game through before it returns, so callers can look at the
        // result at once; to act during the game they go through fenetre_.pendantCession.
        ModeMachine();
        partiePreparee = false;
        Lance();
    }

    // A human game: the fleet built by clicks, then each of the human's
    // shots the next free square, each answer from `reponse`.
    void PartieHumain(const std::function<int(const TCase&)>& reponse, int tours = 1000) {
        // Lance is called twice: the first call opens the building of the fleet, which the clicks
        // need, and the second starts the play. One turn of the loop is either one answer or one
        // shot, so `tours` counts both sides' moves together.
        ModeHumain();
        partiePreparee = false;
        Lance();
        // Twenty squares making ten ships, one of 4, two of 3, three of 2 and four of 1 (4 + 6 + 6
        // + 4 = 20), with no two ships touching. The squares of a ship follow one another in the
        // list.
        const int clics[][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {6, 0}, {7, 0}, {8, 0}, {0, 4}, {0, 5}, {0, 6},
                                {3, 4}, {4, 4}, {6, 4}, {6, 5}, {9, 3}, {9, 4}, {2, 8}, {4, 8}, {6, 8}, {8, 8}};
        for (const auto& c : clics) ClicConstruction(c[0], c[1]);
        Lance();
        // The bound keeps a game that does not end from hanging the test; the caller then finds
        // partieEnCours still true.
        for (int tour = 0; partieEnCours && tour < tours; ++tour) {
            // The answer buttons are up while the computer's shot waits for its reply; otherwise
            // it is the human's turn to shoot.
            if (fenetre_.boutonsReponse) {
                const int code = reponse(Joueur2().tirEnAttente);
                // A sinking is marked as a touched square too: any code but AlEau gives
                // CaseTouchee.
                ReponseHumain(code, code == AlEau ? CaseEau : CaseTouchee);
            } else {
                // This is what the human knows of the computer's fleet, scanned row by row from
                // the top. `tire` leaves both loops, so a single shot goes out in a turn.
                TGrille& g = Joueur2().adversaire.grille;
                bool tire = false;
                for (int l = 0; l < HauteurGrille && !tire; ++l)
                    for (int c = 0; c < LargeurGrille && !tire; ++c)
                        if (g.Case(c, l).etat == CaseVide) TirHumain(g.Case(c, l)), tire = true;
            }
        }
    }

    // The truth about the computer's shot, from the human's own fleet.
    static int Vraie(const TCase& c) {
        // ResoudTir may mark the square it is asked about. The state is saved and put back so that
        // working out the true answer leaves the human's grid as it was before the answer is
        // given. Codes other than Touche and Coule are given as water.
        TCase& carre = Joueur2().luiMeme.grille.Case(c.colonne, c.ligne);
        const int32_t avant = carre.etat;
        const int32_t code = ResoudTir(c.colonne, c.ligne, Joueur2().luiMeme, Joueur1().adversaire);
        carre.etat = avant;
        return code == Touche || code == Coule ? code : AlEau;
    }
};

// The cases share one database, so the rows pile up: after the third case there must be three, and
// the last one read is the game just ended.
TEST_F(Historique, ChaqueFinDePartieLaisseSaLigne) {
    struct TCasFin {
        const char* nom;
        std::function<void()> joue;
        TFinPartie fin;
        TModePartie mode;
        int gagnant;  // 0: either
    };
    const TCasFin cas[] = {
        {"a machine game played out", [this] { PartieMachine(); }, TFinPartie::FlotteCoulee,
         TModePartie::MachineSeule, 0},
        {"a machine game stopped",
         [this] {
             // The stop has to come from inside the game, as Lance does not return before the end.
             // Testing for exactly 30 calls Arrete once, even if the window yields again
             // afterwards.
             int cessions = 0;
             fenetre_.pendantCession = [&] {
                 if (++cessions == 30) Arrete();
             };
             PartieMachine();
             // The hook holds a reference to the local counter, so it must go before this function
             // returns.
             fenetre_.pendantCession = nullptr;
         },
         TFinPartie::Arret, TModePartie::MachineSeule, 0},
        {"a human game played out", [this] { PartieHumain(Vraie); }, TFinPartie::FlotteCoulee,
         TModePartie::ContreHumain, 0},
        // Water at every shot: sooner or later the answers cannot all be true.
        {"a liar caught", [this] { PartieHumain([](const TCase&) { return int{AlEau}; }); },
         TFinPartie::TricheDecouverte, TModePartie::ContreHumain, 1},
        {"a human giving up",
         [this] {
             // Six turns cannot sink twenty squares, so the game is still running when it is
             // stopped. The same Arrete that gives Arret between machines counts here as giving
             // up, and the computer wins.
             PartieHumain(Vraie, 6);
             Arrete();
         },
         TFinPartie::Abandon, TModePartie::ContreHumain, 1},
    };
    size_t attendues = 0;
    for (const TCasFin& c : cas) {
        SCOPED_TRACE(c.nom);
        c.joue();
        ASSERT_FALSE(partieEnCours);
        const std::vector<TPartieJouee> lignes = Lignes();
        ASSERT_EQ(lignes.size(), ++attendues);
        const TPartieJouee& p = lignes.back();
        EXPECT_EQ(p.fin, c.fin);
        EXPECT_EQ(p.mode, c.mode);
        if (c.gagnant) {
            EXPECT_EQ(p.gagnant, c.gagnant);
        }
        EXPECT_EQ(p.joueur1, L"Machine1");
        EXPECT_EQ(p.joueur2, L"Machine2");
        EXPECT_EQ(p.taille, 10);
        EXPECT_EQ(p.forme, 0);
        // The length of a date and time written like 2027-01-03 12:00:00: ten characters, a space,
        // then eight.
        EXPECT_EQ(p.quand.size(), 19u);
        EXPECT_TRUE(p.premier == 1 || p.premier == 2);
        // Every shot was answered; a fleet sunk took all its squares.
        EXPECT_GT(p.tirs1 + p.tirs2, 0);
        EXPECT_LE(p.touches1, p.tirs1);
        EXPECT_LE(p.touches2, p.tirs2);
        if (c.fin == TFinPartie::FlotteCoulee) {
            // The winner has hit the whole opposing fleet: 4 + 2*3 + 3*2 + 4*1 = 20 squares.
            EXPECT_EQ((p.gagnant == 1 ? p.touches1 : p.touches2), 20);
        }
        // Both fleets whole, as the sides laid them out, with their classes.
        const TFlotteVue f1 = FlotteDuTexte(p.flotte1), f2 = FlotteDuTexte(p.flotte2);
        EXPECT_EQ(f1.size(), 10u) << p.flotte1;
        EXPECT_EQ(f2.size(), 10u) << p.flotte2;
        for (int v : {p.compacite1, p.marginalite1, p.compacite2, p.marginalite2}) {
            EXPECT_GE(v, 0);
            EXPECT_LT(v, 5);
        }
    }
}

// The same row is written through two separate openings: the second must accept the table the
// first one made, and identical rows must both be kept. The values differ from one field to the
// next in most places, so that swapped columns would show, and the accents test the text
// conversion both ways.
TEST_F(Historique, LesLignesReviennentTellesQuEcritesEtLaBaseSeRouvre) {
    TPartieJouee p;
    p.quand = "2027-01-03 12:00:00";
    p.profil = "/home/é/default.qelmor";
    p.joueur1 = L"Machine1";
    p.joueur2 = L"Zoé";
    p.taille = 12;
    p.forme = 2;
    p.niveau = 1;
    p.mode = TModePartie::Serie;
    p.premier = 2;
    p.gagnant = 2;
    p.fin = TFinPartie::Arret;
    p.tirs1 = 40, p.touches1 = 12, p.tirs2 = 41, p.touches2 = 20;
    p.flotte1 = "a0a1 ;0";
    p.flotte2 = "b2";
    p.compacite1 = 1, p.marginalite1 = 2, p.compacite2 = 3, p.marginalite2 = 4;
    p.attenduCompacite = -1, p.attenduMarginalite = -1;
    for (int fois = 0; fois < 2; ++fois) {
        THistorique h;
        ASSERT_TRUE(h.Ouvre(base_, 1000)) << h.Base().Erreur();
        ASSERT_TRUE(h.Ajoute({p}));
    }
    THistorique h;
    ASSERT_TRUE(h.OuvreLecture(base_, 1000));
    const auto lignes = h.Toutes();
    ASSERT_EQ(lignes.size(), 2u);
    for (const TPartieJouee& l : lignes) {
        EXPECT_EQ(l.quand, p.quand);
        EXPECT_EQ(l.profil, p.profil);
        EXPECT_EQ(l.joueur2, p.joueur2);
        EXPECT_EQ(l.taille, 12);
        EXPECT_EQ(l.forme, 2);
        EXPECT_EQ(l.niveau, 1);
        EXPECT_EQ(l.mode, TModePartie::Serie);
        EXPECT_EQ(l.fin, TFinPartie::Arret);
        EXPECT_EQ(l.tirs2, 41);
        EXPECT_EQ(l.flotte1, p.flotte1);
        EXPECT_EQ(l.marginalite2, 4);
        EXPECT_EQ(l.attenduCompacite, -1);
    }
    // The players' games under other rules are not theirs here.
    EXPECT_EQ(h.PartiesDe(L"Zoé", 12, 2, 10).size(), 2u);
    // Same player and shape but another grid size: no row may match. The next check asks for at
    // most one game and must get one of the two.
    EXPECT_EQ(h.PartiesDe(L"Zoé", 10, 2, 10).size(), 0u);
    EXPECT_EQ(h.PartiesDe(L"Zoé", 12, 2, 1).size(), 1u);
    // Asked with the sqlite3 program's questions: a plain table.
    sqlite3* brut = nullptr;
    ASSERT_EQ(sqlite3_open(base_.c_str(), &brut), SQLITE_OK);
    sqlite3_stmt* r = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(brut, "SELECT count(*), sum(tirs1) FROM parties WHERE joueur2 = 'Zoé'", -1, &r,
                                 nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(r), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(r, 0), 2);
    // Two rows of 40 shots each. The name in the query is UTF-8, so finding them also shows that
    // the wide name was stored as UTF-8.
    EXPECT_EQ(sqlite3_column_int(r, 1), 80);
    sqlite3_finalize(r);
    sqlite3_close(brut);
}

// A database as another program or an older game left it, by SQL.
void Prepare(const std::string& chemin, const char* sql) {
    // Runs one or several statements, separated by semicolons, on a connection closed again before
    // the game's own code opens the file. A failed ASSERT leaves this helper, not the test that
    // called it.
    sqlite3* b = nullptr;
    ASSERT_EQ(sqlite3_open(chemin.c_str(), &b), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(b, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(b);
}

// The raw bytes of a file, for comparing before and after. A file that does not exist reads as an
// empty string, which the failure test relies on.
std::string Contenu(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST_F(Historique, UneBaseAncienneEstMigreeUneBaseEtrangereLaisseeTelleQuelle) {
    // Made and left empty (version 0): brought to this version.
    Prepare(base_, "PRAGMA user_version = 0");
    {
        // The inner block closes this connection before the file is looked at from outside.
        THistorique h;
        ASSERT_TRUE(h.Ouvre(base_, 1000)) << h.Base().Erreur();
        EXPECT_TRUE(h.Ajoute({TPartieJouee()}));
    }
    sqlite3* b = nullptr;
    ASSERT_EQ(sqlite3_open(base_.c_str(), &b), SQLITE_OK);
    sqlite3_stmt* r = nullptr;
    sqlite3_prepare_v2(b, "PRAGMA user_version", -1, &r, nullptr);
    ASSERT_EQ(sqlite3_step(r), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(r, 0), VersionHistorique);
    sqlite3_finalize(r);
    sqlite3_close(b);

    // Another program's database at that name: never written into.
    const std::string autre = (dossier_ / "autre.sqlite").string();
    // This file has user_version 0 as well, SQLite's default, so the version alone cannot tell it
    // from the empty database above: its foreign table has to.
    Prepare(autre, "CREATE TABLE notes (texte TEXT); INSERT INTO notes VALUES ('à moi')");
    const std::string avant = Contenu(autre);
    {
        THistorique h;
        EXPECT_FALSE(h.Ouvre(autre, 1000));
        // The low byte is the primary SQLite code; the mask drops the detail an extended code
        // carries above it.
        EXPECT_EQ(h.Base().Code() & 0xFF, SQLITE_NOTADB);
    }
    EXPECT_EQ(Contenu(autre), avant);

    // A later game's schema, with one more column: still written to.
    const std::string plusTard = (dossier_ / "plus-tard.sqlite").string();
    {
        THistorique h;
        ASSERT_TRUE(h.Ouvre(plusTard, 1000));
    }
    // With the extra column, an INSERT that did not name its columns would be refused for a wrong
    // number of values. The row must go in with `duree` left unset.
    Prepare(plusTard, "ALTER TABLE parties ADD COLUMN duree REAL; PRAGMA user_version = 7");
    THistorique h;
    ASSERT_TRUE(h.Ouvre(plusTard, 1000)) << h.Base().Erreur();
    EXPECT_TRUE(h.Ajoute({TPartieJouee()}));
    EXPECT_EQ(h.Toutes().size(), 1u);
}

TEST_F(Historique, UneBaseInutilisableEstDiteUneFoisEtLeJeuContinue) {
    // A failure comes either from the file itself, made by `prepare`, or from `echecs`, which
    // returns an SQLite error for the kind of call that should fail and 0 for the others. `raison`
    // is the text the player must be shown.
    struct TCasPanne {
        const char* nom;
        std::function<void(const std::string&)> prepare;
        TEchecsHistorique echecs;
        const wchar_t* raison;
    };
    const TCasPanne cas[] = {
        {"a corrupt file",
         [](const std::string& chemin) {
             std::ofstream f(chemin, std::ios::binary);
             // The bytes run 11, 48, 85 and so on, so the file does not begin with the S of
             // SQLite's header and cannot pass for a database.
             for (int i = 0; i < 4096; ++i) f.put(static_cast<char>(i * 37 + 11));
         },
         nullptr, L"il est endommagé ou n'est pas un historique de ce jeu"},
        {"a read-only file", [](const std::string&) {},
         [](TAppelHistorique a) { return a == TAppelHistorique::Ouverture ? SQLITE_READONLY : 0; },
         L"il ne peut pas être écrit ici"},
        {"a full disk", [](const std::string&) {},
         [](TAppelHistorique a) { return a == TAppelHistorique::Ecriture ? SQLITE_FULL : 0; },
         L"le disque est plein"},
    };
    int n = 0;
    for (const TCasPanne& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string chemin = (dossier_ / ("panne" + std::to_string(n++) + ".sqlite")).string();
        c.prepare(chemin);
        const std::string avant = Contenu(chemin);
        // The hook is in place before the writer is given the path, so even the first opening
        // meets it.
        EchecsHistorique() = c.echecs;
        // A new path must also end the failure of the case before, since the message is expected
        // again for each case.
        EcrivainHistorique().FixeChemin(chemin);
        fenetre_.historique.clear();
        fenetre_.etats.clear();
        // The personality carries on from one case to the next, so the games learned are counted
        // from here.
        const int apprises = Joueur1().adversaire.personnalite.nbParties;
        // The first game meets the failure; the two after it show that the message is not
        // repeated. Waiting after each one lets the writer finish with a game before the next
        // starts.
        for (int partie = 0; partie < 3; ++partie) {
            PartieMachine();
            ASSERT_FALSE(partieEnCours);
            ASSERT_TRUE(EcrivainHistorique().Attends(10000));
        }
        // Played on, learned on, told once in the log and on the status line.
        EXPECT_EQ(fenetre_.Occurrences(L"n'est plus tenu"), 1) << fenetre_.historique;
        EXPECT_NE(fenetre_.historique.find(c.raison), std::wstring::npos) << fenetre_.historique;
        bool dit = false;
        for (const std::wstring& e : fenetre_.etats) dit = dit || e.find(c.raison) != std::wstring::npos;
        EXPECT_TRUE(dit);
        EXPECT_EQ(fenetre_.Occurrences(L" gagne\n"), 3);
        EXPECT_EQ(Joueur1().adversaire.personnalite.nbParties, apprises + 3);
        EXPECT_TRUE(EcrivainHistorique().EnPanne());
        EchecsHistorique() = nullptr;
        // Nothing else was touched: a damaged file is left as it was.
        if (!avant.empty()) {
            // Compared inside EXPECT_TRUE so that a failure prints this message and not 4096
            // binary bytes.
            EXPECT_TRUE(Contenu(chemin) == avant) << "a damaged file changed";
        }
    }
}

TEST_F(Historique, DeuxEcrivainsALaFoisNePerdentAucuneLigne) {
    // Three programs at once, each one transaction a game: two children and
    // this process.
    constexpr int Parties = 150;
    // Run by all three processes. It reports through its return value, because a gtest failure
    // recorded in a child would be lost to the parent. The connection is opened inside, after the
    // fork, as an SQLite connection must not be carried across one.
    auto ecrit = [&](const wchar_t* joueur) {
        THistorique h;
        const auto echec = [&](const char* quoi) {
            std::fprintf(stderr, "%s: %s (%d)\n", quoi, h.Base().Erreur().c_str(), h.Base().Code());
            return false;
        };
        if (!h.Ouvre(base_, 5000)) return echec("open");
        TPartieJouee p;
        p.joueur2 = joueur;
        for (int i = 0; i < Parties; ++i)
            if (!h.Ajoute({p})) return echec("write");
        return true;
    };
    std::vector<pid_t> enfants;
    for (const wchar_t* joueur : {L"A", L"B"}) {
        const pid_t pid = ::fork();
        // _exit ends the child without running destructors: the fixture's would delete the folder
        // the other writers are still using.
        if (pid == 0) ::_exit(ecrit(joueur) ? 0 : 1);
        enfants.push_back(pid);
    }
    // The parent writes before it waits for the children, so that the three writers can overlap.
    EXPECT_TRUE(ecrit(L"C"));
    for (pid_t pid : enfants) {
        int etat = 0;
        ASSERT_EQ(::waitpid(pid, &etat, 0), pid);
        // A child killed by a signal has no exit status to read, so WIFEXITED is tested first.
        EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
    }
    THistorique h;
    ASSERT_TRUE(h.OuvreLecture(base_, 1000));
    EXPECT_EQ(h.Toutes().size(), 3u * Parties);
    // The writers set nothing but the name, so size 10 and shape 0 are the defaults of
    // TPartieJouee. The limit of 1000 is well above the 150 rows expected for each.
    for (const wchar_t* joueur : {L"A", L"B", L"C"}) EXPECT_EQ(h.PartiesDe(joueur, 10, 0, 1000).size(), size_t{Parties});
}

TEST_F(Historique, LeModeleNeVoitQueLesFlottesDesPartiesFinies) {
    // The computer's picture of the player's habits, as each game of a
    // series ends: never the fleet of the game in progress.
    ModeSerie();
    partiePreparee = false;
    int pendant = -1;
    bool change = false;
    fenetre_.pendantCession = [&] {
        if (!partieEnCours) return;
        if (pendant < 0) pendant = HabitudesAdversaire().Parties();
        change = change || HabitudesAdversaire().Parties() != pendant;
    };
    // Three games of the series, then stopped.
    int fins = 0;
    const auto avant = fenetre_.pendantCession;
    fenetre_.pendantCession = [&] {
        avant();
        if (!partieEnCours) return;
        // Read while a game is running: the count may move by one, when the game before has ended,
        // and `fins` follows it.
        const int vus = HabitudesAdversaire().Parties();
        if (vus != fins) {
            EXPECT_EQ(vus, fins + 1) << "one fleet a finished game";
            fins = vus;
            pendant = vus;
        }
        if (fins == 3) Arrete();
    };
    Lance();
    // The hook refers to locals of this test and must not outlive them.
    fenetre_.pendantCession = nullptr;
    EXPECT_EQ(fins, 3);
    // This also waits for the writer, so the rows are in the database before the habits are read
    // back from it below.
    const auto lignes = Lignes();
    // `fins` reaches 3 during the fourth game, which is then stopped: 3 + 1 rows. Had the fleet of
    // the running game been counted, it would have reached 3 during the third game and left three
    // rows.
    ASSERT_EQ(lignes.size(), 4u) << "three games played out, the fourth stopped";
    EXPECT_EQ(lignes.back().fin, TFinPartie::Arret);
    for (const TPartieJouee& l : lignes) EXPECT_EQ(l.mode, TModePartie::Serie);
    // The next launch keeps them; a new start reads them back from the
    // history: the same fleets.
    ResumeHabitudesAdversaire();
    // Four and not three: once over, the stopped game counts as well.
    EXPECT_EQ(HabitudesAdversaire().Parties(), 4);
    // Emptied as at a new start, so that the four fleets found next can come from the database
    // alone.
    HabitudesAdversaire() = THabitudes();
    ResumeHabitudesAdversaire();
    EXPECT_EQ(HabitudesAdversaire().Parties(), 4);
    EXPECT_EQ(HabitudesAdversaire().Joueur(), L"Machine2");
}

}  // namespace essais_historique
