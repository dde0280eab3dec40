#include "personalities/FichierOrdinaire.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "personalities/AppelsFichiers.h"

namespace {
// Why a file of this type is no file to read, or nothing.
TEchecProfils Refus(const struct stat& etat) {
    if (S_ISDIR(etat.st_mode)) return TEchecProfils::DuSysteme(EISDIR, false);
    if (!S_ISREG(etat.st_mode)) return TEchecProfils::Refus(TEchecProfils::PasUnFichier, false);
    return TEchecProfils();
}
}  // namespace

int OuvreFichierOrdinaire(const std::string& chemin, TEchecProfils& echec, long long* taille) {
    echec = TEchecProfils();
    // Looked at before it is opened: opening a pipe or a device may wait,
    // or do something.
    struct stat etat;
    if (::stat(chemin.c_str(), &etat) != 0) {
        echec = TEchecProfils::DuSysteme(errno, false);
        return -1;
    }
    if ((echec = Refus(etat))) return -1;
    // Not blocking all the same: the name may have changed in between.
    const int fd = AppelsFichiers().ouvre(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        echec = TEchecProfils::DuSysteme(errno, false);
        return -1;
    }
    if (::fstat(fd, &etat) != 0) echec = TEchecProfils::DuSysteme(errno, false);
    else echec = Refus(etat);
    if (echec) {
        ::close(fd);
        return -1;
    }
    if (taille) *taille = etat.st_size;
    return fd;
}

bool EstFichierOrdinaire(const std::string& chemin, TEchecProfils& echec) {
    const int fd = OuvreFichierOrdinaire(chemin, echec);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}
