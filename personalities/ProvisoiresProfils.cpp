#include "personalities/ProvisoiresProfils.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <ctime>

namespace {
// A temporary file younger than this may be a save between its creation and
// its lock: left for the next save.
constexpr std::time_t AgeMinimal = 10;
const std::string Marque = ".quelmor-";
constexpr std::size_t Lettres = 6;  // mkstemp's
// The longest name part that keeps ".<name>.quelmor-XXXXXX" within a name.
constexpr std::size_t NomMaximal = NAME_MAX - 1 - 9 - Lettres;

// Cut at a character's start, so that a shortened UTF-8 name stays one.
std::string Raccourci(const std::string& nom) {
    if (nom.size() <= NomMaximal) return nom;
    std::size_t fin = NomMaximal;
    while (fin > 0 && (static_cast<unsigned char>(nom[fin]) & 0xC0) == 0x80) --fin;
    return nom.substr(0, fin);
}
}  // namespace

std::string ModeleProvisoire(const std::string& cible) {
    const std::size_t barre = cible.rfind('/');
    const std::string dossier = barre == std::string::npos ? std::string() : cible.substr(0, barre + 1);
    const std::string nom = barre == std::string::npos ? cible : cible.substr(barre + 1);
    return dossier + "." + Raccourci(nom) + Marque + std::string(Lettres, 'X');
}

bool NomDeProvisoire(const std::string& nom) {
    // "." + at least one character + marque + six letters or digits.
    if (nom.size() < 2 + Marque.size() + Lettres || nom[0] != '.') return false;
    const std::size_t debut = nom.size() - Lettres - Marque.size();
    if (nom.compare(debut, Marque.size(), Marque) != 0) return false;
    for (std::size_t i = nom.size() - Lettres; i < nom.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(nom[i]))) return false;
    return true;
}

void NettoieProvisoires(const std::string& dossier) {
    DIR* d = ::opendir(dossier.c_str());
    if (!d) return;
    const int fdDossier = ::dirfd(d);
    const std::time_t maintenant = std::time(nullptr);
    while (const dirent* entree = ::readdir(d)) {
        const std::string nom = entree->d_name;
        if (!NomDeProvisoire(nom)) continue;
        struct stat etat;
        if (::fstatat(fdDossier, nom.c_str(), &etat, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(etat.st_mode) || etat.st_uid != ::geteuid()) continue;
        if (maintenant - etat.st_mtime < AgeMinimal) continue;
        const int fd = ::openat(fdDossier, nom.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        // A save at work holds its file locked: only abandoned ones go.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlinkat(fdDossier, nom.c_str(), 0);
        ::close(fd);
    }
    ::closedir(d);
}
