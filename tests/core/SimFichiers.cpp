// The match runner's files: outputs checked before the run, the CSV never
// over a profile, profiles read from pipes, and a stop signal that saves
// what was learned and leaves no temporary file.
#include "tests/core/ProfilsOutils.h"

#ifdef QUELMOR_SIM
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <utility>

namespace {

struct TSortie {
    int code = -1;    // exit status, or 128 + signal
    std::string erreurs;  // what it wrote on stderr
};

// A running runner, its stdin and stderr on pipes.
class TSim {
public:
    explicit TSim(const std::vector<std::string>& options) {
        int entree[2], erreurs[2];
        if (::pipe(entree) != 0 || ::pipe(erreurs) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(entree[0], 0);
            ::dup2(erreurs[1], 2);
            const int nul = ::open("/dev/null", O_WRONLY);
            ::dup2(nul, 1);
            for (int fd : {entree[0], entree[1], erreurs[0], erreurs[1], nul}) ::close(fd);
            std::vector<char*> argv{const_cast<char*>(QUELMOR_SIM)};
            for (const std::string& o : options) argv.push_back(const_cast<char*>(o.c_str()));
            argv.push_back(nullptr);
            ::execv(QUELMOR_SIM, argv.data());
            ::_exit(127);
        }
        ::close(entree[0]);
        ::close(erreurs[1]);
        entree_ = entree[1];
        erreurs_ = erreurs[0];
        ::fcntl(erreurs_, F_SETFL, O_NONBLOCK);
    }
    ~TSim() {
        if (pid_ > 0 && code_ < 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        FermeEntree();
        if (erreurs_ >= 0) ::close(erreurs_);
    }

    void Ecrit(const Octets& octets) {
        ASSERT_EQ(::write(entree_, octets.data(), octets.size()), static_cast<ssize_t>(octets.size()));
    }
    void FermeEntree() {
        if (entree_ >= 0) ::close(entree_);
        entree_ = -1;
    }
    void Signale(int signal) { ::kill(pid_, signal); }

    // Waits for the end, within a bound: a runner that hangs fails the test.
    TSortie Fin(int secondes = 60) {
        TSortie sortie;
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(secondes);
        int etat = 0;
        while (::waitpid(pid_, &etat, WNOHANG) == 0) {
            Lit();
            if (std::chrono::steady_clock::now() > limite) {
                ADD_FAILURE() << "the runner did not end";
                return sortie;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        Lit();
        code_ = WIFEXITED(etat) ? WEXITSTATUS(etat) : 128 + WTERMSIG(etat);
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

private:
    void Lit() {
        char tampon[4096];
        ssize_t n;
        while ((n = ::read(erreurs_, tampon, sizeof tampon)) > 0) erreurs_lues_.append(tampon, static_cast<size_t>(n));
    }

    pid_t pid_ = -1;
    int entree_ = -1, erreurs_ = -1, code_ = -1;
    std::string erreurs_lues_;
};

class SimTest : public ProfilsTest {
protected:
    std::vector<std::string> Fichiers() const {
        std::vector<std::string> noms;
        for (const auto& f : std::filesystem::directory_iterator(dossier_)) noms.push_back(f.path().filename());
        std::sort(noms.begin(), noms.end());
        return noms;
    }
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
    EXPECT_TRUE(std::filesystem::exists("/dev/null") && !std::filesystem::is_regular_file("/dev/null"));
}

TEST_F(SimTest, UnProfilSeLitEntierDepuisUnPipe) {
    TSim sim({"--games", "1", "--seed", "1", "--profile", "/dev/stdin", "--save", Chemin("s.qelmor")});
    // Slowly, in odd pieces: an empty first read is no end.
    const Octets profil = Profil(3);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    sim.Ecrit(Octets(profil.begin(), profil.begin() + 200));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    sim.Ecrit(Octets(profil.begin() + 200, profil.end()));
    sim.FermeEntree();
    const TSortie sortie = sim.Fin();
    EXPECT_EQ(sortie.code, 0) << sortie.erreurs;
    const Octets sauve = LitFichier(Chemin("s.qelmor"));
    ASSERT_EQ(sauve.size(), 3u * 140u);
    EXPECT_EQ(Octets(sauve.end() - 140, sauve.end()), Enregistrement(L"J2"));
}

TEST_F(SimTest, UnSignalArreteLaSerieEnGardantCeQuiAEteAppris) {
    const std::string profil = Chemin("p.qelmor");
    EcritOctets(profil, Profil(3));
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        std::filesystem::remove(Chemin("parties.csv"));
        TSim sim({"--games", "100000000", "--seed", "1", "--log", "--profile", profil, "--save", profil, "--csv",
                  Chemin("parties.csv")});
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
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
    // ends the runner at once, wherever it is.
    const std::string profil = Chemin("p.qelmor");
    const Octets ancien = Profil(20000);
    for (int delai : {0, 5, 20}) {
        SCOPED_TRACE(delai);
        EcritOctets(profil, ancien);
        TSim sim({"--games", "100000000", "--seed", "1", "--log", "--profile", profil, "--save", profil});
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        sim.Signale(SIGTERM);
        std::this_thread::sleep_for(std::chrono::milliseconds(delai));
        sim.Signale(SIGTERM);
        const TSortie sortie = sim.Fin();
        EXPECT_EQ(sortie.code, 128 + SIGTERM);
        EXPECT_EQ(LitFichier(profil).size(), ancien.size()) << "the old profile or the new one, whole";
        EXPECT_EQ(Fichiers(), std::vector<std::string>{"p.qelmor"}) << "no temporary file";
    }
}

}  // namespace
#endif
