// Hostile targets for loading and saving a profile: backups and copies
// beside it, pipes with and without a writer, a socket, a device, link
// loops, the longest names, files beyond the bound. Each is refused at once
// with its reason, or handled, and every file on disk stays as it was.
#include "tests/core/ProfilsOutils.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <functional>

#include "ai/Expert.h"
#include "game/PersonnalitesEnJeu.h"
#include "personalities/FichierOrdinaire.h"
#include "personalities/FichierProfils.h"

namespace essais_profils_hostiles {

// Puts awkward targets in the test folder, then loads from them and saves to them, comparing the
// outcome, the message and a snapshot of the folder with what was there before. The fixture's
// helpers build the targets and keep their descriptors open until TearDown, so a pipe's silent
// writer is still there when the code under test meets it. SetUp fixes the language, since
// messages are compared word for word, and a list of three players, which Trois gives as bytes.
// Tests that change the list or the expert flag must set them again before the next check that
// relies on them.
class HostilesTest : public ProfilsTest {
protected:
    void SetUp() override {
        ProfilsTest::SetUp();
        TDictionnaire::LangueCourante() = TLangue::Anglais;
        TListePersonnalites::Instance().Reinitialise();
        TListePersonnalites::Instance().Ajoute(TPersonnalite(L"Léa"));
    }
    void TearDown() override {
        for (int fd : descripteurs_) ::close(fd);
        ProfilsTest::TearDown();
    }

public:  // for the table's preparations
    using ProfilsTest::Chemin;
    void Vieux(const std::string& nom, const Octets& contenu) {
        EcritOctets(Chemin(nom), contenu);
        // Access and modification times both go back an hour. A save clears away old temporaries
        // but leaves recent ones, so only aged files show that names outside the temporary form
        // are spared whatever their age.
        const timespec temps[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, Chemin(nom).c_str(), temps, 0), 0);
    }
    std::string Tube(const std::string& nom) {
        EXPECT_EQ(::mkfifo(Chemin(nom).c_str(), 0644), 0);
        return Chemin(nom);
    }
    std::string Prise(const std::string& nom) {
        // Binding the socket to a path is what creates its entry in the folder. The descriptor is
        // recorded at once, so TearDown closes it even if a later check fails.
        const int prise = ::socket(AF_UNIX, SOCK_STREAM, 0);
        descripteurs_.push_back(prise);
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        // The copy stops one byte short of the field, and the structure starts zeroed, so the path
        // keeps its final zero.
        std::strncpy(adresse.sun_path, Chemin(nom).c_str(), sizeof adresse.sun_path - 1);
        EXPECT_EQ(::bind(prise, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
        return Chemin(nom);
    }
    // A writer that has the pipe open and never writes.
    void EcrivainMuet(const std::string& tube) {
        // Opening a pipe for writing alone, without blocking, fails while it has no reader.
        // Opening it for both directions succeeds on Linux, and a reader then finds neither data
        // nor an end of file.
        descripteurs_.push_back(::open(tube.c_str(), O_RDWR | O_NONBLOCK));
        EXPECT_GE(descripteurs_.back(), 0);
    }

    std::vector<int> descripteurs_;
};

// The bytes a save must produce from the list that SetUp, and each pass of the table, prepares:
// the two base records, then the added player.
Octets Trois() { return Enregistrement(L"Machine1") + Enregistrement(L"Machine2") + Enregistrement(L"Léa"); }

// Each row is loaded first and then, unless it opts out, saved to. A null reason means success is
// expected; otherwise the text must appear in the message exactly. Adding a row needs only a
// preparation that returns the path and the two reasons.
TEST_F(HostilesTest, ChaqueCibleEstRefuseeAussitotOuTraiteeSansToucherAuxAutresFichiers) {
    const struct {
        const char* cas;
        std::function<std::string(HostilesTest&)> prepare;  // the target's path
        const wchar_t* raisonLecture;                        // nullptr: it loads
        const wchar_t* raisonEnregistrement;                 // nullptr: it saves
        bool enregistre = true;                              // false: not tried
    } cas[] = {
        {"backups and copies beside the profile",
         [](HostilesTest& t) {
             t.Vieux("me.qelmor", Enregistrement(L"Machine1", 3) + Enregistrement(L"Moi", 2));
             // These neighbours resemble the profile's name or end in six characters as
             // temporaries do, and hold valid records or plain bytes. None may be removed by the
             // save to me.qelmor.
             t.Vieux("me.qelmor.backup", Enregistrement(L"Sauve", 1));
             t.Vieux("me.qelmor.old001", Enregistrement(L"Vieux", 1));
             t.Vieux("default.qelmor.backup", Enregistrement(L"Defaut", 1));
             t.Vieux("autre.qelmor.XyZ789", Enregistrement(L"Autre", 1));
             t.Vieux("me.qelmor.XXXXXX", Octets(3, 7));
             return t.Chemin("me.qelmor");
         },
         nullptr, nullptr},
        {"pipe with no writer", [](HostilesTest& t) { return t.Tube("tube.qelmor"); }, L"not a regular file",
         L"not a regular file"},
        {"pipe with a writer that never writes",
         [](HostilesTest& t) {
             const std::string tube = t.Tube("muet.qelmor");
             t.EcrivainMuet(tube);
             return tube;
         },
         L"not a regular file", L"not a regular file"},
        {"link to a pipe",
         [](HostilesTest& t) {
             t.Tube("tube.qelmor");
             // The link's text is relative, so it is resolved from the folder that holds the link,
             // not from the working directory.
             std::filesystem::create_symlink("tube.qelmor", t.Chemin("lien.qelmor"));
             return t.Chemin("lien.qelmor");
         },
         L"not a regular file", L"not a regular file"},
        {"socket", [](HostilesTest& t) { return t.Prise("prise.qelmor"); }, L"not a regular file",
         L"not a regular file"},
        {"device", [](HostilesTest&) { return std::string("/dev/zero"); }, L"not a regular file",
         L"not a regular file"},
        {"folder",
         [](HostilesTest& t) {
             std::filesystem::create_directory(t.Chemin("dossier.qelmor"));
             return t.Chemin("dossier.qelmor");
         },
         L"it is a folder", L"it is a folder"},
        {"link loop",
         [](HostilesTest& t) {
             // Each link names the other, so following a.qelmor leads to b.qelmor and back without
             // reaching a file.
             std::filesystem::create_symlink("b.qelmor", t.Chemin("a.qelmor"));
             std::filesystem::create_symlink("a.qelmor", t.Chemin("b.qelmor"));
             return t.Chemin("a.qelmor");
         },
         L"symbolic link loop", L"symbolic link loop"},
        {"a name of 255 bytes",
         [](HostilesTest& t) {
             // The name already fills the 255 bytes a folder entry allows, so a temporary made by
             // adding a suffix to it could not be created; the save has to shorten it.
             t.Vieux(std::string(255, 'n'), Enregistrement(L"Machine1", 4) + Enregistrement(L"Long", 1));
             return t.Chemin(std::string(255, 'n'));
         },
         nullptr, nullptr},
        {"a name of 256 bytes", [](HostilesTest& t) { return t.Chemin(std::string(256, 'n')); }, L"name too long",
         L"name too long"},
        {"a million players and one",
         [](HostilesTest& t) {
             EcritOctets(t.Chemin("gros.qelmor"), Octets());
             // One record past the limit is enough to be refused. Extending the file this way
             // leaves a hole, so it takes almost no disk space.
             EXPECT_EQ(::truncate(t.Chemin("gros.qelmor").c_str(), LimiteProfils + 140), 0);
             return t.Chemin("gros.qelmor");
         },
         L"file too large (more than a million players)", nullptr, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        // The folder is rebuilt for each row, so the snapshots hold only what that row's
        // preparation made.
        std::filesystem::remove_all(dossier_);
        std::filesystem::create_directory(dossier_);
        TListePersonnalites::Instance().Reinitialise();
        TListePersonnalites::Instance().Ajoute(TPersonnalite(L"Léa"));
        const std::string chemin = c.prepare(*this);
        const std::string nom = chemin.substr(chemin.rfind('/') + 1);
        // Widening byte by byte is right only for ASCII, which covers the names in this table.
        const std::wstring nomLarge(nom.begin(), nom.end());
        const auto avant = EtatDossier(dossier_);
        const std::vector<Octets> liste = OctetsDeLaListe();
        {
            // Opening a pipe without a writer, or reading one whose writer is silent, can wait for
            // ever. The block ends the guard's life with the load, and the save gets one of its
            // own.
            TChienDeGarde chien(c.cas, 20);
            fenetre_.journal.clear();
            TEchecProfils echec;
            const bool lu = ChargeProfils(chemin, nomLarge, &echec);
            EXPECT_EQ(lu, c.raisonLecture == nullptr);
            if (c.raisonLecture) {
                EXPECT_EQ(fenetre_.journal,
                          L"Error: unable to open the file " + nomLarge + L" (" + c.raisonLecture + L")\n");
                EXPECT_EQ(OctetsDeLaListe(), liste) << "the players stay";
                // A refusal must not pass for a missing file, even for the 256-byte name, which no
                // folder entry can carry.
                EXPECT_FALSE(echec.Absent()) << "the file is there";
            }
        }
        EXPECT_EQ(EtatDossier(dossier_), avant) << "reading touches nothing";
        if (!c.enregistre) continue;
        // A load that succeeded has replaced the list, so the three players are put back;
        // otherwise the saved file could not be compared with Trois.
        TListePersonnalites::Instance().Reinitialise();
        TListePersonnalites::Instance().Ajoute(TPersonnalite(L"Léa"));
        {
            TChienDeGarde chien(c.cas, 20);
            fenetre_.journal.clear();
            const bool sauve = EnregistreProfils(chemin, nomLarge);
            EXPECT_EQ(sauve, c.raisonEnregistrement == nullptr);
            if (c.raisonEnregistrement) {
                EXPECT_EQ(fenetre_.journal,
                          L"Error: unable to save the file " + nomLarge + L" (" + c.raisonEnregistrement + L")\n");
            }
        }
        auto apres = EtatDossier(dossier_);
        if (!c.raisonEnregistrement) {
            // The target holds the list now; nothing else moved.
            EXPECT_EQ(LitFichier(chemin), Trois());
            // The target is expected to change, so it is dropped from both snapshots. In the first
            // row the five neighbours are left to compare; with the 255-byte name nothing is left,
            // so a forgotten temporary would show.
            apres.erase(nom);
            auto attendu = avant;
            attendu.erase(nom);
            EXPECT_EQ(apres, attendu);
        } else {
            EXPECT_EQ(apres, avant) << "a refused save touches nothing";
        }
    }
}

TEST_F(HostilesTest, UnNiveauQuiNEstPasUnFichierNeBloquePasEtReste) {
    const std::string niveau = Tube("niveau");
    // Both passes use the same pipe: the first has no writer, and the second adds one that stays
    // open.
    for (bool ecrivain : {false, true}) {
        SCOPED_TRACE(ecrivain ? "a writer that never writes" : "no writer");
        if (ecrivain) EcrivainMuet(niveau);
        const auto avant = EtatDossier(dossier_);
        // Starting from true makes the false below meaningful: a failed read must reset the flag,
        // not merely leave it alone.
        AdversaireExpert() = true;
        {
            TChienDeGarde chien("LitNiveau", 20);
            EXPECT_FALSE(LitNiveau(niveau));
            EXPECT_FALSE(AdversaireExpert()) << "the level is normal";
            AdversaireExpert() = true;
            EXPECT_FALSE(EcritNiveau(niveau)) << "a pipe is not replaced";
        }
        EXPECT_EQ(EtatDossier(dossier_), avant);
    }
    // A regular file is read and written as ever, with nothing left beside.
    const std::string fichier = Chemin("vrai");
    AdversaireExpert() = true;
    ASSERT_TRUE(EcritNiveau(fichier));
    // The flag is turned off between writing and reading, so the true that follows can only come
    // from the file.
    AdversaireExpert() = false;
    EXPECT_TRUE(LitNiveau(fichier));
    EXPECT_TRUE(AdversaireExpert());
    EXPECT_EQ(EtatDossier(dossier_).size(), 2u) << "the pipe and the file, no temporary";
    AdversaireExpert() = false;
    TEchecProfils echec;
    EXPECT_TRUE(EstFichierOrdinaire(fichier, echec));
    EXPECT_FALSE(EstFichierOrdinaire(niveau, echec));
    EXPECT_EQ(echec.cause, TEchecProfils::PasUnFichier);
    EXPECT_FALSE(EstFichierOrdinaire(Chemin("absent"), echec));
    EXPECT_TRUE(echec.Absent());
}

TEST_F(HostilesTest, UnMillionDeJoueursSeRelisentEtLeSuivantEstRefuse) {
    TListePersonnalites& liste = TListePersonnalites::Instance();
    {
        std::vector<TPersonnalite> joueurs(static_cast<size_t>(MaxJoueurs), TPersonnalite(L"J"));
        // Marks one player in 997 with its own index, so a record read back at the wrong place can
        // be told from its neighbours.
        for (size_t i = 0; i < joueurs.size(); i += 997) joueurs[i].nbParties = static_cast<int32_t>(i);
        joueurs[0].FixeNom(L"Machine1");
        joueurs[1].FixeNom(L"Machine2");
        liste.Remplace(std::move(joueurs));
    }
    const std::string chemin = Chemin("million.qelmor");
    ASSERT_TRUE(EnregistreProfils(chemin, L"million.qelmor"));
    // Emptied first, so the count checked after the load comes from the file and not from the list
    // just saved.
    liste.Vide();
    ASSERT_TRUE(ChargeProfils(chemin, L"million.qelmor"));
    ASSERT_EQ(liste.Taille(), MaxJoueurs);
    // Index 997,000 is a multiple of 997, so the loop above marked it; its neighbours are not, so
    // a slip of one record would fail.
    EXPECT_EQ(liste.Element(997 * 1000).nbParties, 997 * 1000);

    // The bound reached: the next player is refused and nothing changes.
    EXPECT_EQ(CreeJoueur(L"Un de trop"), TAjoutJoueur::ListePleine);
    EXPECT_FALSE(AjouteJoueur(L"Un de trop"));
    // A name already present is reported as such even when the list is full, so the duplicate
    // answer wins over the full one.
    EXPECT_EQ(CreeJoueur(L"Machine2"), TAjoutJoueur::DejaLa);
    EXPECT_FALSE(liste.Ajoute(TPersonnalite(L"Un de trop")));
    EXPECT_EQ(liste.Taille(), MaxJoueurs);

    // A list beyond the bound, however made, is never written.
    struct stat avant;
    ASSERT_EQ(::stat(chemin.c_str(), &avant), 0);
    {
        // Ajoute refuses to pass the bound, so the oversized list is put in place whole through
        // Remplace, and the save has to check the size itself.
        std::vector<TPersonnalite> trop(static_cast<size_t>(MaxJoueurs) + 1, TPersonnalite(L"J"));
        liste.Remplace(std::move(trop));
    }
    fenetre_.journal.clear();
    EXPECT_FALSE(EnregistreProfils(chemin, L"million.qelmor"));
    EXPECT_EQ(fenetre_.journal, L"Error: unable to save the file million.qelmor (more than a million players)\n");
    struct stat apres;
    ASSERT_EQ(::stat(chemin.c_str(), &apres), 0);
    // A file put in place of the old one would normally have another inode, and a cut one another
    // size. Both unchanged, with a single entry in the folder, show that the refusal came before
    // the profile was replaced and left no temporary.
    EXPECT_EQ(apres.st_ino, avant.st_ino);
    EXPECT_EQ(apres.st_size, static_cast<off_t>(LimiteProfils));
    EXPECT_EQ(EtatDossier(dossier_).size(), 1u);
}

}  // namespace essais_profils_hostiles
