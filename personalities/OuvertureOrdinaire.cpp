/*
 * Opens a file for reading only when its status shows a regular file within LimiteProfils, and
 * reads profile records through that same gate. The status is taken by name before the open and
 * again on the descriptor, so the length handed on belongs to the file really opened. Failures
 * come back as a TEchecProfils, with the descriptor closed.
 */
#include "personalities/OuvertureOrdinaire.h"

#include <cerrno>
#include <new>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "personalities/AppelsFichiers.h"

namespace {
// What the file's kind allows, from its status.
TEchecProfils Refus(const struct stat& etat) {
    if (S_ISDIR(etat.st_mode)) return TEchecProfils::DuSysteme(EISDIR, false);
    if (!S_ISREG(etat.st_mode)) return TEchecProfils::Refus(TEchecProfils::PasUnFichier, false);
    if (etat.st_size > LimiteProfils) return TEchecProfils::Refus(TEchecProfils::TropGrand, false);
    return TEchecProfils();
}
}  // namespace

int OuvreFichierOrdinaire(const std::string& chemin, TEchecProfils& echec, long long* longueur) {
    echec = TEchecProfils();
    struct stat etat;
    // Looking costs nothing and wakes no device: a pipe is never opened.
    if (::stat(chemin.c_str(), &etat) != 0) {
        echec = TEchecProfils::DuSysteme(errno, false);
        return -1;
    }
    echec = Refus(etat);
    if (echec) return -1;
    // Should a pipe have taken the name since the stat, O_NONBLOCK keeps this open from waiting
    // for a writer.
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
    if (longueur) *longueur = etat.st_size;
    return fd;
}

TLectureProfils LitProfilsOrdinaires(const std::string& chemin) {
    TLectureProfils lecture;
    long long longueur = 0;
    const int fd = OuvreFichierOrdinaire(chemin, lecture.echec, &longueur);
    if (fd < 0) return lecture;
    try {
        // A regular file never makes a read wait.
        lecture = LitProfils(longueur, [fd](char* tampon, std::size_t taille) -> long {
            std::size_t lus = 0;
            // Short reads are joined, so less than `taille` comes back only at the end of the
            // file: 100 then 40 bytes give 140.
            while (lus < taille) {
                const ssize_t n = AppelsFichiers().lit(fd, tampon + lus, taille - lus);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) return errno > 0 ? -errno : -EIO;
                if (n == 0) break;
                lus += static_cast<std::size_t>(n);
            }
            return static_cast<long>(lus);
        });
    } catch (const std::bad_alloc&) {
        lecture = TLectureProfils();
        // Whatever was read before memory ran out is dropped, and the descriptor is still closed
        // below.
        lecture.echec = TEchecProfils::DuSysteme(ENOMEM, false);
    }
    ::close(fd);
    return lecture;
}
