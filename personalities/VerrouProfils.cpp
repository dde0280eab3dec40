/*
 * Takes, holds and drops the advisory lock on one profile file through a single descriptor. Prend
 * opens the file by name and locks it without waiting, while Garde adopts a descriptor; both first
 * let go of the one held before.
 */
#include "personalities/VerrouProfils.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {
// Opening a pipe or a device may wait: only regular files are locked.
int OuvrePourVerrou(const std::string& chemin) {
    struct stat etat;
    if (::stat(chemin.c_str(), &etat) != 0 || !S_ISREG(etat.st_mode)) return -1;
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return -1;
    // The name may have been given to something else since the stat, so the file really opened is
    // checked again.
    if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}
}  // namespace

TVerrouProfils::TPrise TVerrouProfils::Prend(const std::string& chemin) {
    // Must come first: flock treats two opens of one file as rivals, so taking the same file again
    // would clash with our own lock.
    Relache();
    const int fd = OuvrePourVerrou(chemin);
    if (fd < 0) return SansFichier;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return errno == EWOULDBLOCK ? TenuAilleurs : SansFichier;
    }
    m_fd = fd;
    return Pris;
}

void TVerrouProfils::Garde(int fd) {
    Relache();
    m_fd = fd;
}

void TVerrouProfils::Relache() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

bool TVerrouProfils::TientLeFichier(const std::string& chemin) const {
    struct stat nom, tenu;
    // Device and inode are compared because a save can put a new file under the same name.
    return m_fd >= 0 && ::stat(chemin.c_str(), &nom) == 0 && ::fstat(m_fd, &tenu) == 0 &&
           nom.st_dev == tenu.st_dev && nom.st_ino == tenu.st_ino;
}

TEmpreinteFichier TVerrouProfils::Empreinte() const {
    struct stat etat;
    if (m_fd < 0 || ::fstat(m_fd, &etat) != 0) return TEmpreinteFichier();
    return EmpreinteDe(etat);
}

bool ProfilTenuAilleurs(const std::string& chemin, const TVerrouProfils* propre) {
    if (propre && propre->TientLeFichier(chemin)) return false;
    const int fd = OuvrePourVerrou(chemin);
    if (fd < 0) return false;
    // Asked and let go at once; shared, so that two askers never stop each other.
    const bool tenu = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return tenu;
}
