#include "personalities/FichierProfils.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "game/FenetreJeu.h"
#include "game/PersonnalitesEnJeu.h"
#include "i18n/Dictionnaire.h"
#include "personalities/AppelsFichiers.h"
#include "personalities/FichierOrdinaire.h"
#include "personalities/GrandesPages.h"
#include "personalities/GardeSignaux.h"
#include "personalities/ListePersonnalites.h"
#include "personalities/ProvisoiresProfils.h"

namespace {
constexpr std::size_t TailleEnregistrement = sizeof(TPersonnalite);
constexpr int TrancheAttenteMs = 100;

std::wstring MessageErreur(const std::wstring& nomFichier) {
    return Traduit(L"Erreur: impossible d'ouvrir le fichier ") + nomFichier;
}

// Closes the descriptor when the function leaves, whatever the way out.
class TDescripteur {
public:
    explicit TDescripteur(int fd) : m_fd(fd) {}
    ~TDescripteur() { if (m_fd >= 0) ::close(m_fd); }
    TDescripteur(const TDescripteur&) = delete;
    TDescripteur& operator=(const TDescripteur&) = delete;
    int fd() const { return m_fd; }
    bool Ferme() {  // close errors count: they may be a failed delayed write
        const int fd = m_fd;
        m_fd = -1;
        return AppelsFichiers().ferme(fd) == 0;
    }

private:
    int m_fd;
};

// As much of `taille` as the file gives: a record is only short at the end.
// A pipe that has nothing yet is waited for, within reason.
long LitTout(int fd, char* tampon, std::size_t taille) {
    std::size_t lus = 0;
    int attendu = 0;
    while (lus < taille) {
        const ssize_t n = AppelsFichiers().lit(fd, tampon + lus, taille - lus);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // In short waits, each followed by a read: a writer that left
            // without a word ends the pipe, and the poll may not say so
            // when it came before the reader.
            if (attendu >= AttentePipeMs) return -ETIMEDOUT;
            const int pret = AppelsFichiers().attend(fd, TrancheAttenteMs);
            if (pret == 0) attendu += TrancheAttenteMs;
            if (pret >= 0 || errno == EINTR) continue;
            return -errno;
        }
        // Bytes already read are no record: the whole read fails.
        if (n < 0) return errno > 0 ? -errno : -EIO;
        if (n == 0) break;
        lus += static_cast<std::size_t>(n);
    }
    return static_cast<long>(lus);
}

// The file read in large blocks and handed out as asked: a million records
// are then a hundred reads, not a million.
class TLectureParBlocs {
public:
    explicit TLectureParBlocs(int fd) : m_fd(fd), m_bloc(TailleEnregistrement * 8192) {}
    // As LitTout: all of `taille` unless the source ends, or minus the error.
    long operator()(char* tampon, std::size_t taille) {
        std::size_t donnes = 0;
        while (donnes < taille) {
            if (m_debut == m_fin) {
                // A short block is where the source ended: it is not read
                // again, even if it would give more.
                if (m_termine) break;
                const long n = LitTout(m_fd, m_bloc.data(), m_bloc.size());
                if (n < 0) return n;
                m_termine = static_cast<std::size_t>(n) < m_bloc.size();
                if (n == 0) break;
                m_debut = 0;
                m_fin = static_cast<std::size_t>(n);
            }
            const std::size_t k = std::min(taille - donnes, m_fin - m_debut);
            std::memcpy(tampon + donnes, m_bloc.data() + m_debut, k);
            m_debut += k;
            donnes += k;
        }
        return static_cast<long>(donnes);
    }

private:
    int m_fd;
    std::vector<char> m_bloc;
    std::size_t m_debut = 0, m_fin = 0;
    bool m_termine = false;
};

