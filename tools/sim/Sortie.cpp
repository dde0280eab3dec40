/*
 * Writes a file in full under a temporary name, then renames it over the final one, so that a
 * reader finds the old content or the complete new one. The order is Ouvre, writes through Flux,
 * then Valide; an object destroyed before Valide removes its temporary file. The guard is made
 * before that file exists.
 */
#include "Sortie.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "personalities/ProvisoiresProfils.h"

void EcritUtf8(std::FILE* flux, const std::wstring& texte) {
    const std::string octets = Utf8(texte);
    std::fwrite(octets.data(), 1, octets.size(), flux);
}

bool TFichierProvisoire::Ouvre(const std::string& chemin, std::string& erreur) {
    chemin_ = chemin;
    // Named as a profile's temporary file: the clean-up knows it for ours.
    std::string modele = ModeleProvisoire(chemin);
    garde_ = std::make_unique<TGardeProvisoire>();
    const int fd = ::mkostemp(&modele[0], O_CLOEXEC);
    if (fd < 0) {
        erreur = chemin + ": " + std::strerror(errno);
        garde_.reset();
        return false;
    }
    provisoire_ = modele;
    garde_->Surveille(provisoire_);
    ::flock(fd, LOCK_EX | LOCK_NB);
    // The mode a plain new file would get, not the temporary file's 0600.
    const mode_t masque = ::umask(0);
    ::umask(masque);
    ::fchmod(fd, 0666 & ~masque);
    flux_ = ::fdopen(fd, "w");
    if (!flux_) {
        erreur = chemin + ": " + std::strerror(errno);
        ::close(fd);
        ::unlink(provisoire_.c_str());
        provisoire_.clear();
        return false;
    }
    return true;
}

bool TFichierProvisoire::Valide(std::string& erreur) {
    bool ok = std::fflush(flux_) == 0 && ::fsync(::fileno(flux_)) == 0;
    // Kept at once, because the calls below may change errno.
    int code = errno;
    // The stream is closed even after a failed flush, but its error counts only if nothing failed
    // earlier.
    if (std::fclose(flux_) != 0 && ok) {
        ok = false;
        code = errno;
    }
    flux_ = nullptr;
    if (ok && ::rename(provisoire_.c_str(), chemin_.c_str()) != 0) {
        ok = false;
        code = errno;
    }
    if (!ok) {
        erreur = chemin_ + ": " + std::strerror(code);
        ::unlink(provisoire_.c_str());
    }
    // An empty name tells the destructor there is nothing left to unlink.
    provisoire_.clear();
    garde_.reset();
    return ok;
}

TFichierProvisoire::~TFichierProvisoire() {
    if (flux_) std::fclose(flux_);
    if (!provisoire_.empty()) ::unlink(provisoire_.c_str());
    garde_.reset();
}
