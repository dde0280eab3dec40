#include "personalities/FichierProfils.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "game/FenetreJeu.h"
#include "game/PersonnalitesEnJeu.h"
#include "i18n/Dictionnaire.h"
#include "personalities/ListePersonnalites.h"

namespace {
constexpr std::size_t TailleEnregistrement = sizeof(TPersonnalite);

std::wstring MessageErreur(const std::wstring& nomFichier) {
    return Traduit(L"Erreur: impossible d'ouvrir le fichier ") + nomFichier;
}

// Closes the descriptor when the function leaves, whatever the way out.
class TDescripteur {
public:
    explicit TDescripteur(int fd) : m_fd(fd) {}
    ~TDescripteur() { if (m_fd >= 0) ::close(m_fd); }
    TDescripteur(const TDescripteur&) = delete;
    TDescripteur& operator=(const TDescripteur&) = delete;
    int fd() const { return m_fd; }
    bool Ferme() {  // close errors count: they may be a failed delayed write
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// As much of `taille` as the file gives: a record is only short at the end.
long LitTout(int fd, char* tampon, std::size_t taille) {
    std::size_t lus = 0;
    while (lus < taille) {
        const ssize_t n = ::read(fd, tampon + lus, taille - lus);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return lus > 0 ? static_cast<long>(lus) : -1;
        if (n == 0) break;
        lus += static_cast<std::size_t>(n);
    }
    return static_cast<long>(lus);
}

bool EcritTout(int fd, const char* octets, std::size_t taille) {
    while (taille > 0) {
        const ssize_t n = ::write(fd, octets, taille);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        octets += n;
        taille -= static_cast<std::size_t>(n);
    }
    return true;
}

// Where the bytes really go: through a link to the file it names, as a
// plain write to the path would have done.
std::string CheminReel(const std::string& chemin) {
    char reel[PATH_MAX];
    if (::realpath(chemin.c_str(), reel)) return reel;
    return chemin;
}

std::string Dossier(const std::string& chemin) {
    const std::size_t barre = chemin.rfind('/');
    if (barre == std::string::npos) return ".";
    if (barre == 0) return "/";
    return chemin.substr(0, barre);
}

// The mode a file created at this path would get: the old file's own, or
// the usual one under the process's mask.
mode_t ModeFichier(const std::string& chemin) {
    struct stat etat;
    if (::stat(chemin.c_str(), &etat) == 0) return etat.st_mode & 07777;
    const mode_t masque = ::umask(0);
    ::umask(masque);
    return 0666 & ~masque;
}

bool EcritListe(const std::string& chemin) {
    TListePersonnalites& liste = TListePersonnalites::Instance();
    const std::string cible = CheminReel(chemin);
    // A file the player may not write stays as it is, as with a plain write.
    if (::access(cible.c_str(), F_OK) == 0 && ::access(cible.c_str(), W_OK) != 0) return false;
    // The new content goes beside the old file and replaces it only once it
    // is whole on disk: a failed or interrupted save leaves the old file as
    // it was.
    std::string modele = cible + ".XXXXXX";
    TDescripteur fichier(::mkstemp(&modele[0]));
    if (fichier.fd() < 0) return false;
    const std::string provisoire = modele;
    bool ok = ::fchmod(fichier.fd(), ModeFichier(cible)) == 0;
    for (int i = 0; ok && i < liste.Taille(); ++i)
        ok = EcritTout(fichier.fd(), reinterpret_cast<const char*>(&liste.Element(i)),
                       TailleEnregistrement);
    ok = ok && ::fsync(fichier.fd()) == 0;
    ok = fichier.Ferme() && ok;
    ok = ok && ::rename(provisoire.c_str(), cible.c_str()) == 0;
    if (!ok) {
        ::unlink(provisoire.c_str());
        return false;
    }
    // The new name itself must reach the disk.
    TDescripteur dossier(::open(Dossier(cible).c_str(), O_RDONLY | O_DIRECTORY));
    if (dossier.fd() >= 0) ::fsync(dossier.fd());
    return true;
}
}  // namespace

std::vector<TPersonnalite> LitProfils(long long longueur, const TLecture& lit) {
    std::vector<TPersonnalite> enregistrements;
    TPersonnalite tampon(L"sans nom");
    long long total = 0;
    while (total < longueur) {
        const long n = lit(reinterpret_cast<char*>(&tampon), TailleEnregistrement);
        // A source that gives nothing more would otherwise repeat the last
        // record for ever.
        if (n <= 0) break;
        total += n;
        enregistrements.push_back(tampon);
    }
    return enregistrements;
}

bool ChargeProfils(const std::string& chemin, const std::wstring& nomFichier) {
    // Not blocking: a pipe standing at that name must not hang the game.
    TDescripteur fichier(::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat etat;
    // A folder is no file to read records from.
    if (fichier.fd() < 0 || ::fstat(fichier.fd(), &etat) != 0 || S_ISDIR(etat.st_mode)) {
        EcritJournal(MessageErreur(nomFichier));
        return false;
    }
    const std::vector<TPersonnalite> enregistrements = LitProfils(
        static_cast<long long>(etat.st_size),
        [&fichier](char* tampon, std::size_t taille) { return LitTout(fichier.fd(), tampon, taille); });

    TListePersonnalites& liste = TListePersonnalites::Instance();
    liste.Vide();
    for (const TPersonnalite& p : enregistrements) liste.Ajoute(p);
    DonneProfilsAuxJoueurs();
    return true;
}

bool EnregistreProfils(const std::string& chemin, const std::wstring& nomFichier) {
    TListePersonnalites& liste = TListePersonnalites::Instance();
    if (liste.Taille() == 0) liste.Reinitialise();
    if (EcritListe(chemin)) {
        MarquePersonnalitesEnregistrees();
        return true;
    }
    // A save that did not happen must not pass for one.
    EcritJournal(MessageErreur(nomFichier));
    return false;
}
