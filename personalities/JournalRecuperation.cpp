/*
 * Writes, checks and replays the log of records a window changed since its profile was read. Cree
 * builds a header and a first batch in a temporary file and renames it into place, then Ajoute
 * puts further batches at m_fin. LitRecuperation takes the same bytes back, stops at the first
 * rule they break, and runs AppliqueJournal on a trial list before handing the entries over.
 * Writer and reader share the offsets laid down in Entete and Lot and the chaining of
 * SommeControle, so a change on one side has to be made on the other.
 */
#include "personalities/JournalRecuperation.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "i18n/Dictionnaire.h"
#include "personalities/AppelsFichiers.h"
#include "personalities/GardeSignaux.h"
#include "personalities/ListePersonnalites.h"
#include "personalities/ProvisoiresProfils.h"

namespace {
constexpr char Magie[8] = {'Q', 'U', 'E', 'L', 'M', 'R', 'E', 'C'};
constexpr uint32_t Version = 1;
// 8 bytes of magic, four 32-bit fields, five 64-bit ones and the checksum: 8 + 16 + 40 + 8.
constexpr std::size_t TailleEntete = 72;
constexpr uint32_t MarqueLot = 0x31544F4Cu;  // "LOT1"
// Index and size, then the record as it lies in memory: a change to the layout of TPersonnalite
// changes the file's format and calls for another Version.
constexpr std::size_t TailleEntree = 8 + sizeof(TPersonnalite);
constexpr std::size_t CheminMaximal = 4096;
// Far beyond a lifetime of games: a bigger file is no recovery of ours.
constexpr long long TailleMaximale = 1LL << 30;

void Pose32(std::string& o, uint32_t v) {
    for (int i = 0; i < 4; ++i) o.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Pose64(std::string& o, uint64_t v) {
    for (int i = 0; i < 8; ++i) o.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
uint32_t Lis32(const std::string& o, std::size_t p) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(o[p + static_cast<std::size_t>(i)]);
    return v;
}
uint64_t Lis64(const std::string& o, std::size_t p) {
    return Lis32(o, p) | (static_cast<uint64_t>(Lis32(o, p + 4)) << 32);
}

// The zero word at offset 20 brings the 64-bit fields to multiples of 8; the reader skips it,
// though the checksum covers it. The sum of the first 64 bytes is the start value for the path's.
std::string Entete(const std::string& profil, const TEmpreinteFichier& base, uint32_t nbBase) {
    std::string o(Magie, sizeof Magie);
    Pose32(o, Version);
    Pose32(o, static_cast<uint32_t>(profil.size()));
    Pose32(o, nbBase);
    Pose32(o, 0);
    Pose64(o, base.appareil);
    Pose64(o, base.noeud);
    Pose64(o, static_cast<uint64_t>(base.taille));
    Pose64(o, static_cast<uint64_t>(base.secondes));
    Pose64(o, static_cast<uint64_t>(base.nanosecondes));
    Pose64(o, SommeControle(profil.data(), profil.size(), SommeControle(o.data(), o.size())));
    return o + profil;
}

// Two entries make 8 + 2 x 148 + 8 = 312 bytes. The checksum comes last and covers the marker and
// the count too.
std::string Lot(const std::vector<TEntreeJournal>& entrees) {
    std::string o;
    o.reserve(8 + entrees.size() * TailleEntree + 8);
    Pose32(o, MarqueLot);
    Pose32(o, static_cast<uint32_t>(entrees.size()));
    for (const TEntreeJournal& e : entrees) {
        Pose32(o, e.indice);
        Pose32(o, e.taille);
        o.append(reinterpret_cast<const char*>(&e.enregistrement), sizeof e.enregistrement);
    }
    Pose64(o, SommeControle(o.data(), o.size()));
    return o;
}

// Through the file calls' seam, as the profiles are: tests and measures put
// failing or slow ones in their place.
bool EcritA(int fd, const std::string& octets, long long position) {
    if (::lseek(fd, static_cast<off_t>(position), SEEK_SET) != static_cast<off_t>(position)) return false;
    std::size_t ecrits = 0;
    while (ecrits < octets.size()) {
        const ssize_t n = AppelsFichiers().ecrit(fd, octets.data() + ecrits, octets.size() - ecrits);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        // A write of nothing sets no errno, and the callers build their TEchecProfils from it: it
        // is given one here, which also ends a loop that would not advance.
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        ecrits += static_cast<std::size_t>(n);
    }
    return true;
}

std::string DossierJournal(const std::string& chemin) {
    const std::size_t barre = chemin.rfind('/');
    if (barre == std::string::npos) return ".";
    return barre == 0 ? "/" : chemin.substr(0, barre);
}

TLectureRecuperation Refus(TRefusRecuperation refus, int code = 0) {
    TLectureRecuperation l;
    l.refus = refus;
    l.code = code;
    return l;
}
}  // namespace

// Two unknown identities compare equal, both being the default values: a caller who needs a real
// match asks Connue() as well.
bool TEmpreinteFichier::operator==(const TEmpreinteFichier& a) const {
    return appareil == a.appareil && noeud == a.noeud && taille == a.taille && secondes == a.secondes &&
           nanosecondes == a.nanosecondes;
}

TEmpreinteFichier EmpreinteDe(const struct stat& etat) {
    TEmpreinteFichier e;
    e.appareil = etat.st_dev;
    e.noeud = etat.st_ino;
    e.taille = etat.st_size;
    e.secondes = etat.st_mtim.tv_sec;
    e.nanosecondes = etat.st_mtim.tv_nsec;
    return e;
}

TEmpreinteFichier EmpreinteFichier(const std::string& chemin) {
    struct stat etat;
    if (::stat(chemin.c_str(), &etat) != 0) return TEmpreinteFichier();
    return EmpreinteDe(etat);
}

// Each call mixes in its own size and a final scramble, so chaining two pieces through `depart`
// does not give the sum of the joined bytes: writer and reader must cut the data at the same
// place.
uint64_t SommeControle(const void* octets, std::size_t taille, uint64_t depart) {
    const unsigned char* p = static_cast<const unsigned char*>(octets);
    uint64_t h = depart ^ (0x9E3779B97F4A7C15ull + taille);
    std::size_t i = 0;
    for (; i + 8 <= taille; i += 8) {
        uint64_t mot;
        std::memcpy(&mot, p + i, 8);
        h = (h ^ mot) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    }
    for (; i < taille; ++i) h = (h ^ p[i]) * 0x100000001B3ull;
    h ^= h >> 29;
    return h * 0xC4CEB9FE1A85EC53ull;
}

// Entries are replayed in order, so the last one for an index wins. From 3 records, index 3 with
// size 4 lengthens the list and fills the new place; index 3 with size 3 is refused. On false the
// list keeps what earlier entries did to it.
bool AppliqueJournal(std::vector<TPersonnalite>& liste, const std::vector<TEntreeJournal>& entrees) {
    for (const TEntreeJournal& e : entrees) {
        if (e.taille > static_cast<uint32_t>(MaxJoueurs)) return false;
        if (e.indice != TailleSeule && e.indice >= e.taille) return false;
        liste.resize(e.taille);
        if (e.indice != TailleSeule) liste[e.indice] = e.enregistrement;
    }
    return true;
}

std::wstring TLectureRecuperation::Raison() const {
    switch (refus) {
        case TRefusRecuperation::Aucun: return std::wstring();
        case TRefusRecuperation::Systeme: return RaisonErreur(code, false);
        case TRefusRecuperation::PasUnFichier: return Traduit(L"ce n'est pas un fichier ordinaire");
        case TRefusRecuperation::Courte: return Traduit(L"récupération tronquée");
        case TRefusRecuperation::Etrangere: return Traduit(L"ce n'est pas une récupération du jeu");
        case TRefusRecuperation::Endommagee: return Traduit(L"récupération endommagée");
        case TRefusRecuperation::CheminRelatif: return Traduit(L"chemin du profil relatif");
        case TRefusRecuperation::DossierAbsent: return Traduit(L"dossier du profil absent");
    }
    return std::wstring();
}

TLectureRecuperation LitRecuperation(const std::string& chemin) {
    // Never through a link, never waiting on a pipe or a device.
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ELOOP) return Refus(TRefusRecuperation::PasUnFichier);
        return Refus(TRefusRecuperation::Systeme, errno);
    }
    struct stat etat;
    if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        ::close(fd);
        return Refus(TRefusRecuperation::PasUnFichier);
    }
    if (etat.st_size > TailleMaximale) {
        ::close(fd);
        return Refus(TRefusRecuperation::Etrangere);
    }
    std::string o(static_cast<std::size_t>(etat.st_size), '\0');
    std::size_t lus = 0;
    while (lus < o.size()) {
        const ssize_t n = ::read(fd, &o[lus], o.size() - lus);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int code = errno;
            ::close(fd);
            return Refus(TRefusRecuperation::Systeme, code);
        }
        if (n == 0) break;
        lus += static_cast<std::size_t>(n);
    }
    ::close(fd);
    o.resize(lus);

    // From 8 bytes on, a file of another kind is called foreign even when shorter than a header;
    // fewer cannot tell, and count as cut short.
    if (o.size() < sizeof Magie) return Refus(TRefusRecuperation::Courte);
    if (std::memcmp(o.data(), Magie, sizeof Magie) != 0) return Refus(TRefusRecuperation::Etrangere);
    if (o.size() < TailleEntete) return Refus(TRefusRecuperation::Courte);
    if (Lis32(o, 8) != Version) return Refus(TRefusRecuperation::Etrangere);
    const uint32_t longueur = Lis32(o, 12);
    // Bounded before it serves as an offset; a length of zero would also leave profil[0] and
    // back() below without a character.
    if (longueur == 0 || longueur > CheminMaximal) return Refus(TRefusRecuperation::Endommagee);
    if (o.size() < TailleEntete + longueur) return Refus(TRefusRecuperation::Courte);
    const uint64_t somme = SommeControle(o.data() + TailleEntete, longueur, SommeControle(o.data(), 64));
    if (Lis64(o, 64) != somme) return Refus(TRefusRecuperation::Endommagee);

    TLectureRecuperation l;
    l.profil = o.substr(TailleEntete, longueur);
    l.nbBase = Lis32(o, 16);
    l.base.appareil = Lis64(o, 24);
    l.base.noeud = Lis64(o, 32);
    l.base.taille = static_cast<int64_t>(Lis64(o, 40));
    l.base.secondes = static_cast<int64_t>(Lis64(o, 48));
    l.base.nanosecondes = static_cast<int64_t>(Lis64(o, 56));
    if (l.nbBase > static_cast<uint32_t>(MaxJoueurs) || l.profil.find('\0') != std::string::npos ||
        l.profil.back() == '/')
        return Refus(TRefusRecuperation::Endommagee);
    if (l.profil[0] != '/') return Refus(TRefusRecuperation::CheminRelatif);
    struct stat dossier;
    if (::stat(DossierJournal(l.profil).c_str(), &dossier) != 0 || !S_ISDIR(dossier.st_mode))
        return Refus(TRefusRecuperation::DossierAbsent);

    // The batches: the last one may be cut short by a kill during its write,
    // and is then left out; a batch wrong anywhere else refuses the file.
    std::size_t p = TailleEntete + longueur;
    while (p < o.size()) {
        const std::size_t reste = o.size() - p;
        if (reste < 8) break;
        if (Lis32(o, p) != MarqueLot) return Refus(TRefusRecuperation::Endommagee);
        // 64 bits, so that the size computed from the largest count cannot wrap around.
        const uint64_t nb = Lis32(o, p + 4);
        const uint64_t taille = 8 + nb * TailleEntree + 8;
        if (taille > reste) break;
        const bool dernier = taille == reste;
        // A last batch may have its full length on disk but not all its contents, so a wrong sum
        // there just ends the reading; with other bytes after it, the file is refused.
        if (Lis64(o, p + taille - 8) != SommeControle(o.data() + p, static_cast<std::size_t>(taille - 8))) {
            if (dernier) break;
            return Refus(TRefusRecuperation::Endommagee);
        }
        for (uint64_t k = 0; k < nb; ++k) {
            const std::size_t e = p + 8 + static_cast<std::size_t>(k) * TailleEntree;
            TEntreeJournal entree;
            entree.indice = Lis32(o, e);
            entree.taille = Lis32(o, e + 4);
            std::memcpy(&entree.enregistrement, o.data() + e + 8, sizeof entree.enregistrement);
            l.entrees.push_back(entree);
        }
        p += static_cast<std::size_t>(taille);
    }
    // A dry run from the header's count: entries that do not apply are refused before a caller
    // puts them onto a real list.
    std::vector<TPersonnalite> essai(l.nbBase);
    if (!AppliqueJournal(essai, l.entrees)) return Refus(TRefusRecuperation::Endommagee);
    return l;
}

