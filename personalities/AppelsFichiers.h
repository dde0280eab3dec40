// The system calls through which profile files are read and written. Tests
// put failing ones in their place to see what each failure leaves behind;
// the game never changes them.
#pragma once
#include <sys/types.h>

#include <cstddef>
#include <functional>

// How long a pipe may keep a reader waiting for its next bytes, in all.
constexpr int AttentePipeMs = 30000;

struct TAppelsFichiers {
    std::function<int(const char* chemin, int options)> ouvre;
    std::function<ssize_t(int fd, void* tampon, std::size_t taille)> lit;
    std::function<int(char* modele)> creeProvisoire;  // as mkstemp
    std::function<ssize_t(int fd, const void* octets, std::size_t taille)> ecrit;
    std::function<int(int fd)> synchronise;
    std::function<int(int fd)> ferme;
    std::function<int(const char* ancien, const char* nouveau)> renomme;
    // Waits up to `ms` for bytes from a pipe, as poll does.
    std::function<int(int fd, int ms)> attend;
};

// The calls in use: the system's own unless a test changed them.
TAppelsFichiers& AppelsFichiers();
// The system's own calls, to put back or to call through.
TAppelsFichiers AppelsSysteme();