bool EcritTout(int fd, const char* octets, std::size_t taille) {
    while (taille > 0) {
        const ssize_t n = AppelsFichiers().ecrit(fd, octets, taille);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {  // no progress and no reason: the disk took nothing
            errno = ENOSPC;
            return false;
        }
        octets += n;
        taille -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string Dossier(const std::string& chemin) {
    const std::size_t barre = chemin.rfind('/');
    if (barre == std::string::npos) return ".";
    if (barre == 0) return "/";
    return chemin.substr(0, barre);
}

std::string Base(const std::string& chemin) {
    const std::size_t barre = chemin.rfind('/');
    return barre == std::string::npos ? chemin : chemin.substr(barre + 1);
}

// Why a folder is not there: when it could not be made where it should be
// (a parent the player may not write, a disk mounted read-only), that says
// more than its absence.
int RaisonDossierManquant(std::string dossier, int code) {
    if (code != ENOENT) return code;
    while (dossier.size() > 1) {
        dossier = Dossier(dossier);
        struct stat etat;
        if (::stat(dossier.c_str(), &etat) != 0) continue;
        if (S_ISDIR(etat.st_mode) && ::access(dossier.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS))
            return errno;
        break;
    }
    return code;
}

// The mode a file created at this path would get: the old file's own, or
// the usual one under the process's mask.
mode_t ModeFichier(const std::string& chemin) {
    struct stat etat;
    if (::stat(chemin.c_str(), &etat) == 0) return etat.st_mode & 07777;
    const mode_t masque = ::umask(0);
    ::umask(masque);
    return 0666 & ~masque;
}

// Opens the file for reading and tells how long it is (-1 for a pipe).
int OuvrePourLire(const std::string& chemin, TSourceProfils source, long long& longueur, TEchecProfils& echec) {
    // A pipe, when the runner takes one, is the only thing read that is
    // not a regular file: a socket or a device never is.
    struct stat etat;
    const bool tube = source == TSourceProfils::AussiTube && ::stat(chemin.c_str(), &etat) == 0 &&
                      S_ISFIFO(etat.st_mode);
    int fd = -1;
    if (!tube) {
        fd = OuvreFichierOrdinaire(chemin, echec, &longueur);
        if (fd < 0) return -1;
    } else {
        // Not blocking: a pipe without a writer yet must not hang the game.
        fd = AppelsFichiers().ouvre(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) {
            echec = TEchecProfils::DuSysteme(errno, false);
            return -1;
        }
        if (::fstat(fd, &etat) != 0) echec = TEchecProfils::DuSysteme(errno, false);
        else if (S_ISFIFO(etat.st_mode)) longueur = -1;
        else if (!S_ISREG(etat.st_mode)) echec = TEchecProfils::Refus(TEchecProfils::PasUnFichier, false);
        else longueur = etat.st_size;
    }
    if (!echec && longueur > LimiteProfils) echec = TEchecProfils::Refus(TEchecProfils::TropGrand, false);
    if (echec) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

bool EcritListe(const std::string& cible, TEchecProfils& echec, int* verrou = nullptr) {
    TAppelsFichiers& appels = AppelsFichiers();
    TListePersonnalites& liste = TListePersonnalites::Instance();
    NettoieProvisoires(Dossier(cible));
    std::string modele = ModeleProvisoire(cible);
    // Guarded from before its first byte: a stop never leaves it behind.
    TGardeProvisoire garde;
    TDescripteur fichier(appels.creeProvisoire(&modele[0]));
    if (fichier.fd() < 0) {
        echec = TEchecProfils::DuSysteme(errno, true);
        return false;
    }
    const std::string provisoire = modele;
    garde.Surveille(provisoire);
    // Marks the file as in use, so that no other save takes it for debris.
    ::flock(fichier.fd(), LOCK_EX | LOCK_NB);

    bool ok = ::fchmod(fichier.fd(), ModeFichier(cible)) == 0;
    // Whole blocks of records: a million players are not a million writes.
    constexpr int ParBloc = 512;
    std::vector<TPersonnalite> bloc;
    bloc.reserve(ParBloc);
    for (int i = 0; ok && i < liste.Taille(); i += ParBloc) {
        bloc.clear();
        for (int j = i; j < liste.Taille() && j < i + ParBloc; ++j) bloc.push_back(liste.Element(j));
        ok = EcritTout(fichier.fd(), reinterpret_cast<const char*>(bloc.data()),
                       bloc.size() * TailleEnregistrement);
    }
    ok = ok && appels.synchronise(fichier.fd()) == 0;
    int code = errno;
    // The lock goes on with the file for whoever keeps the profile.
    const int gardeVerrou = ok && verrou ? ::fcntl(fichier.fd(), F_DUPFD_CLOEXEC, 0) : -1;
    if (!fichier.Ferme() && ok) {
        ok = false;
        code = errno;
    }
    if (ok && appels.renomme(provisoire.c_str(), cible.c_str()) != 0) {
        ok = false;
        code = errno;
    }
    if (!ok) {
        if (gardeVerrou >= 0) ::close(gardeVerrou);
        ::unlink(provisoire.c_str());
        echec = TEchecProfils::DuSysteme(code, true);
        return false;
    }
    if (verrou) *verrou = gardeVerrou;
    // The new name itself must reach the disk.
    TDescripteur dossier(::open(Dossier(cible).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dossier.fd() >= 0) ::fsync(dossier.fd());
    return true;
}

bool NomLibre(const std::string& chemin) {
    struct stat etat;
    return ::lstat(chemin.c_str(), &etat) != 0 && errno == ENOENT;
}

bool CibleEcriture(const std::string& chemin, std::string& cible, TEchecProfils& echec) {
    echec = TEchecProfils();
    struct stat etat;
    if (::stat(chemin.c_str(), &etat) == 0) {
        // Replacing a device, a pipe or a socket by a file would break what
        // uses it: only a regular file is ours to replace.
        if (S_ISDIR(etat.st_mode)) echec = TEchecProfils::DuSysteme(EISDIR, true);
        else if (!S_ISREG(etat.st_mode)) echec = TEchecProfils::Refus(TEchecProfils::PasUnFichier, true);
        if (echec) return false;
        char reel[PATH_MAX];
        if (!::realpath(chemin.c_str(), reel)) {
            echec = TEchecProfils::DuSysteme(errno, true);
            return false;
        }
        // A file the player may not write stays as it is, as with a plain write.
        if (::access(reel, W_OK) != 0) {
            echec = TEchecProfils::DuSysteme(errno, true);
            return false;
        }
        cible = reel;
        return true;
    }
    if (errno != ENOENT) {
        echec = TEchecProfils::DuSysteme(errno, true);
        return false;
    }
    // A new name, perhaps at the end of links: the file they name is
    // created, as a plain write would, and the links stay.
    std::string nom = chemin;
    for (int liens = 0;; ++liens) {
        struct stat lien;
        if (::lstat(nom.c_str(), &lien) != 0) break;
        if (!S_ISLNK(lien.st_mode) || liens >= 40) {
            echec = TEchecProfils::DuSysteme(S_ISLNK(lien.st_mode) ? ELOOP : ENOENT, true);
            return false;
        }
        char suite[PATH_MAX];
        const ssize_t n = ::readlink(nom.c_str(), suite, sizeof suite - 1);
        if (n < 0) {
            echec = TEchecProfils::DuSysteme(errno, true);
            return false;
        }
        suite[n] = '\0';
        nom = suite[0] == '/' ? std::string(suite) : Dossier(nom) + "/" + suite;
    }
    // The folder must be there; named as the system knows it, so that two
    // names of one new file compare equal.
    char dossier[PATH_MAX];
    if (!::realpath(Dossier(nom).c_str(), dossier)) {
        echec = TEchecProfils::DuSysteme(RaisonDossierManquant(Dossier(nom), errno), true);
        return false;
    }
    const std::string reel = dossier;
    cible = (reel == "/" ? reel : reel + "/") + Base(nom);
    return true;
}

bool PeutEnregistrerProfils(const std::string& chemin, long long octets, TEchecProfils& echec) {
    std::string cible;
    if (!CibleEcriture(chemin, cible, echec)) return false;
    std::string modele = ModeleProvisoire(cible);
    TGardeProvisoire garde;
    const int fd = AppelsFichiers().creeProvisoire(&modele[0]);
    if (fd < 0) {
        echec = TEchecProfils::DuSysteme(errno, true);
        return false;
    }
    garde.Surveille(modele);
    struct statvfs disque;
    const bool place = ::fstatvfs(fd, &disque) != 0 ||
                       static_cast<long double>(disque.f_bavail) * disque.f_frsize >= octets;
    ::close(fd);
    ::unlink(modele.c_str());
    if (!place) echec = TEchecProfils::DuSysteme(ENOSPC, true);
    return place;
}

TLectureProfils LitProfils(long long longueur, const TLecture& lit, long long limite) {
    TLectureProfils lecture;
    std::vector<TPersonnalite>& enregistrements = lecture.enregistrements;
    if (longueur > 0) ReserveGrand(enregistrements, static_cast<std::size_t>(longueur / TailleEnregistrement + 1));
    TPersonnalite tampon(L"sans nom");
    long long total = 0;
    while (longueur < 0 || total < longueur) {
        const long n = lit(reinterpret_cast<char*>(&tampon), TailleEnregistrement);
        if (n < 0) {
            lecture.echec = TEchecProfils::DuSysteme(static_cast<int>(-n), false);
            break;
        }
        if (n == 0) {
            // A pipe ends where it ends, but one that gave nothing had no
            // profile to give; a file that ends before its length was cut
            // while read, and half of it is no profile.
            if (longueur >= 0) lecture.echec = TEchecProfils::Refus(TEchecProfils::Raccourci, false);
            else if (total == 0) lecture.echec = TEchecProfils::Refus(TEchecProfils::TubeVide, false);
            break;
        }
        // The bound is passed only by bytes beyond it: a source of exactly
        // the bound is whole.
        if (total >= limite) {
            lecture.echec = TEchecProfils::Refus(TEchecProfils::TropGrand, false);
            break;
        }
        total += n;
        enregistrements.push_back(tampon);
        // Only the last record may be short: a file that gives less before
        // its end did not give what it holds.
        if (n < static_cast<long>(TailleEnregistrement)) {
            if (longueur >= 0 && total < longueur)
                lecture.echec = TEchecProfils::Refus(TEchecProfils::Raccourci, false);
            break;
        }
    }
    if (lecture.echec) enregistrements.clear();
    return lecture;
}

TLectureProfils LitFichierProfils(const std::string& chemin, TSourceProfils source) {
    TLectureProfils lecture;
    long long longueur = 0;
    TDescripteur fichier(OuvrePourLire(chemin, source, longueur, lecture.echec));
    if (fichier.fd() < 0) return lecture;
    try {
        TLectureParBlocs blocs(fichier.fd());
        lecture = LitProfils(longueur, [&blocs](char* tampon, std::size_t taille) {
            return blocs(tampon, taille);
        });
    } catch (const std::bad_alloc&) {
        lecture = TLectureProfils();
        lecture.echec = TEchecProfils::DuSysteme(ENOMEM, false);
    }
    struct stat etat;
    if (!lecture.echec && ::fstat(fichier.fd(), &etat) == 0) lecture.empreinte = EmpreinteDe(etat);
    return lecture;
}

bool ChargeProfils(const std::string& chemin, const std::wstring& nomFichier, TEchecProfils* echecSortie,
                   TSourceProfils source) {
    TLectureProfils lecture = LitFichierProfils(chemin, source);
    if (lecture.echec) {
        // Whatever was read is dropped: the players keep what they learned.
        std::wstring ligne = MessageErreur(nomFichier);
        // A missing file says it all; anything else says why.
        if (!lecture.echec.Absent()) ligne += EntreParentheses(lecture.echec.Raison());
        EcritJournal(ligne);
        if (echecSortie) *echecSortie = lecture.echec;
        return false;
    }
    TListePersonnalites::Instance().Remplace(std::move(lecture.enregistrements));
    DonneProfilsAuxJoueurs();
    return true;
}

std::wstring MessageEchecEnregistrement(const std::wstring& nomFichier, const TEchecProfils& echec) {
    return Traduit(L"Erreur: impossible d'enregistrer le fichier ") + nomFichier +
           EntreParentheses(echec.Raison());
}

bool EcritCopieProfils(const std::string& chemin, TEchecProfils& echec, int* verrou) {
    echec = TEchecProfils();
    // What no load would take back is not written.
    if (TListePersonnalites::Instance().Taille() > MaxJoueurs) {
        echec = TEchecProfils::Refus(TEchecProfils::TropDeJoueurs, true);
        return false;
    }
    std::string cible;
    return CibleEcriture(chemin, cible, echec) && EcritListe(cible, echec, verrou);
}

bool EnregistreProfils(const std::string& chemin, const std::wstring& nomFichier, TEchecProfils* echecSortie,
                       int* verrou) {
    TListePersonnalites& liste = TListePersonnalites::Instance();
    if (liste.Taille() == 0) liste.Reinitialise();
    TEchecProfils echec;
    if (EcritCopieProfils(chemin, echec, verrou)) {
        MarquePersonnalitesEnregistrees();
        return true;
    }
    // A save that did not happen must not pass for one.
    EcritJournal(MessageEchecEnregistrement(nomFichier, echec));
    if (echecSortie) *echecSortie = echec;
    return false;
}