// A journal already open is closed first. On failure m_fd stays -1, so Ouvert() is false and
// Ajoute refuses.
bool TJournalRecuperation::Cree(const std::string& chemin, const std::string& profil,
                                const TEmpreinteFichier& base, uint32_t nbBase,
                                const std::vector<TEntreeJournal>& premier, TEchecProfils& echec) {
    Ferme();
    echec = TEchecProfils();
    // Only a file of our own at that name is replaced: a link is not
    // followed into what it names, nor anything else taken away.
    struct stat etat;
    if (::lstat(chemin.c_str(), &etat) == 0 && !S_ISREG(etat.st_mode)) {
        echec = S_ISDIR(etat.st_mode) ? TEchecProfils::DuSysteme(EISDIR, true)
                                      : TEchecProfils::Refus(TEchecProfils::PasUnFichier, true);
        return false;
    }
    TAppelsFichiers& appels = AppelsFichiers();
    // What a kill left of an earlier one goes first.
    NettoieProvisoires(DossierJournal(chemin));
    std::string modele = ModeleProvisoire(chemin);
    TGardeProvisoire garde;
    const int fd = appels.creeProvisoire(&modele[0]);
    if (fd < 0) {
        echec = TEchecProfils::DuSysteme(errno, true);
        return false;
    }
    garde.Surveille(modele);
    // Held for as long as the window lives: the sign that it is no leftover.
    ::flock(fd, LOCK_EX | LOCK_NB);
    const std::string octets = Entete(profil, base, nbBase) + Lot(premier);
    // On disk before the rename, so the final name does not lead to a half-written file. The chain
    // stops at the first failure, whose errno is read before unlink and close can change it.
    bool ok = EcritA(fd, octets, 0) && appels.synchronise(fd) == 0;
    ok = ok && appels.renomme(modele.c_str(), chemin.c_str()) == 0;
    if (!ok) {
        echec = TEchecProfils::DuSysteme(errno, true);
        ::unlink(modele.c_str());
        ::close(fd);
        return false;
    }
    // The rename is recorded in the folder, synchronised so that it outlasts a power cut; if that
    // fails, the journal still counts as created.
    const int dossier = ::open(DossierJournal(chemin).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dossier >= 0) {
        ::fsync(dossier);
        ::close(dossier);
    }
    // The descriptor followed the file through the rename, and its lock with it: later batches go
    // to the file now named `chemin`.
    m_fd = fd;
    m_chemin = chemin;
    m_fin = static_cast<long long>(octets.size());
    return true;
}

