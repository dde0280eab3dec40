/*
 * Opens the path through OuvreFichierOrdinaire, refuses a length above LimiteProfils, then has
 * LitProfilsOuverts read the records, and closes the descriptor before either later return.
 */
#include "personalities/LectureOrdinaire.h"

#include <unistd.h>

#include "personalities/FichierOrdinaire.h"

TLectureProfils LitProfilsOrdinaires(const std::string& chemin) {
    TLectureProfils lecture;
    long long longueur = 0;
    const int fd = OuvreFichierOrdinaire(chemin, lecture.echec, &longueur);
    // The reason is already in lecture.echec.
    if (fd < 0) return lecture;
    if (longueur > LimiteProfils) {
        ::close(fd);
        lecture.echec = TEchecProfils::Refus(TEchecProfils::TropGrand, false);
        return lecture;
    }
    // A regular file never makes a read wait.
    lecture = LitProfilsOuverts(fd, longueur);
    ::close(fd);
    return lecture;
}
