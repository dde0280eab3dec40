// The match runner's files: outputs checked before the run, the CSV never
// over a profile, profiles read from pipes, and a stop signal that saves
// what was learned and leaves no temporary file.
#include "tests/Parcours.h"
#include "tests/core/ProfilsOutils.h"

#ifdef QUELMOR_SIM
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/socket.h>
#include <sys/un.h>

#include <chrono>
#include <functional>
#include <thread>
#include <utility>

#include "personalities/FichierProfils.h"
#include "personalities/VerrouProfils.h"

namespace essais_sim_fichiers {

// Runs the match runner as a child process and judges it by its exit code, its stderr and the
// files left in a test folder. TSim forks the runner with pipes on stdin and stderr; a test may
// feed it or signal it, then calls Fin, which drains stderr until the end and returns both results
// as a TSortie. A code of -1 means that no end was collected. The tests fill the folder first,
// then compare names, sizes or contents once the runner has ended.
struct TSortie {
    int code = -1;    // exit status, or 128 + signal
    std::string erreurs;  // what it wrote on stderr
};

// A running runner, its stdin, stdout and stderr on pipes.
class TSim {
public:
    explicit TSim(const std::vector<std::string>& options) {
        int entree[2], sortie[2], erreurs[2];
        if (::pipe(entree) != 0 || ::pipe(sortie) != 0 || ::pipe(erreurs) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(entree[0], 0);
            ::dup2(sortie[1], 1);
            ::dup2(erreurs[1], 2);
            for (int fd : {entree[0], entree[1], sortie[0], sortie[1], erreurs[0], erreurs[1]}) ::close(fd);
            std::vector<char*> argv{const_cast<char*>(QUELMOR_SIM)};
            for (const std::string& o : options) argv.push_back(const_cast<char*>(o.c_str()));
            argv.push_back(nullptr);
            ::execv(QUELMOR_SIM, argv.data());
            ::_exit(127);
        }
        ::close(entree[0]);
        ::close(sortie[1]);
        ::close(erreurs[1]);
        entree_ = entree[1];
        sortie_ = sortie[0];
        erreurs_ = erreurs[0];
        ::fcntl(sortie_, F_SETFL, O_NONBLOCK);
        ::fcntl(erreurs_, F_SETFL, O_NONBLOCK);
    }
    ~TSim() {
        if (pid_ > 0 && code_ < 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        FermeEntree();
        if (sortie_ >= 0) ::close(sortie_);
        if (erreurs_ >= 0) ::close(erreurs_);
    }

    // Expects a single write to take everything, which suits the few hundred bytes sent here. A
    // failed assertion leaves only this method, not the calling test.
    void Ecrit(const Octets& octets) {
        ASSERT_EQ(::write(entree_, octets.data(), octets.size()), static_cast<ssize_t>(octets.size()));
    }
    // The runner reads an end of file only after this. Resetting to -1 lets the destructor call it
    // again without closing a descriptor twice.
    void FermeEntree() {
        if (entree_ >= 0) ::close(entree_);
        entree_ = -1;
    }
    void Signale(int signal) { ::kill(pid_, signal); }
    // Whether the runner has ended already; its end is kept for Fin.
    bool Termine() {
        // A child can be reaped only once, so fini_ remembers it and etat_ keeps the raw status
        // for Fin to decode.
        if (!fini_ && pid_ > 0 && ::waitpid(pid_, &etat_, WNOHANG) == pid_) fini_ = true;
        return fini_;
    }

    // Waits for the end, within a bound: a runner that hangs fails the test.
    TSortie Fin(int secondes = 60) {
        TSortie sortie;
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(secondes);
        // Stderr is drained while waiting, or a talkative runner would block on a full pipe and
        // never end. On timeout code_ stays -1, which leaves the kill to the destructor.
        while (!Termine()) {
            Lit();
            if (std::chrono::steady_clock::now() > limite) {
                ADD_FAILURE() << "the runner did not end";
                return sortie;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // A last read, for what was written between the previous one and the exit.
        Lit();
        // A runner killed by SIGTERM (15) gives 143, and so does one that exits by itself with
        // 143: the tests see no difference.
        code_ = WIFEXITED(etat_) ? WEXITSTATUS(etat_) : 128 + WTERMSIG(etat_);
        sortie.code = code_;
        sortie.erreurs = erreurs_lues_;
        return sortie;
    }

    // Waits until stderr says something (the runner has started its games).
    bool Attends(const std::string& texte, int secondes = 30) {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(secondes);
        while (erreurs_lues_.find(texte) == std::string::npos) {
            if (std::chrono::steady_clock::now() > limite) return false;
            Lit();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    // Waits until the log (--log) has begun `parties` games, so that those
    // before the last one are over and learned; false if it never does.
    bool AttendsParties(int parties, int secondes = 60) {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(secondes);
        while (partiesCommencees_ < parties) {
            if (Termine() || std::chrono::steady_clock::now() > limite) return false;
            Lit();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

private:
    void Lit() {
        char tampon[4096];
        ssize_t n;
        while ((n = ::read(erreurs_, tampon, sizeof tampon)) > 0) erreurs_lues_.append(tampon, static_cast<size_t>(n));
        // The log is read as it comes, or the runner would wait on a full
        // pipe; only the games it begins are counted.
        static const std::string debut = "Nouvelle partie\n";
        while ((n = ::read(sortie_, tampon, sizeof tampon)) > 0) {
            journal_.append(tampon, static_cast<size_t>(n));
            const size_t fin = journal_.rfind('\n');
            if (fin == std::string::npos) continue;
            for (size_t i = journal_.find(debut); i != std::string::npos; i = journal_.find(debut, i + debut.size()))
                ++partiesCommencees_;
            journal_.erase(0, fin + 1);
        }
    }

    pid_t pid_ = -1;
    int entree_ = -1, sortie_ = -1, erreurs_ = -1, code_ = -1;
    int partiesCommencees_ = 0;
    std::string journal_;  // the log's last line, not yet whole
    int etat_ = 0;
    bool fini_ = false;
    std::string erreurs_lues_;
};

class SimTest : public ProfilsTest {
protected:
    // Names only, folders and pipes included, sorted because a directory is listed in no set order
    // and the tests compare with a fixed list.
    std::vector<std::string> Fichiers() const {
        std::vector<std::string> noms;
        for (const auto& f : std::filesystem::directory_iterator(dossier_)) noms.push_back(f.path().filename());
        std::sort(noms.begin(), noms.end());
        return noms;
    }
    // A profile of `joueurs` records of 140 bytes, the two machines first: Profil(3) holds
    // Machine1, Machine2 and J2, 420 bytes. Below 2 it still holds both machines.
    static Octets Profil(int joueurs) {
        Octets o = Enregistrement(L"Machine1", 10, 4) + Enregistrement(L"Machine2", 10, 6);
        // Appended in place: copied at each record, the bytes cost minutes under the sanitizers.
        for (int i = 2; i < joueurs; ++i) o = std::move(o) + Enregistrement(L"J" + std::to_wstring(i));
        return o;
    }
};

TEST_F(SimTest, LesSortiesSontVerifieesAvantDeJouer) {
    const std::string profil = Chemin("p.qelmor");
    EcritOctets(profil, Profil(3));
    std::filesystem::create_directory(Chemin("dossier"));
    ASSERT_EQ(::mkfifo(Chemin("tube").c_str(), 0644), 0);
    const struct {
        const char* cas;
        std::vector<std::string> options;
        const char* message;
    } cas[] = {
        {"save into a folder", {"--save", Chemin("dossier")}, "Is a directory"},
        {"save onto a pipe", {"--save", Chemin("tube")}, "not a regular file"},
        {"save where no folder is", {"--save", Chemin("absent/p.qelmor")}, "No such file or directory"},
        {"csv onto a device", {"--csv", "/dev/null"}, "not a regular file"},
        {"csv onto the profile read", {"--profile", profil, "--csv", profil}, "names the profile file"},
        {"csv onto the profile saved", {"--save", Chemin("s.qelmor"), "--csv", Chemin("./s.qelmor")},
         "names the profile file"},
        {"profile from a folder", {"--profile", Chemin("dossier")}, "cannot read profile"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        std::vector<std::string> options{"--games", "100000000", "--seed", "1"};
        options.insert(options.end(), c.options.begin(), c.options.end());
        TSim sim(options);
        const TSortie sortie = sim.Fin();
        EXPECT_EQ(sortie.code, 2);
        EXPECT_NE(sortie.erreurs.find(c.message), std::string::npos) << sortie.erreurs;
        EXPECT_EQ(LitFichier(profil), Profil(3));
        EXPECT_EQ(Fichiers(), (std::vector<std::string>{"dossier", "p.qelmor", "tube"}));
    }
}

TEST_F(SimTest, UnProfilQuUneFenetreTientNEstJamaisEcritParLeLanceur) {
    const std::string profil = Chemin("p.qelmor");
    EcritOctets(profil, Profil(3));
    // The lock a window holds on the profile it has.
    TVerrouProfils fenetre;
    ASSERT_EQ(fenetre.Prend(profil), TVerrouProfils::Pris);
    const struct {
        const char* cas;
        std::vector<std::string> options;
        int code;
        const char* message;
        std::vector<std::string> fichiers;
    } cas[] = {
        {"save onto it", {"--profile", profil, "--save", profil}, 2, "open in a window of the game",
         {"p.qelmor"}},
        {"save onto it through another name", {"--save", Chemin("./p.qelmor")}, 2, "open in a window of the game",
         {"p.qelmor"}},
        {"read it, save elsewhere", {"--profile", profil, "--save", Chemin("s.qelmor")}, 0, "read only here",
         {"p.qelmor", "s.qelmor"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        std::filesystem::remove(Chemin("s.qelmor"));
        std::vector<std::string> options{"--games", "2", "--seed", "1"};
        options.insert(options.end(), c.options.begin(), c.options.end());
        TSim sim(options);
        const TSortie sortie = sim.Fin();
        EXPECT_EQ(sortie.code, c.code) << sortie.erreurs;
        EXPECT_NE(sortie.erreurs.find(c.message), std::string::npos) << sortie.erreurs;
        EXPECT_EQ(LitFichier(profil), Profil(3)) << "byte for byte as the window read it";
        EXPECT_EQ(Fichiers(), c.fichiers);
    }
    // The window gone, the runner may save it.
    fenetre.Relache();
    TSim sim({"--games", "2", "--seed", "1", "--profile", profil, "--save", profil});
    EXPECT_EQ(sim.Fin().code, 0);
    EXPECT_NE(LitFichier(profil), Profil(3));
}

TEST_F(SimTest, UnProfilSeLitEntierDepuisUnPipe) {
    TSim sim({"--games", "1", "--seed", "1", "--profile", "/dev/stdin", "--save", Chemin("s.qelmor")});
    // Slowly, in odd pieces: an empty first read is no end.
    const Octets profil = Profil(3);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // 200 bytes cut the second record after 60 of its 140 bytes, so a reader must join the pieces.
    sim.Ecrit(Octets(profil.begin(), profil.begin() + 200));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    sim.Ecrit(Octets(profil.begin() + 200, profil.end()));
    // Without this the runner would go on waiting for more bytes.
    sim.FermeEntree();
    const TSortie sortie = sim.Fin();
    EXPECT_EQ(sortie.code, 0) << sortie.erreurs;
    const Octets sauve = LitFichier(Chemin("s.qelmor"));
    ASSERT_EQ(sauve.size(), 3u * 140u);
    // J2 plays no game, so its record must come back unchanged; it lies wholly in the second
    // piece, from byte 280.
    EXPECT_EQ(Octets(sauve.end() - 140, sauve.end()), Enregistrement(L"J2"));
}

TEST_F(SimTest, LesCiblesHostilesSontRefuseesAvecLeurRaisonSansRienToucher) {
    // Beside every target, the player's backups and copies, which stay.
    const auto prepareDossier = [&] {
        // Starts each case afresh, which also removes the pipe, socket or links of the previous
        // one.
        std::filesystem::remove_all(dossier_);
        std::filesystem::create_directory(dossier_);
        for (const char* nom : {"me.qelmor.backup", "me.qelmor.old001", "default.qelmor.backup", "autre.qelmor.XyZ789"}) {
            EcritOctets(Chemin(nom), Enregistrement(L"Copie"));
            // Access and modification times, both an hour back, so that the copies look older than
            // anything the run writes.
            const timespec temps[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
            ::utimensat(AT_FDCWD, Chemin(nom).c_str(), temps, 0);
        }
    };
    // Set by the cases that need an open descriptor, then closed and put back to -1 by the loop,
    // so that the next case does not inherit them.
    int prise = -1, ecrivain = -1;
    // 255 bytes is the usual limit for one name on Linux, which leaves no room to build a
    // temporary name by adding a suffix.
    const std::string longNom = std::string(255, 'n');
    const struct {
        const char* cas;
        std::function<std::string()> prepare;  // the profile to read
        int code;
        const char* message;  // on stderr, when it fails
    } cas[] = {
        {"pipe with no writer",
         [&] {
             ::mkfifo(Chemin("tube").c_str(), 0644);
             // A plain blocking open for reading would wait here for ever; the runner has to give
             // up by itself.
             return Chemin("tube");
         },
         2, "the pipe gave no byte"},
        {"pipe whose writer leaves without a byte",
         [&] {
             ::mkfifo(Chemin("tube").c_str(), 0644);
             // O_RDWR opens the pipe at once on Linux, with no other end present. O_CLOEXEC
             // matters: a copy kept by the runner across execv would still count as a writer after
             // the test closes its own.
             ecrivain = ::open(Chemin("tube").c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
             return Chemin("tube");
         },
         2, "the pipe gave no byte"},
        {"socket",
         [&] {
             prise = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
             sockaddr_un adresse{};
             adresse.sun_family = AF_UNIX;
             // The structure starts zeroed and one byte is held back, so the path stays
             // terminated.
             std::strncpy(adresse.sun_path, Chemin("prise").c_str(), sizeof adresse.sun_path - 1);
             ::bind(prise, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse);
             return Chemin("prise");
         },
         2, "not a regular file"},
        {"device", [] { return std::string("/dev/zero"); }, 2, "not a regular file"},
        {"link loop",
         [&] {
             // a leads to b and b back to a, so the path never resolves.
             std::filesystem::create_symlink("b", Chemin("a"));
             std::filesystem::create_symlink("a", Chemin("b"));
             return Chemin("a");
         },
         2, "Too many levels of symbolic links"},
        {"a million players and one",
         [&] {
             EcritOctets(Chemin("gros.qelmor"), Octets());
             // Sets the size without writing the data: one record of 140 bytes past the limit.
             EXPECT_EQ(::truncate(Chemin("gros.qelmor").c_str(), LimiteProfils + 140), 0);
             return Chemin("gros.qelmor");
         },
         2, "file too large"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        prepareDossier();
        const std::string profil = c.prepare();
        // Taken after prepare, so that the case's own target belongs to the expected state.
        const auto avant = EtatDossier(dossier_);
        TSim sim({"--games", "1", "--seed", "1", "--profile", profil, "--save", Chemin("s.qelmor")});
        if (ecrivain >= 0) {
            // A writer that waits, then leaves without a word.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            ::close(ecrivain);
            ecrivain = -1;
        }
        const TSortie sortie = sim.Fin();
        EXPECT_EQ(sortie.code, c.code);
        EXPECT_NE(sortie.erreurs.find(c.message), std::string::npos) << sortie.erreurs;
        EXPECT_EQ(EtatDossier(dossier_), avant) << "nothing played on fresh records, nothing saved";
        if (prise >= 0) ::close(prise);
        prise = -1;
    }

    // A profile saved in place, beside its backups, and the longest name a
    // folder takes: the backups stay, nothing is left beside.
    for (const std::string& nom : {std::string("me.qelmor"), longNom}) {
        SCOPED_TRACE(nom.size());
        prepareDossier();
        EcritOctets(Chemin(nom), Profil(3));
        auto avant = EtatDossier(dossier_);
        TSim sim({"--games", "1", "--seed", "1", "--profile", Chemin(nom), "--save", Chemin(nom)});
        const TSortie sortie = sim.Fin();
        EXPECT_EQ(sortie.code, 0) << sortie.erreurs;
        EXPECT_EQ(LitFichier(Chemin(nom)).size(), 3u * 140u);
        auto apres = EtatDossier(dossier_);
        // The saved profile is meant to change, so it leaves both states; everything else must
        // match.
        apres.erase(nom);
        avant.erase(nom);
        EXPECT_EQ(apres, avant);
    }
}

TEST_F(SimTest, UnSignalArreteLaSerieEnGardantCeQuiAEteAppris) {
    const std::string profil = Chemin("p.qelmor");
    EcritOctets(profil, Profil(3));
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        std::filesystem::remove(Chemin("parties.csv"));
        TSim sim({"--games", "100000000", "--seed", "1", "--log", "--profile", profil, "--save", profil, "--csv",
                  Chemin("parties.csv")});
        // Eleven games over: the signal stops a series that has learned.
        ASSERT_TRUE(sim.AttendsParties(12)) << sim.Fin().erreurs;
        sim.Signale(signal);
        const TSortie sortie = sim.Fin();
        EXPECT_EQ(sortie.code, 128 + signal) << sortie.erreurs;
        EXPECT_NE(sortie.erreurs.find("stopped by signal"), std::string::npos) << sortie.erreurs;
        // Whole, and with the games learned.
        const Octets sauve = LitFichier(profil);
        ASSERT_EQ(sauve.size(), 3u * 140u);
        TPersonnalite machine1;
        std::memcpy(&machine1, sauve.data(), sizeof machine1);
        EXPECT_GT(machine1.nbParties, 10);
        EXPECT_EQ(LitFichier(Chemin("parties.csv")).empty(), false);
        EXPECT_EQ(Fichiers(), (std::vector<std::string>{"p.qelmor", "parties.csv"})) << "no temporary file";
    }
}

TEST_F(SimTest, DeuxSignauxPendantLEnregistrementNeLaissentRien) {
    // A profile big enough for its save to take a while; the second signal
    // ends the runner at once, wherever it is, the save's file included.
    const std::string profil = Chemin("p.qelmor");
    const Octets ancien = Profil(100000);
    for (int delai : {0, 2, 5, 10, 20, 40, 80}) {
        if (SousSanitiseurs && delai != 0 && delai != 5 && delai != 40) continue;
        SCOPED_TRACE(delai);
        EcritOctets(profil, ancien);
        TSim sim({"--games", "100000000", "--seed", "1", "--log", "--profile", profil, "--save", profil});
        // Playing, its profile read: the first signal ends the series and
        // starts the save.
        ASSERT_TRUE(sim.AttendsParties(1)) << sim.Fin().erreurs;
        sim.Signale(SIGTERM);
        std::this_thread::sleep_for(std::chrono::milliseconds(delai));
        sim.Signale(delai % 2 ? SIGINT : SIGTERM);
        const TSortie sortie = sim.Fin();
        EXPECT_TRUE(sortie.code == 128 + SIGTERM || sortie.code == 128 + SIGINT) << sortie.code;
        EXPECT_EQ(LitFichier(profil).size(), ancien.size()) << "the old profile or the new one, whole";
        EXPECT_EQ(Fichiers(), std::vector<std::string>{"p.qelmor"}) << "no temporary file";
    }
}

TEST_F(SimTest, DeuxSignauxPendantLaSauvegardeDeFinNeLaissentRien) {
    // Both signals while the save of a finished run writes: the first one
    // only asks for a stop, the second ends the runner and takes the
    // temporary file with it. Sent as soon as that file shows.
    const std::string profil = Chemin("p.qelmor");
    const Octets ancien = Profil(200000);
    int manques = 0;
    // essai advances only at the end of a round whose signals were sent; a missed round is
    // replayed with the same number, and the twentieth miss fails the test.
    for (int essai = 0; essai < 3;) {
        SCOPED_TRACE(essai);
        EcritOctets(profil, ancien);
        TSim sim({"--games", "1", "--seed", "1", "--profile", profil, "--save", profil});
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        bool vu = false;
        // Some bytes in it: the empty one the runner tries before it plays is not it.
        while (!vu && !sim.Termine() && std::chrono::steady_clock::now() < limite) {
            for (const std::string& nom : Fichiers()) {
                std::error_code ignore;
                // The file may vanish between the listing and this look. file_size then returns
                // its largest value, which passes the test for > 0, so the error code has to be
                // checked too.
                if (nom != "p.qelmor" && std::filesystem::file_size(Chemin(nom), ignore) > 0 && !ignore) vu = true;
            }
            // A short pause, since the temporary file may live only briefly.
            if (!vu) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (!vu && sim.Termine()) {
            // The whole save fell between two looks (a busy machine kept
            // this test waiting): no signal could reach it, the round
            // proves nothing and is played again.
            ASSERT_LT(++manques, 20) << "the save's temporary file never showed";
            // Termine has reaped the runner; Fin records its code, so the destructor does not
            // signal a pid that is no longer its own.
            sim.Fin();
            continue;
        }
        ASSERT_TRUE(vu) << "the save's temporary file never showed";
        sim.Signale(SIGTERM);
        // 0, 1, then 2 milliseconds between the signals, to catch the save at different points.
        std::this_thread::sleep_for(std::chrono::milliseconds(essai));
        sim.Signale(SIGTERM);
        const TSortie sortie = sim.Fin();
        EXPECT_NE(sortie.code, 0);
        // The number of players does not change, so the old and new profiles have the same size
        // and a cut one would show.
        EXPECT_EQ(LitFichier(profil).size(), ancien.size()) << "the old profile or the new one, whole";
        EXPECT_EQ(Fichiers(), std::vector<std::string>{"p.qelmor"}) << "no temporary file";
        ++essai;
    }
}

#endif

}  // namespace essais_sim_fichiers