bool TJournalRecuperation::Ajoute(const std::vector<TEntreeJournal>& lot, TEchecProfils& echec) {
    echec = TEchecProfils();
    if (m_fd < 0) {
        echec = TEchecProfils::DuSysteme(EBADF, true);
        return false;
    }
    const std::string octets = Lot(lot);
    // m_fin moves only once the batch is synchronised. After a failure it still marks the end of
    // the last good batch, where the next one is written.
    if (!EcritA(m_fd, octets, m_fin) || AppelsFichiers().synchronise(m_fd) != 0) {
        echec = TEchecProfils::DuSysteme(errno, true);
        // What did get written is no batch: the next one goes in its place.
        if (::ftruncate(m_fd, static_cast<off_t>(m_fin)) == 0) ::fdatasync(m_fd);
        return false;
    }
    m_fin += static_cast<long long>(octets.size());
    return true;
}

void TJournalRecuperation::Ferme() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

bool TJournalRecuperation::ToujoursLa() const {
    // lstat looks at the name itself: a link put there has its own inode and does not count as our
    // file, wherever it leads.
    struct stat nom, propre;
    return m_fd >= 0 && ::lstat(m_chemin.c_str(), &nom) == 0 && ::fstat(m_fd, &propre) == 0 &&
           nom.st_dev == propre.st_dev && nom.st_ino == propre.st_ino;
}

void TJournalRecuperation::Supprime() {
    if (m_fd < 0) return;
    // Only while the name is still our own file.
    if (ToujoursLa()) ::unlink(m_chemin.c_str());
    // After the unlink, so that the lock is held until the name is gone. A journal closed earlier
    // keeps its file, since Supprime then returns at once.
    Ferme();
}
