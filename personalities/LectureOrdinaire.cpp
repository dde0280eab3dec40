#include "personalities/LectureOrdinaire.h"

#include <cerrno>
#include <new>
#include <unistd.h>

#include "personalities/AppelsFichiers.h"
#include "personalities/FichierOrdinaire.h"

TLectureProfils LitProfilsOrdinaires(const std::string& chemin) {
    TLectureProfils lecture;
    long long longueur = 0;
    const int fd = OuvreFichierOrdinaire(chemin, lecture.echec, &longueur);
    if (fd < 0) return lecture;
    if (longueur > LimiteProfils) {
        ::close(fd);
        lecture.echec = TEchecProfils::Refus(TEchecProfils::TropGrand, false);
        return lecture;
    }
    try {
        // A regular file never makes a read wait.
        lecture = LitProfils(longueur, [fd](char* tampon, std::size_t taille) -> long {
            std::size_t lus = 0;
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
        lecture.echec = TEchecProfils::DuSysteme(ENOMEM, false);
    }
    ::close(fd);
    return lecture;
}
