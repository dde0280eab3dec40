// What the window reads (profiles, the recovery, the expert level) it reads
// only from regular files or links to them: pipes, sockets, devices and
// folders are refused at once with the reason, and stay where they are; the
// expert level is never written over one of them.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <functional>

#include "ai/Expert.h"
#include "personalities/FichierOrdinaire.h"
#include "personalities/FichierProfils.h"
#include "tests/core/ProfilsOutils.h"

namespace essais_fichiers_ordinaires {

mode_t Genre(const std::string& chemin) {
    struct stat etat;
    return ::lstat(chemin.c_str(), &etat) == 0 ? (etat.st_mode & S_IFMT) : 0;
}

class FichiersOrdinaires : public ProfilsTest {
protected:
    void TearDown() override {
        for (int fd : ouverts_) ::close(fd);
        AdversaireExpert() = false;
        ProfilsTest::TearDown();
    }

    // The hostile targets, each at `chemin`; what they hold open is closed at the end.
    struct Cible {
        const char* nom;
        std::function<void(FichiersOrdinaires&, const std::string&)> fait;
        TEchecProfils attendu;
    };
    static std::vector<Cible> Cibles() {
        const TEchecProfils pasUnFichier = TEchecProfils::Refus(TEchecProfils::PasUnFichier, false);
        return {
            {"pipe sans écrivain", [](FichiersOrdinaires&, const std::string& c) { ::mkfifo(c.c_str(), 0600); },
             pasUnFichier},
            {"pipe à l'écrivain muet",
             [](FichiersOrdinaires& t, const std::string& c) {
                 ::mkfifo(c.c_str(), 0600);
                 t.ouverts_.push_back(::open(c.c_str(), O_RDWR | O_NONBLOCK));
             },
             pasUnFichier},
            {"socket",
             [](FichiersOrdinaires& t, const std::string& c) {
                 const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                 sockaddr_un adresse{};
                 adresse.sun_family = AF_UNIX;
                 c.copy(adresse.sun_path, sizeof adresse.sun_path - 1);
                 ::bind(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse);
                 t.ouverts_.push_back(fd);
             },
             pasUnFichier},
            {"lien vers /dev/zero", [](FichiersOrdinaires&, const std::string& c) { ::symlink("/dev/zero", c.c_str()); },
             pasUnFichier},
            {"dossier", [](FichiersOrdinaires&, const std::string& c) { ::mkdir(c.c_str(), 0700); },
             TEchecProfils::DuSysteme(EISDIR, false)},
        };
    }

    std::vector<int> ouverts_;
};

TEST_F(FichiersOrdinaires, CeQuiNEstPasUnFichierOrdinaireEstRefuseAussitotEtResteTelQuel) {
    for (const Cible& cible : Cibles()) {
        SCOPED_TRACE(cible.nom);
        const std::string chemin = dossier_ + "/profil.qelmor", niveau = dossier_ + "/" + FichierNiveau;
        cible.fait(*this, chemin);
        cible.fait(*this, niveau);
        const mode_t genre = Genre(chemin);
        ASSERT_NE(genre, 0u);

        TEchecProfils echec;
        EXPECT_EQ(OuvreFichierOrdinaire(chemin, echec), -1);
        EXPECT_EQ(echec.cause, cible.attendu.cause);
        EXPECT_EQ(echec.code, cible.attendu.code);
        const TLectureProfils lecture = LitFichierProfils(chemin);
        EXPECT_EQ(lecture.echec.cause, cible.attendu.cause);
        EXPECT_TRUE(lecture.enregistrements.empty());

        // The level stays normal and its file is neither read nor replaced.
        AdversaireExpert() = true;
        EXPECT_FALSE(LitNiveau(niveau));
        EXPECT_FALSE(AdversaireExpert());
        AdversaireExpert() = true;
        EXPECT_FALSE(EcritNiveau(niveau));
        EXPECT_EQ(Genre(chemin), genre);
        EXPECT_EQ(Genre(niveau), genre);
        for (const auto& e : std::filesystem::directory_iterator(dossier_))
            EXPECT_TRUE(e.path() == chemin || e.path() == niveau) << "left behind: " << e.path();

        for (int fd : ouverts_) ::close(fd);
        ouverts_.clear();
        std::filesystem::remove_all(chemin);
        std::filesystem::remove_all(niveau);
    }
}

TEST_F(FichiersOrdinaires, UnFichierOrdinaireOuUnLienVersLuiSeLitEnEntier) {
    const Octets Club = Enregistrement(L"Machine1", 9) + Enregistrement(L"Zoé", 5, 2);
    const std::string chemin = dossier_ + "/club.qelmor", lien = dossier_ + "/lien.qelmor";
    EcritOctets(chemin, Club);
    ASSERT_EQ(::symlink(chemin.c_str(), lien.c_str()), 0);
    for (const std::string& c : {chemin, lien}) {
        SCOPED_TRACE(c);
        const TLectureProfils lecture = LitFichierProfils(c);
        EXPECT_FALSE(lecture.echec);
        ASSERT_EQ(lecture.enregistrements.size(), 2u);
        EXPECT_EQ(OctetsDe(lecture.enregistrements[0]) + OctetsDe(lecture.enregistrements[1]), Club);
    }
    // A file absent says so, and only that.
    EXPECT_TRUE(LitFichierProfils(dossier_ + "/absent.qelmor").echec.Absent());

    // The level goes and comes back through a regular file, written whole.
    const std::string niveau = dossier_ + "/" + FichierNiveau;
    AdversaireExpert() = true;
    ASSERT_TRUE(EcritNiveau(niveau));
    EXPECT_EQ(Genre(niveau), static_cast<mode_t>(S_IFREG));
    AdversaireExpert() = false;
    EXPECT_TRUE(LitNiveau(niveau));
    EXPECT_TRUE(AdversaireExpert());
}

}  // namespace essais_fichiers_ordinaires
