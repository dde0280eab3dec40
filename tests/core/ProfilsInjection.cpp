// Faults injected into the system calls of the profile files: whatever step
// fails, the file on disk and the players in memory stay as they were, and
// the log says why.
#include "tests/core/ProfilsOutils.h"

#include <cerrno>
#include <sys/stat.h>
#include <utility>

#include "personalities/AppelsFichiers.h"
#include "personalities/FichierProfils.h"

namespace essais_profils_injection {

// A profile of `n` players with some learning, as a file holds it.
Octets Profil(int n) {
    // Player i sits at byte 140 * i, so Profil(20) is 2800 bytes. Joueur3 holds 3 games, 1 won (3
    // / 2 in whole numbers) and -3.0 in its first cell: records shifted or swapped would not
    // compare equal.
    Octets o = Enregistrement(L"Machine1", 90, 40, 2.0f);
    for (int i = 1; i < n; ++i)
        o = std::move(o) + Enregistrement(L"Joueur" + std::to_wstring(i), i, i / 2, -1.0f * static_cast<float>(i));
    return o;
}

// Each test starts from 20 players loaded from disk, then changed in memory only. VerifieIntact
// compares file and list with what SetUp left; a test that changes the list on purpose must take
// liste_ again.
class PannesTest : public ProfilsTest {
protected:
    void SetUp() override {
        ProfilsTest::SetUp();
        // Comes after the base SetUp, which sets French and makes the folder Chemin needs.
        TDictionnaire::LangueCourante() = TLangue::Anglais;
        chemin_ = Chemin("club.qelmor");
        EcritOctets(chemin_, Profil(20));
        ASSERT_TRUE(ChargeProfils(chemin_, L"club.qelmor"));
        // Joueur3 has 3 games in the file and 555 here. A failed load that touched the list would
        // bring the 3 back, a failed save that touched the file would write 555. The snapshots
        // must follow this line.
        TListePersonnalites::Instance().Element(3).nbParties = 555;  // learned since, not saved
        liste_ = OctetsDeLaListe();
        joueur2_ = OctetsDe(Joueur2().luiMeme.personnalite);
        fenetre_.journal.clear();
    }
    void TearDown() override {
        // The injected lambdas may hold references to locals of the test, dead by now, so the real
        // calls come back first.
        AppelsFichiers() = AppelsSysteme();
        ProfilsTest::TearDown();
    }

    // Nothing changed but the log: the file, the list, the human's side,
    // and no file left beside.
    void VerifieIntact() {
        // LitFichier reads through its own stream, so this works while the faults are still in
        // place.
        EXPECT_EQ(LitFichier(chemin_), Profil(20));
        EXPECT_EQ(OctetsDeLaListe(), liste_);
        EXPECT_EQ(OctetsDe(Joueur2().luiMeme.personnalite), joueur2_);
        size_t fichiers = 0;
        for (const auto& f : std::filesystem::directory_iterator(dossier_)) {
            (void)f;
            ++fichiers;
        }
        EXPECT_EQ(fichiers, 1u) << "nothing left beside the profile";
    }

