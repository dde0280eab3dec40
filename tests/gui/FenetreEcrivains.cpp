// One writer per profile, and learning never lost between programs: another
// window (the real program, killed with -9) or the match runner beside this
// window, a file another program wrote since it was read, a signal while the
// end box of a game is open, a recovery postponed, hostile recovery files.
// Every file is compared byte for byte.
#include <wx/msgdlg.h>

#include <X11/Xlib.h>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/FinDeSession.h"
#include "app/MainFrame.h"
#include "app/Recuperation.h"
#include "app/Repertoires.h"
#include "commands/Identifiants.h"
#include "game/ChoixRegles.h"
#include "game/EtatPartie.h"
#include "game/PersonnalitesEnJeu.h"
#include "personalities/FichierProfils.h"
#include "personalities/JournalRecuperation.h"
#include "personalities/RecuperationFenetre.h"
#include "personalities/VerrouProfils.h"
#include "tests/core/ProfilsOutils.h"
#include "tests/gui/Environnement.h"

namespace essais_fenetre_ecrivains {

// Gives the list now in memory in the byte form of a profile file, so a test can compare memory
// with disk by plain equality.
Octets ListeEnOctets() { return OctetsDe(TListePersonnalites::Instance().Entrees()); }

// Whether a window of that title is on the display (another program's box).
bool TitreAffiche(const std::string& titre) {
    // Opens a connection of its own to the display. With no display the answer is simply false,
    // which a polling caller takes as "not yet" until its delay runs out.
    Display* d = XOpenDisplay(nullptr);
    if (!d) return false;
    bool trouve = false;
    // Walks the window tree depth first from the root. It is a std::function because the lambda
    // has to call itself, and once the title is found the loops stop descending.
    std::function<void(Window)> parcours = [&](Window w) {
        char* nom = nullptr;
        if (XFetchName(d, w, &nom) && nom) {
            trouve = trouve || titre == nom;
            XFree(nom);
        }
        // `enfants` starts null and is tested before XFree, since a window without children yields
        // no array to free.
        Window racine, parent, *enfants = nullptr;
        unsigned n = 0;
        if (XQueryTree(d, w, &racine, &parent, &enfants, &n)) {
            for (unsigned i = 0; i < n && !trouve; ++i) parcours(enfants[i]);
            if (enfants) XFree(enfants);
        }
    };
    parcours(DefaultRootWindow(d));
    XCloseDisplay(d);
    return trouve;
}

// A program of the game run beside the tests, on their display and data folder.
class TProgramme {
public:
    // `options[0]` is the path of the program, as execv takes it from argv[0]. The strings are
    // held by value so that the char pointers put in argv stay valid up to the exec.
    explicit TProgramme(std::vector<std::string> options) {
        pid_ = ::fork();
        // Only input and output go to /dev/null; error messages still reach the test's own output.
        // A failed exec leaves through _exit(127), so the child runs none of the parent's exit
        // handlers, and Fin() then reports 127.
        if (pid_ == 0) {
            const int nul = ::open("/dev/null", O_RDWR);
            ::dup2(nul, 0);
            ::dup2(nul, 1);
            std::vector<char*> argv;
            for (std::string& o : options) argv.push_back(&o[0]);
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
    }
    // Kills and reaps the program unless Fin() already did, so a failed ASSERT that leaves the
    // test early leaves no process behind. After Fin() has reaped it the pid may belong to another
    // process, hence the test of `fini_`.
    ~TProgramme() {
        if (pid_ > 0 && !fini_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    // Only sends the signal and returns at once; Fin() has to follow to know that the process is
    // gone.
    void Tue() { ::kill(pid_, SIGKILL); }
    // The exit code (128 + signal), within a bound: a program that hangs fails.
    int Fin(int delaiMs = 60000) {
        int etat = 0;
        // Polls without blocking: waitpid returns 0 while the program runs and its pid once it has
        // ended. On a timeout Fin() gives -1 and leaves `fini_` false, so the destructor still
        // does the killing.
        const bool fini = AttendsQue([&] { return ::waitpid(pid_, &etat, WNOHANG) == pid_; }, delaiMs);
        if (!fini) return -1;
        fini_ = true;
        // A program ended by SIGKILL (9) gives 128 + 9 = 137, while one that exits with 2 gives 2.
        return WIFEXITED(etat) ? WEXITSTATUS(etat) : 128 + WTERMSIG(etat);
    }

private:
    pid_t pid_ = -1;
    bool fini_ = false;
};

// Starts each test with a window freshly opened on a default profile holding Club, every box
// answered by the test and the end-of-session hook replaced. TearDown puts the hook, the answers,
// the file and the rules back.
class EcrivainsTest : public FenetreTest {
protected:
    void SetUp() override {
        FenetreTest::SetUp();
        sortie_ = SortieDeSession();
        // The hook only records the signal number, so the test process goes on after a signal and
        // can check which one arrived.
        SortieDeSession() = [this](int signal) { fins_.push_back(signal); };
        dossier_ = DossierDonnees().ToStdString() + "/quelmor";
        defaut_ = dossier_ + "/default.qelmor";
        // Read before Club overwrites it, as TearDown writes these very bytes back. Club must be
        // on disk, and the answers installed, before the new window starts and reads the profile.
        depart_ = LitFichier(defaut_);
        EcritOctets(defaut_, Club);
        Repond({});
        NouvellePrincipale("fr_FR.UTF-8");
        ASSERT_EQ(ListeEnOctets(), Club);
    }
    // The hook and the box answers capture this fixture, so both are replaced before it goes away.
    // The default profile is restored before the new window reads it.
    void TearDown() override {
        SortieDeSession() = sortie_;
        FixeReponseDialogues({});
        EcritOctets(defaut_, depart_);
        std::filesystem::remove(dossier_ + "/autre.qelmor");
        std::filesystem::remove(dossier_ + "/copie.qelmor");
        NouvellePrincipale("fr_FR.UTF-8");
        ChoisitRegles(10, TForme::Droite);
        MessagesVus();
    }

    // Boxes answered in turn from `reponses` (then OK, questions No), their texts kept.
    void Repond(std::vector<int> reponses) {
        // Each call also forgets the texts seen so far, so `vues_` holds just the boxes shown
        // since the last Repond().
        reponses_ = std::move(reponses);
        vues_.clear();
        // A dialog that is not a message box is cancelled and leaves no trace in `vues_`.
        FixeReponseDialogues([this](wxDialog* d) -> int {
            auto* boite = dynamic_cast<wxMessageDialogBase*>(d);
            if (!boite) return wxID_CANCEL;
            vues_.push_back(boite->GetMessage());
            // Answers are used up in order. After Repond({wxID_CANCEL}), the first box gets
            // Cancel, a later Yes/No question gets No and a plain box gets OK.
            if (!reponses_.empty()) {
                const int r = reponses_.front();
                reponses_.erase(reponses_.begin());
                return r;
            }
            return (boite->GetMessageDialogStyle() & wxYES_NO) ? wxID_NO : wxID_OK;
        });
    }

    // Plays one machine game under small rules. The launch command returns once the game is over,
    // so callers read what was learned right after it. The rules stay changed until TearDown.
    static void UnePartie() {
        ChoisitRegles(5, TForme::Droite);
        Commande(ID_MODE_MACHINE);
        Commande(ID_LANCE);
    }

    static const Octets Club;
    std::function<void(int)> sortie_;
    std::vector<int> fins_;
    std::string dossier_, defaut_;
    Octets depart_;
    std::vector<int> reponses_;
    std::vector<wxString> vues_;
};

// A profile file is its records laid end to end, so appending one more record to Club makes
// another valid file.
const Octets EcrivainsTest::Club = Enregistrement(L"Machine1", 900, 400, 7.0f) + Enregistrement(L"Zoé", 80, 30) +
                                   Enregistrement(L"Bob", 12, 2);

// The steps build on one another: the other program takes the default profile, this window opens
// it read-only and learns from a game, its save is refused, and after the kill the same save goes
// through with that learning.
TEST_F(EcrivainsTest, UneAutreFenetreTientLeProfilIciLuSansJamaisEcritJusquASaMort) {
    MainFrame& f = Principale();
    // This window on another profile, the program itself on the default one.
    const Octets autre = Enregistrement(L"Machine1") + Enregistrement(L"Eve");
    // This window has to leave the default profile first; while it holds it, the program started
    // next could not take it.
    EcritOctets(dossier_ + "/autre.qelmor", autre);
    ASSERT_TRUE(f.OuvreProfils(wxString(dossier_), "autre.qelmor"));
    TProgramme jeu({QUELMOR_JEU});
    ASSERT_TRUE(AttendsQue([&] { return ProfilTenuAilleurs(defaut_, &f.Verrou()); }, 30000))
        << "the other window never took its profile";

    // Open asks: Cancel leaves everything, Read-only reads it.
    Repond({wxID_CANCEL});
    EXPECT_FALSE(f.OuvreProfils(wxString(dossier_), "default.qelmor"));
    EXPECT_EQ(vues_, std::vector<wxString>{wxString::FromUTF8("default.qelmor est ouvert dans une autre fenêtre.")});
    EXPECT_EQ(ListeEnOctets(), autre);
    Repond({wxID_OK});
    // Opening succeeds even in read-only mode, so the return value does not tell the two apart;
    // LectureSeule() does.
    ASSERT_TRUE(f.OuvreProfils(wxString(dossier_), "default.qelmor"));
    EXPECT_TRUE(f.LectureSeule());
    EXPECT_EQ(ListeEnOctets(), Club);
    EXPECT_TRUE(Journal().Contains(wxString::FromUTF8(
        "default.qelmor est ouvert dans une autre fenêtre : il est ouvert ici en lecture seule (Enregistrer sous seulement).")))
        << Journal();
    EXPECT_TRUE(f.GetTitle().Contains("(lecture seule)")) << f.GetTitle();

    // What a game taught is not written over the other window's file.
    UnePartie();
    ASSERT_TRUE(PersonnalitesModifiees());
    // No prepared answer is needed for the refusal, but the call empties `vues_`, so that the
    // single box counted below is the one from Save.
    Repond({});
    Commande(ID_ENREGISTRER);
    ASSERT_EQ(vues_.size(), 1u);
    EXPECT_TRUE(vues_[0].StartsWith(wxString::FromUTF8("default.qelmor est ouvert dans une autre fenêtre : seule celle-ci")))
        << vues_[0];
    EXPECT_EQ(LitFichier(defaut_), Club);
#ifdef QUELMOR_SIM
    // Nor by the runner, while the other window has it.
    TProgramme sim({QUELMOR_SIM, "--games", "1", "--seed", "1", "--save", defaut_});
    // Exit code 2 is the runner's refusal, told apart here from a finished run and from a timeout
    // (-1).
    EXPECT_EQ(sim.Fin(), 2);
    EXPECT_EQ(LitFichier(defaut_), Club);
#endif

    // Killed with -9: its lock goes with it, and this window's Save now writes.
    jeu.Tue();
    // Waiting for the end matters: the signal is asynchronous, and the lock is sure to be gone
    // only once the process has been reaped.
    EXPECT_EQ(jeu.Fin(), 128 + SIGKILL);
    EXPECT_FALSE(ProfilTenuAilleurs(defaut_, &f.Verrou()));
    EXPECT_EQ(LitFichier(defaut_), Club) << "a kill writes nothing";
    // The refused save dropped nothing, so the game's learning is still in memory. It is copied
    // before the second save to know exactly what the file must become.
    const Octets appris = ListeEnOctets();
    Commande(ID_ENREGISTRER);
    EXPECT_EQ(LitFichier(defaut_), appris);
    // A successful save also takes the profile over, which ends the read-only state and its mark
    // in the title.
    EXPECT_FALSE(f.LectureSeule());
    EXPECT_FALSE(f.GetTitle().Contains("(lecture seule)")) << f.GetTitle();
    EXPECT_EQ(LitFichier(dossier_ + "/autre.qelmor"), autre);
#ifdef QUELMOR_SIM
    // And this window holds it now: the runner is refused in its turn.
    TProgramme sim2({QUELMOR_SIM, "--games", "1", "--seed", "1", "--save", defaut_});
    EXPECT_EQ(sim2.Fin(), 2);
    EXPECT_EQ(LitFichier(defaut_), appris);
#endif
}

TEST_F(EcrivainsTest, UneFenetreTueePendantLOffreNeTouchePasALaRecuperation) {
    UnePartie();
    // The path is that of the current window's recovery, and the next window will have another, so
    // it is noted while this window exists.
    const std::string recuperation = CheminRecuperation();
    const Octets appris = ListeEnOctets();
    ASSERT_EQ(ListeRecuperee(recuperation), appris);
    const Octets fichier = LitFichier(recuperation);
    // This window gone unsaved, the program starts, takes the profile and
    // offers the recovery; it is killed with -9 while the box waits.
    Principale().Destroy();
    // Destroying a top-level window is deferred, and the default profile must be free before the
    // other program starts.
    ASSERT_TRUE(AttendsDestruction());
    {
        // The inner block ends the other program before this process opens a window on the same
        // profile again.
        TProgramme jeu({QUELMOR_JEU});
        ASSERT_TRUE(AttendsQue([&] { return ProfilTenuAilleurs(defaut_); }, 30000));
        ASSERT_TRUE(AttendsQue([&] { return TitreAffiche("Session interrompue"); }, 30000))
            << "the other program never offered it";
        jeu.Tue();
        EXPECT_EQ(jeu.Fin(), 128 + SIGKILL);
    }
    EXPECT_EQ(LitFichier(recuperation), fichier);
    EXPECT_EQ(LitFichier(defaut_), Club);
    // Offered again here, and restored whole.
    Repond({wxID_YES});
    NouvellePrincipale("fr_FR.UTF-8");
    // The offer comes some time after the window is made, so the restored list is waited for.
    // Restored learning counts as unsaved.
    ASSERT_TRUE(AttendsQue([&] { return PersonnalitesModifiees(); }));
    EXPECT_EQ(ListeEnOctets(), appris);
    // Accepting moves the learning: the old file goes, and the new window's recovery holds the
    // same list.
    EXPECT_FALSE(std::filesystem::exists(recuperation)) << "carried into this window's own";
    EXPECT_EQ(ListeRecuperee(CheminRecuperation()), appris);
}

TEST_F(EcrivainsTest, EnregistrerDemandeQuandUnAutreProgrammeAEcritLeFichier) {
    const Octets ailleurs = Club + Enregistrement(L"Ailleurs", 500, 250);
    struct Cas {
        const char* nom;
        bool ecrit;   // another program writes the file (else removes it)
        int reponse;  // to the question, when asked
        bool demande, remplace;
    };
    // The third case expects no question: with the file gone there is nothing to overwrite, and
    // Save just makes it again. Its Cancel would be used only if a box appeared, which the count
    // of boxes would reveal.
    for (const Cas& c : {Cas{"written, cancel", true, wxID_CANCEL, true, false},
                         Cas{"written, overwrite", true, wxID_OK, true, true},
                         Cas{"removed", false, wxID_CANCEL, false, true}}) {
        SCOPED_TRACE(c.nom);
        // Each round needs a window that has read Club; the end of the previous round put it back.
        // The outside change comes after this reading, and that is what Save must notice.
        NouvellePrincipale("fr_FR.UTF-8");
        UnePartie();
        const Octets appris = ListeEnOctets();
        if (c.ecrit) {
            EcritOctets(defaut_, ailleurs);
        } else {
            std::filesystem::remove(defaut_);
        }
        Repond({c.reponse});
        Commande(ID_ENREGISTRER);
        EXPECT_EQ(vues_.size(), c.demande ? 1u : 0u);
        if (c.demande && !vues_.empty()) {
            EXPECT_EQ(vues_[0], wxString::FromUTF8("default.qelmor a changé sur le disque depuis sa lecture."));
        }
        // Cancel leaves the four records of the other program. Overwriting writes this window's
        // three, so "Ailleurs" is gone: the files are not merged.
        EXPECT_EQ(LitFichier(defaut_), c.remplace ? appris : ailleurs);
        // The learning stays marked as unsaved unless the file was really written, so a cancelled
        // save can be tried again.
        EXPECT_EQ(PersonnalitesModifiees(), !c.remplace);
        EcritOctets(defaut_, Club);
    }
}

TEST_F(EcrivainsTest, UnSignalPendantLaBoiteDeFinGardeLApprentissageDeLaPartie) {
    for (int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        fins_.clear();
        NouvellePrincipale("fr_FR.UTF-8");
        ChoisitRegles(5, TForme::Droite);
        Commande(ID_MODE_MACHINE);
        // A single machine game: its end box is open when the session ends.
        Octets garde;
        bool boite = false;
        FixeReponseDialogues([&](wxDialog* d) -> int {
            auto* m = dynamic_cast<wxMessageDialogBase*>(d);
            // Other boxes get a plain OK. `boite` keeps the signal to one sending and later proves
            // that the end box was reached.
            if (!m || m->GetTitle() != "Fin de partie" || boite) return wxID_OK;
            boite = true;
            ::kill(::getpid(), signal);
            // Waits inside the answer, with the end box still open, until the hook has seen the
            // signal. The recovery is then read before the box returns.
            AttendsQue([&] { return !fins_.empty(); });
            garde = ListeRecuperee(CheminRecuperation());
            return wxID_OK;
        });
        Commande(ID_LANCE);
        ASSERT_TRUE(boite);
        EXPECT_EQ(fins_, std::vector<int>{signal});
        ASSERT_TRUE(PersonnalitesModifiees());
        EXPECT_EQ(garde, ListeEnOctets()) << "the game's learning was kept before its box";
        EXPECT_EQ(LitFichier(defaut_), Club);
    }
}

TEST_F(EcrivainsTest, UneOffreRemiseResteJusquAuChoixDuJoueurOuUnEnregistrementDeCeProfil) {
    UnePartie();
    const std::string remise = CheminRecuperation();
    const Octets appris = ListeRecuperee(remise);
    ASSERT_FALSE(appris.empty());
    // Counts the recovery offers among the texts seen, each match adding 1. Other boxes do not
    // disturb the count, and Repond() starts it again from zero.
    const auto offres = [this] {
        int n = 0;
        for (const wxString& v : vues_) n += v.StartsWith("Restaurer l'apprentissage");
        return n;
    };
    // Postponed (Esc): then a game, Open of another profile, a save there,
    // and Quit without saving: none of them touches it.
    Repond({wxID_CANCEL});
    // A pointer, because the window is replaced during the test and the later steps must act on
    // the current one.
    MainFrame* f = &NouvellePrincipale("fr_FR.UTF-8");
    ASSERT_TRUE(AttendsQue([&] { return offres() == 1; }));
    const Octets fichier = LitFichier(remise);
    // This game's learning goes to the new window's own recovery, so the postponed file must keep
    // its bytes.
    UnePartie();
    EXPECT_EQ(LitFichier(remise), fichier);
    EcritOctets(dossier_ + "/autre.qelmor", Enregistrement(L"Machine1") + Enregistrement(L"Eve"));
    Repond({wxID_NO});  // the learning of this window given up
    ASSERT_TRUE(f->OuvreProfils(wxString(dossier_), "autre.qelmor"));
    // Saving another profile must not count as settling the postponed offer, which belongs to the
    // default one.
    UnePartie();
    Commande(ID_ENREGISTRER);
    EXPECT_EQ(LitFichier(remise), fichier);
    UnePartie();
    Repond({wxID_NO});
    Commande(ID_QUITTER);
    ASSERT_TRUE(AttendsDestruction());
    EXPECT_EQ(LitFichier(remise), fichier);

    // Offered again at the next start; a save of its very profile ends it.
    Repond({wxID_CANCEL});
    f = &NouvellePrincipale("fr_FR.UTF-8");
    ASSERT_TRUE(AttendsQue([&] { return offres() == 1; }));
    EXPECT_EQ(LitFichier(remise), fichier);
    EXPECT_EQ(ListeEnOctets(), Club);
    // Another window of that profile, alive, keeps its own whatever this one does.
    TJournalRecuperation vivante;
    TEchecProfils echec;
    const std::string autreFenetre = dossier_ + "/" + NomRecuperation(defaut_, "vivante");
    ASSERT_TRUE(vivante.Cree(autreFenetre, defaut_, EmpreinteFichier(defaut_), 3, {}, echec));
    const Octets sienne = LitFichier(autreFenetre);
    // Nothing was learned since the start, so the file stays equal to Club. The save still removes
    // the postponed recovery of this profile, and leaves the one of the live journal.
    Commande(ID_ENREGISTRER);
    EXPECT_FALSE(std::filesystem::exists(remise));
    EXPECT_EQ(LitFichier(defaut_), Club);
    EXPECT_EQ(LitFichier(autreFenetre), sienne);
    UnePartie();
    Repond({wxID_NO});
    Commande(ID_QUITTER);
    ASSERT_TRUE(AttendsDestruction());
    EXPECT_EQ(LitFichier(autreFenetre), sienne);
    // Removes the file so that no later start finds a recovery to offer.
    vivante.Supprime();
}

// The recovery left behind belongs to autre.qelmor. Making a missing default profile writes a file
// too, but must not count as a save that ends that recovery.
TEST_F(EcrivainsTest, LeProfilCreeAuPremierDemarrageLaisseLaRecuperationDUnAutre) {
    const Octets autre = Enregistrement(L"Machine1") + Enregistrement(L"Eve");
    EcritOctets(dossier_ + "/autre.qelmor", autre);
    ASSERT_TRUE(Principale().OuvreProfils(wxString(dossier_), "autre.qelmor"));
    UnePartie();
    const std::string recuperation = CheminRecuperation();
    const Octets fichier = LitFichier(recuperation);
    // Guards the comparison at the end, which would prove little if there were no bytes to
    // preserve.
    ASSERT_FALSE(fichier.empty());
    Principale().Destroy();
    ASSERT_TRUE(AttendsDestruction());
    // No default profile: the start makes one, and only that.
    std::filesystem::remove(defaut_);
    Repond({wxID_CANCEL});
    NouvellePrincipale("fr_FR.UTF-8");
    ASSERT_TRUE(AttendsQue([&] { return !vues_.empty(); }));
    EXPECT_TRUE(vues_[0].StartsWith("Restaurer l'apprentissage")) << vues_[0];
    EXPECT_TRUE(std::filesystem::is_regular_file(defaut_));
    EXPECT_EQ(LitFichier(recuperation), fichier);
    EXPECT_EQ(LitFichier(dossier_ + "/autre.qelmor"), autre);
}

TEST_F(EcrivainsTest, LesRecuperationsHostilesSontDitesEtLaisseesTellesQuelles) {
    struct Cas {
        const char* nom;
        Octets octets;
        const char* raison;
    };
    Octets hasard(7000);
    // Fills the buffer with the same scattered bytes on every run. For i = 1, 7919 >> 3 is 989,
    // whose low byte is 221; for i = 2 it is 1979, giving 187.
    for (std::size_t i = 0; i < hasard.size(); ++i) hasard[i] = static_cast<unsigned char>((i * 7919u) >> 3);
    // An empty file is called truncated, while wrong content is refused as not being a recovery.
    // Even well-formed profile records are refused.
    const Cas cas[] = {
        {"empty", Octets(), "récupération tronquée"},
        {"70 bytes", Octets(70, 'Q'), "ce n'est pas une récupération du jeu"},
        {"random", hasard, "ce n'est pas une récupération du jeu"},
        {"records", Club, "ce n'est pas une récupération du jeu"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string chemin = dossier_ + "/" + NomRecuperation(defaut_, "hostile");
        EcritOctets(chemin, c.octets);
        // Yes is ready on purpose: an offer made by mistake would be accepted, and would show both
        // in `vues_` and in the list.
        Repond({wxID_YES});
        NouvellePrincipale("fr_FR.UTF-8");
        const wxString ligne = wxString::FromUTF8("Erreur: impossible de lire la récupération ") +
                               NomRecuperation(defaut_, "hostile") + " (" + wxString::FromUTF8(c.raison) + ")";
        // Waiting for the log line first shows that the file was examined; checked earlier, the
        // absence of an offer would mean nothing.
        EXPECT_TRUE(AttendsQue([&] { return Journal().Contains(ligne); })) << Journal();
        EXPECT_TRUE(vues_.empty()) << "no offer";
        EXPECT_EQ(LitFichier(chemin), c.octets);
        EXPECT_EQ(ListeEnOctets(), Club);
        // Removed so that the next round meets only its own file.
        std::filesystem::remove(chemin);
    }
}

}  // namespace essais_fenetre_ecrivains

namespace essais_fenetre_ecrivains {

TEST(CheminsOctets, UnDossierDeDonneesQuiNEstPasEnUtf8EstPrisTelQuel) {
    // The e is written \x65 because it is a hexadecimal digit: "\xe9es" would be read as one
    // longer escape. Byte 0xE9 followed by a plain letter, like 0xFF anywhere, is not valid UTF-8.
    const std::string dossier = DossierDonnees().ToStdString() + "/donn\xe9\x65s-\xff";
    const char* avant = std::getenv("XDG_DATA_HOME");
    // Copied into a string, since the pointer from getenv may no longer hold after setenv.
    const std::string ancien = avant ? avant : "";
    ASSERT_EQ(::mkdir(dossier.c_str(), 0700), 0);
    ::setenv("XDG_DATA_HOME", dossier.c_str(), 1);
    // The only call made under the changed variable. The old value is put back before the next
    // assertion, so a failure cannot leave later tests in this folder.
    const wxString profils = RepertoireProfils();
    ::setenv("XDG_DATA_HOME", ancien.c_str(), 1);
    // The converted buffer is kept in a variable, as its data() pointer lasts only as long as it
    // does.
    const auto octets = profils.fn_str();
    ASSERT_TRUE(octets.data());
    EXPECT_EQ(std::string(octets.data()), dossier + "/quelmor");
    struct stat etat;
    // The test made only the parent folder, so finding this one shows that RepertoireProfils()
    // created it, under the exact bytes of the name.
    EXPECT_EQ(::stat((dossier + "/quelmor").c_str(), &etat), 0) << "made where it was named";
    EXPECT_TRUE(S_ISDIR(etat.st_mode));
    ::rmdir((dossier + "/quelmor").c_str());
    ::rmdir(dossier.c_str());
}

}  // namespace essais_fenetre_ecrivains
