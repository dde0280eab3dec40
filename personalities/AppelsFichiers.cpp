/*
 * Fills a table of calls with the plain POSIX functions and keeps one table for the whole process.
 * It is handed out by reference, so an entry replaced there serves later callers too.
 */
#include "personalities/AppelsFichiers.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>

TAppelsFichiers AppelsSysteme() {
    TAppelsFichiers appels;
    appels.ouvre = [](const char* chemin, int options) { return ::open(chemin, options); };
    appels.lit = ::read;
    // O_CLOEXEC closes the temporary file's descriptor in a program started by exec.
    appels.creeProvisoire = [](char* modele) { return ::mkostemp(modele, O_CLOEXEC); };
    appels.ecrit = ::write;
    appels.synchronise = ::fsync;
    appels.ferme = ::close;
    appels.renomme = [](const char* ancien, const char* nouveau) { return std::rename(ancien, nouveau); };
    appels.attend = [](int fd, int ms) {
        pollfd attente{fd, POLLIN, 0};
        return ::poll(&attente, 1, ms);
    };
    return appels;
}

TAppelsFichiers& AppelsFichiers() {
    static TAppelsFichiers appels = AppelsSysteme();
    return appels;
}