    std::string chemin_;
    // Hides the private liste_ of ProfilsTest, which keeps the players from before the test for
    // its TearDown.
    std::vector<Octets> liste_;
    Octets joueur2_;
};

TEST_F(PannesTest, UneErreurDeLectureOuUnFichierRaccourciGardeLesJoueursEtLeDit) {
    // Reads as the system gives them: `morceaux` bytes per call, then the
    // fault at the call numbered `panne` (from 0).
    const struct {
        const char* cas;
        size_t morceaux;
        // When each read asks for enough, morceaux * panne bytes pass before the fault: 70 * 5 =
        // 350 is two records and a half, 140 * 7 = 980 is seven whole ones.
        int panne;
        int code;  // 0: the file ends there
        const wchar_t* raison;
    } cas[] = {
        {"first byte", 140, 0, EIO, L"disk read error"},
        {"mid-record", 70, 5, EIO, L"disk read error"},
        {"record boundary", 140, 7, EIO, L"disk read error"},
        {"permission lost", 140, 2, EACCES, L"permission denied"},
        {"file cut short mid-record", 70, 9, 0, L"the file changed while it was read"},
        {"file cut short at a boundary", 140, 4, 0, L"the file changed while it was read"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        int appels = 0;
        AppelsFichiers().lit = [&](int fd, void* tampon, size_t taille) -> ssize_t {
            // Only this one call fails and the next would read on normally, so a loader that tried
            // again would succeed and fail the test.
            if (appels++ == c.panne) {
                if (c.code == 0) return 0;
                errno = c.code;
                return -1;
            }
            return ::read(fd, tampon, std::min(taille, c.morceaux));
        };
        fenetre_.journal.clear();
        TEchecProfils echec;
        EXPECT_FALSE(ChargeProfils(chemin_, L"club.qelmor", &echec));
        EXPECT_EQ(fenetre_.journal, std::wstring(L"Error: unable to open the file club.qelmor (") + c.raison + L")\n");
        EXPECT_EQ(echec.Raison(), c.raison);
        VerifieIntact();
        // What Save writes next is still the whole list, learning included.
        AppelsFichiers() = AppelsSysteme();
        ASSERT_TRUE(EnregistreProfils(Chemin("apres.qelmor"), L"apres.qelmor"));
        // Had the four records read before the last case's cut replaced the list, this would be
        // 560 instead of 2800. The size is enough here, as VerifieIntact has just compared the
        // contents.
        EXPECT_EQ(LitFichier(Chemin("apres.qelmor")).size(), 20u * 140u);
        // The next case expects a single file in the folder.
        std::filesystem::remove(Chemin("apres.qelmor"));
    }
}

TEST_F(PannesTest, UnePanneAChaqueEtapeDeLEnregistrementLaisseLAncienFichier) {
    // A 21st player makes the new content 2940 bytes against 2800 on disk, so a save that replaced
    // the file would show.
    TListePersonnalites::Instance().Ajoute(TPersonnalite(L"Nouveau"));
    liste_ = OctetsDeLaListe();
    const TAppelsFichiers systeme = AppelsSysteme();
    const auto echoue = [](int code) {
        errno = code;
        return -1;
    };
    const struct {
        const char* cas;
        std::function<void(TAppelsFichiers&)> panne;
        const wchar_t* raison;
    } cas[] = {
        {"temporary file refused", [&](TAppelsFichiers& a) { a.creeProvisoire = [&](char*) { return echoue(EACCES); }; },
         L"permission denied"},
        {"disk full at the first write", [&](TAppelsFichiers& a) { a.ecrit = [&](int, const void*, size_t) -> ssize_t { return echoue(ENOSPC); }; },
         L"disk full"},
        {"disk full after part of the file",
         [&](TAppelsFichiers& a) {
             // n lives in the stored lambda and starts at 0 each time the case installs it. The
             // first write takes at most 1000 bytes, seven records and 20 bytes of the eighth; the
             // save has to go on from there and meets the full disk.
             a.ecrit = [&, n = 0](int fd, const void* o, size_t t) mutable -> ssize_t {
                 return n++ == 0 ? systeme.ecrit(fd, o, std::min<size_t>(t, 1000)) : echoue(ENOSPC);
             };
         },
         L"disk full"},
        {"write error", [&](TAppelsFichiers& a) { a.ecrit = [&](int, const void*, size_t) -> ssize_t { return echoue(EIO); }; },
         L"disk write error"},
        // Nothing written and no error: retried, it would never end.
        {"a write that takes nothing", [&](TAppelsFichiers& a) { a.ecrit = [&](int, const void*, size_t) -> ssize_t { return 0; }; },
         L"disk full"},
        {"a write that takes nothing after part of the file",
         [&](TAppelsFichiers& a) {
             a.ecrit = [&, n = 0](int fd, const void* o, size_t t) mutable -> ssize_t {
                 return n++ == 0 ? systeme.ecrit(fd, o, std::min<size_t>(t, 1000)) : 0;
             };
         },
         L"disk full"},
        {"fsync fails", [&](TAppelsFichiers& a) { a.synchronise = [&](int) { return echoue(EIO); }; },
         L"disk write error"},
        {"close reports a delayed error",
         [&](TAppelsFichiers& a) {
             a.ferme = [&](int fd) {
                 // The descriptor is really closed, or it would leak; errno is set afterwards
                 // because the real close could change it.
                 systeme.ferme(fd);
                 return echoue(ENOSPC);
             };
         },
         L"disk full"},
        {"rename refused", [&](TAppelsFichiers& a) { a.renomme = [&](const char*, const char*) { return echoue(EROFS); }; },
         L"read-only disk"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        // Otherwise the fault of the previous case would add to this one.
        AppelsFichiers() = systeme;
        c.panne(AppelsFichiers());
        fenetre_.journal.clear();
        TEchecProfils echec;
        // A save looping on writes that return 0 ends the program after 30 seconds, naming the
        // case. Destroyed at each turn, so the delay is per case.
        TChienDeGarde chien(c.cas, 30);
        EXPECT_FALSE(EnregistreProfils(chemin_, L"club.qelmor", &echec));
        EXPECT_EQ(fenetre_.journal, std::wstring(L"Error: unable to save the file club.qelmor (") + c.raison + L")\n");
        // Built from echec alone: the reason must reach the caller, not just the log.
        EXPECT_EQ(MessageEchecEnregistrement(L"club.qelmor", echec),
                  std::wstring(L"Error: unable to save the file club.qelmor (") + c.raison + L")");
        VerifieIntact();
    }
}

TEST_F(PannesTest, LesRaisonsParlentLaLangueDuJoueur) {
    AppelsFichiers().ecrit = [](int, const void*, size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    // Follows the values of TLangue, since one number serves as language and index.
    const std::wstring attendus[] = {
        L"Erreur: impossible d'enregistrer le fichier club.qelmor (disque plein)\n",
        L"Error: unable to save the file club.qelmor (disk full)\n",
        L"Error: imposible guardar el archivo club.qelmor (disco lleno)\n",
    };
    for (int langue = 0; langue < 3; ++langue) {
        TDictionnaire::LangueCourante() = static_cast<TLangue>(langue);
        fenetre_.journal.clear();
        EXPECT_FALSE(EnregistreProfils(chemin_, L"club.qelmor"));
        EXPECT_EQ(fenetre_.journal, attendus[langue]);
    }
    // Checked once after three failures: temporary files left by any of them would raise the
    // count.
    VerifieIntact();
}

}  // namespace essais_profils_injection
