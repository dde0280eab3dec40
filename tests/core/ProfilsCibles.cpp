// What stands at a profile's name: special files, links, pipes, files too
// big, temporary files left by a crash, a signal in the middle of a save.
#include "tests/core/ProfilsOutils.h"

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "personalities/AppelsFichiers.h"
#include "personalities/FichierProfils.h"
#include "personalities/ProvisoiresProfils.h"

namespace essais_profils_cibles {

class CiblesTest : public ProfilsTest {
protected:
    void SetUp() override {
        ProfilsTest::SetUp();
        TDictionnaire::LangueCourante() = TLangue::Anglais;
        TListePersonnalites::Instance().Reinitialise();
        TListePersonnalites::Instance().Ajoute(TPersonnalite(L"Léa"));
        liste_ = OctetsDeLaListe();
    }
    void TearDown() override {
        AppelsFichiers() = AppelsSysteme();
        ProfilsTest::TearDown();
    }

    std::vector<std::string> Noms() const {
        std::vector<std::string> noms;
        for (const auto& f : std::filesystem::directory_iterator(dossier_)) noms.push_back(f.path().filename());
        std::sort(noms.begin(), noms.end());
        return noms;
    }

    std::vector<Octets> liste_;
};

Octets Trois() { return Enregistrement(L"Machine1") + Enregistrement(L"Machine2") + Enregistrement(L"Léa"); }

TEST_F(CiblesTest, EnregistrerRefuseCeQuiNEstPasUnFichierOrdinaire) {
    ASSERT_EQ(::mkfifo(Chemin("tube.qelmor").c_str(), 0644), 0);
    std::filesystem::create_directory(Chemin("dossier.qelmor"));
    // A device like /dev/null, made here: replacing it would break the system.
    const bool peripherique = ::mknod(Chemin("nul.qelmor").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    const int prise = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const std::string cheminPrise = Chemin("prise.qelmor");
    ASSERT_LT(cheminPrise.size(), sizeof adresse.sun_path);
    std::strcpy(adresse.sun_path, cheminPrise.c_str());
    ASSERT_EQ(::bind(prise, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
    std::filesystem::create_symlink(Chemin("tube.qelmor"), Chemin("lien-tube.qelmor"));

    const struct {
        const char* nom;
        mode_t type;
        const wchar_t* raison;
    } cas[] = {
        {"tube.qelmor", S_IFIFO, L"not a regular file"},
        {"dossier.qelmor", S_IFDIR, L"it is a folder"},
        {"nul.qelmor", S_IFCHR, L"not a regular file"},
        {"prise.qelmor", S_IFSOCK, L"not a regular file"},
        {"lien-tube.qelmor", S_IFIFO, L"not a regular file"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        if (c.type == S_IFCHR && !peripherique) continue;  // no right to make devices here
        fenetre_.journal.clear();
        const std::wstring nom(c.nom, c.nom + std::strlen(c.nom));
        EXPECT_FALSE(EnregistreProfils(Chemin(c.nom), nom));
        EXPECT_EQ(fenetre_.journal, L"Error: unable to save the file " + nom + L" (" + c.raison + L")\n");
        struct stat etat;
        ASSERT_EQ(::stat(Chemin(c.nom).c_str(), &etat), 0);
        EXPECT_EQ(etat.st_mode & S_IFMT, c.type) << "left as it was";
    }
    ::close(prise);
    EXPECT_TRUE(std::filesystem::is_symlink(Chemin("lien-tube.qelmor")));
}

TEST_F(CiblesTest, UnLienEcritLeFichierQuIlNommeEtReste) {
    std::filesystem::create_directory(Chemin("vrai"));
    // A dangling link: the file it names is created, beside no other.
    std::filesystem::create_symlink("vrai/neuf.qelmor", Chemin("pendant.qelmor"));
    ASSERT_TRUE(EnregistreProfils(Chemin("pendant.qelmor"), L"pendant.qelmor"));
    EXPECT_TRUE(std::filesystem::is_symlink(Chemin("pendant.qelmor")));
    EXPECT_EQ(LitFichier(Chemin("vrai/neuf.qelmor")), Trois());

    // A link to a drive not mounted: nowhere to write, and the link stays.
    std::filesystem::create_symlink(Chemin("absent/profil.qelmor"), Chemin("ailleurs.qelmor"));
    fenetre_.journal.clear();
    EXPECT_FALSE(EnregistreProfils(Chemin("ailleurs.qelmor"), L"ailleurs.qelmor"));
    EXPECT_EQ(fenetre_.journal, L"Error: unable to save the file ailleurs.qelmor (missing folder)\n");
    EXPECT_TRUE(std::filesystem::is_symlink(Chemin("ailleurs.qelmor")));
    EXPECT_FALSE(std::filesystem::exists(Chemin("absent")));
    EXPECT_TRUE(NomLibre(Chemin("rien.qelmor")));
    EXPECT_FALSE(NomLibre(Chemin("ailleurs.qelmor"))) << "a dangling link is something";
}

TEST_F(CiblesTest, ChargerRefuseLesPeripheriquesEtLesFichiersTropGros) {
    // Checked from the size alone: the sparse file is never read.
    const std::string gros = Chemin("gros.qelmor");
    EcritOctets(gros, Octets());
    ASSERT_EQ(::truncate(gros.c_str(), LimiteProfils + 140), 0);
    int lectures = 0;
    AppelsFichiers().lit = [&](int fd, void* t, size_t n) {
        ++lectures;
        return ::read(fd, t, n);
    };
    const struct {
        std::string chemin;
        const wchar_t* ligne;
    } cas[] = {
        {gros, L"Error: unable to open the file x (file too large (more than a million players))\n"},
        {"/dev/zero", L"Error: unable to open the file x (not a regular file)\n"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.chemin);
        fenetre_.journal.clear();
        EXPECT_FALSE(ChargeProfils(c.chemin, L"x"));
        EXPECT_EQ(fenetre_.journal, c.ligne);
        EXPECT_EQ(OctetsDeLaListe(), liste_);
    }
    EXPECT_EQ(lectures, 0);
}

TEST_F(CiblesTest, UnPipeSeLitJusquASaFin) {
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    const Octets contenu = Enregistrement(L"Machine1") + Enregistrement(L"Zoé", 5, 3) + Enregistrement(L"Bob");
    // The writer hands the records over in odd pieces, with pauses.
    std::thread ecrivain([&] {
        for (size_t debut = 0; debut < contenu.size(); debut += 97) {
            const size_t n = std::min<size_t>(97, contenu.size() - debut);
            EXPECT_EQ(::write(tube[1], contenu.data() + debut, n), static_cast<ssize_t>(n));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ::close(tube[1]);
    });
    // The window's way first: a pipe is refused at once, before any wait.
    TEchecProfils refus;
    EXPECT_FALSE(ChargeProfils("/dev/fd/" + std::to_string(tube[0]), L"tube", &refus));
    EXPECT_EQ(refus.cause, TEchecProfils::PasUnFichier);
    fenetre_.journal.clear();
    const bool ok = ChargeProfils("/dev/fd/" + std::to_string(tube[0]), L"tube", nullptr, TSourceProfils::AussiTube);
    ecrivain.join();
    ::close(tube[0]);
    ASSERT_TRUE(ok) << std::string(fenetre_.journal.begin(), fenetre_.journal.end());
    EXPECT_EQ(NomsDeLaListe(), (std::vector<std::wstring>{L"Machine1", L"Zoé", L"Bob"}));
    EXPECT_EQ(Joueur2().luiMeme.personnalite.nbGagnees, 3);
}

TEST_F(CiblesTest, LesProvisoiresAbandonnesPartentAuProchainEnregistrement) {
    const auto ecrit = [&](const std::string& nom, bool vieux) {
        EcritOctets(Chemin(nom), Octets(10, 1));
        if (!vieux) return;
        const timespec temps[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, Chemin(nom).c_str(), temps, 0), 0);
    };
    ecrit(".club.qelmor.quelmor-Ab12Cd", true);   // left by a crash: goes
    ecrit(".autre.qelmor.quelmor-XyZ789", true);  // another save's, as surely ours: goes too
    ecrit(".club.qelmor.quelmor-k9Lm0P", false);  // just made: may be a save starting
    ecrit(".club.qelmor.quelmor-EnCour", true);   // held by a save at work
    // The player's own files stay, whatever their suffix: backups, copies,
    // other profiles' copies, and names close to ours but not of its form.
    for (const char* nom : {"club.qelmor.bak", "default.qelmor.backup", "me.qelmor.old001", "autre.qelmor.XyZ789",
                            "club.qelmor.Ab12Cd", "notes.txt.Ab12Cd", ".club.qelmor.quelmor-Ab12", "club.quelmor-Ab12Cd",
                            ".quelmor-Ab12Cd", ".club.qelmor.quelmor-Ab1_Cd"})
        ecrit(nom, true);
    const int tenu = ::open(Chemin(".club.qelmor.quelmor-EnCour").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(tenu, LOCK_EX), 0);

    ASSERT_TRUE(EnregistreProfils(Chemin("club.qelmor"), L"club.qelmor"));
    ::close(tenu);
    EXPECT_EQ(Noms(), (std::vector<std::string>{".club.qelmor.quelmor-Ab12", ".club.qelmor.quelmor-Ab1_Cd",
                                                ".club.qelmor.quelmor-EnCour", ".club.qelmor.quelmor-k9Lm0P",
                                                ".quelmor-Ab12Cd", "autre.qelmor.XyZ789", "club.qelmor",
                                                "club.qelmor.Ab12Cd", "club.qelmor.bak", "club.quelmor-Ab12Cd",
                                                "default.qelmor.backup", "me.qelmor.old001", "notes.txt.Ab12Cd"}));
}

TEST_F(CiblesTest, UnNomDeDeuxCentCinquanteCinqOctetsSEnregistreSurPlace) {
    // The longest names a folder takes, in one-byte and two-byte letters:
    // their temporary name is shortened, never longer than the system allows.
    std::string accents = "xx";
    for (int i = 0; i < 126; ++i) accents += "\xc3\xa9";  // 254 bytes: the cut falls inside a letter
    for (const std::string& nom : {std::string(249, 'a'), std::string(255, 'p'), accents}) {
        SCOPED_TRACE(nom.size());
        ASSERT_LE(nom.size(), 255u);
        const std::string chemin = Chemin(nom);
        EcritOctets(chemin, Enregistrement(L"Machine1"));
        const std::string modele = ModeleProvisoire(chemin);
        const std::string base = modele.substr(modele.rfind('/') + 1);
        EXPECT_LE(base.size(), 255u);
        EXPECT_TRUE(NomDeProvisoire(base));
        // Cut between letters: as many first halves of "é" as second ones.
        EXPECT_EQ(std::count(base.begin(), base.end(), '\xc3'), std::count(base.begin(), base.end(), '\xa9'));
        fenetre_.journal.clear();
        EXPECT_TRUE(EnregistreProfils(chemin, L"long")) << std::string(fenetre_.journal.begin(), fenetre_.journal.end());
        EXPECT_EQ(LitFichier(chemin), Trois());
        EXPECT_EQ(Noms(), std::vector<std::string>{nom}) << "no temporary left";
        std::filesystem::remove(chemin);
    }
}

TEST_F(CiblesTest, UnSignalPendantLEnregistrementEnleveLeProvisoire) {
    const std::string chemin = Chemin("club.qelmor");
    const Octets ancien = Enregistrement(L"Machine1", 40, 12, 3.0f) + Enregistrement(L"Ancien", 7, 1);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        EcritOctets(chemin, ancien);
        // A child of its own, to be ended by the signal half-way through
        // its writes, with the actions a fresh program has.
        const pid_t enfant = ::fork();
        ASSERT_NE(enfant, -1);
        if (enfant == 0) {
            for (int s : {SIGINT, SIGTERM, SIGHUP}) std::signal(s, SIG_DFL);
            TListePersonnalites& liste = TListePersonnalites::Instance();
            for (int i = 0; i < 5000; ++i) liste.Ajoute(TPersonnalite(L"J" + std::to_wstring(i)));
            const TAppelsFichiers systeme = AppelsSysteme();
            AppelsFichiers().ecrit = [&, n = 0](int fd, const void* o, size_t t) mutable {
                if (++n == 3) ::raise(signal);
                return systeme.ecrit(fd, o, t);
            };
            EnregistreProfils(chemin, L"club.qelmor");
            ::_exit(0);
        }
        int etat = 0;
        ASSERT_EQ(::waitpid(enfant, &etat, 0), enfant);
        ASSERT_TRUE(WIFSIGNALED(etat)) << "the signal still ends the program";
        EXPECT_EQ(WTERMSIG(etat), signal);
        EXPECT_EQ(LitFichier(chemin), ancien);
        EXPECT_EQ(Noms(), std::vector<std::string>{"club.qelmor"}) << "no temporary file left";
    }
}

TEST_F(CiblesTest, UnProgrammeQuiPrendLesSignauxLesGarde) {
    // The match runner's way: its own action notes the stop, the save ends.
    static volatile sig_atomic_t recu = 0;
    struct sigaction action {}, ancienne {};
    action.sa_handler = [](int s) { recu = s; };
    ASSERT_EQ(::sigaction(SIGTERM, &action, &ancienne), 0);
    AppelsFichiers().ecrit = [n = 0](int fd, const void* o, size_t t) mutable {
        if (++n == 1) ::raise(SIGTERM);
        return ::write(fd, o, t);
    };
    const bool ok = EnregistreProfils(Chemin("club.qelmor"), L"club.qelmor");
    ::sigaction(SIGTERM, &ancienne, nullptr);
    EXPECT_TRUE(ok);
    EXPECT_EQ(recu, SIGTERM);
    EXPECT_EQ(LitFichier(Chemin("club.qelmor")), Trois());
    EXPECT_EQ(Noms(), std::vector<std::string>{"club.qelmor"});
}

}  // namespace essais_profils_cibles
