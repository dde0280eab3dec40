#include "personalities/ProvisoiresProfils.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <ctime>

namespace {
// A temporary file younger than this may be a save between its creation and
// its lock: left for the next save.
constexpr std::time_t AgeMinimal = 10;

bool FinitParSuffixe(const std::string& nom, const std::string& base) {
    if (nom.size() != base.size() + 7 || nom.compare(0, base.size(), base) != 0) return false;
    if (nom[base.size()] != '.') return false;
    for (std::size_t i = base.size() + 1; i < nom.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(nom[i]))) return false;
    return true;
}
}  // namespace

std::string ModeleProvisoire(const std::string& cible) { return cible + ".XXXXXX"; }

bool NomDeProvisoire(const std::string& nom, const std::string& baseCible) {
    if (!baseCible.empty() && FinitParSuffixe(nom, baseCible)) return true;
    static const std::string extension = ".qelmor";
    if (nom.size() < extension.size() + 7) return false;
    const std::string base = nom.substr(0, nom.size() - 7);
    return base.size() > extension.size() &&
           base.compare(base.size() - extension.size(), extension.size(), extension) == 0 &&
           FinitParSuffixe(nom, base);
}

void NettoieProvisoires(const std::string& dossier, const std::string& baseCible) {
    DIR* d = ::opendir(dossier.c_str());
    if (!d) return;
    const int fdDossier = ::dirfd(d);
    const std::time_t maintenant = std::time(nullptr);
    while (const dirent* entree = ::readdir(d)) {
        const std::string nom = entree->d_name;
        if (!NomDeProvisoire(nom, baseCible)) continue;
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
