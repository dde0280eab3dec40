// The recovery file of one window: the records each game changed since its
// profile was last read or saved, so that a game's end writes what the game
// changed, not the whole list. It names its profile by its absolute path and
// the file it started from, so that it is applied only onto that very file.
//
// Layout, little-endian: a 72-byte header (magic "QUELMREC", version, the
// length of the path, the count of records the profile held, the profile
// file's identity, a checksum of the header and the path), the path, then
// batches, one per write: a marker, the count of entries, the entries (the
// record's index, the list's size once it is applied, the 140-byte record;
// index 0xFFFFFFFF changes the size only) and a checksum of the batch. A
// batch cut short by a kill is left out; anything else wrong refuses the file.
#pragma once
#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

#include "personalities/EchecProfils.h"
#include "personalities/Personnalite.h"

// Which file a profile was read from: the same name may since hold another.
struct TEmpreinteFichier {
    uint64_t appareil = 0, noeud = 0;
    int64_t taille = -1;  // -1: unknown, no file was read
    int64_t secondes = 0, nanosecondes = 0;
    bool Connue() const { return taille >= 0; }
    bool operator==(const TEmpreinteFichier& autre) const;
    bool operator!=(const TEmpreinteFichier& autre) const { return !(*this == autre); }
};
TEmpreinteFichier EmpreinteDe(const struct stat& etat);
// The file at that name now, following links; unknown when there is none.
TEmpreinteFichier EmpreinteFichier(const std::string& chemin);

constexpr uint32_t TailleSeule = 0xFFFFFFFFu;
struct TEntreeJournal {
    uint32_t indice = 0;  // TailleSeule: only the list's size changes
    uint32_t taille = 0;  // the list's size once the entry is applied
    TPersonnalite enregistrement;
};
// The list as the entries leave it, from the profile's records. False when an
// entry names a record beyond the size it gives.
bool AppliqueJournal(std::vector<TPersonnalite>& liste, const std::vector<TEntreeJournal>& entrees);

// Why a recovery file is not taken.
enum class TRefusRecuperation {
    Aucun,
    Systeme,         // it cannot be read: `code`
    PasUnFichier,    // a link, a pipe, a device
    Courte,          // shorter than its header
    Etrangere,       // not a recovery of this game, or of a later version
    Endommagee,      // a checksum that does not match, entries that make no sense
    CheminRelatif,   // the profile is not named from the root
    DossierAbsent,   // the profile's folder is not there
};
struct TLectureRecuperation {
    TRefusRecuperation refus = TRefusRecuperation::Aucun;
    int code = 0;
    std::string profil;  // absolute
    TEmpreinteFichier base;
    uint32_t nbBase = 0;
    std::vector<TEntreeJournal> entrees;
    std::wstring Raison() const;  // in the current language
};
// Reads and checks a recovery file: never through a link, never waiting.
TLectureRecuperation LitRecuperation(const std::string& chemin);

// The file a window writes. Its descriptor stays open and locked while the
// window lives: a start of the game beside it knows it is no leftover.
class TJournalRecuperation {
public:
    TJournalRecuperation() = default;
    ~TJournalRecuperation() { Ferme(); }
    TJournalRecuperation(const TJournalRecuperation&) = delete;
    TJournalRecuperation& operator=(const TJournalRecuperation&) = delete;

    // A new file at `chemin` holding the header and the first batch, on disk
    // before it takes the name. Whatever else stands at the name (a link, a
    // pipe, a folder) is neither followed nor replaced: refused.
    bool Cree(const std::string& chemin, const std::string& profil, const TEmpreinteFichier& base,
              uint32_t nbBase, const std::vector<TEntreeJournal>& premier, TEchecProfils& echec);
    // One more batch at the end of the file, on disk when it returns.
    bool Ajoute(const std::vector<TEntreeJournal>& lot, TEchecProfils& echec);
    bool Ouvert() const { return m_fd >= 0; }
    // Whether its name still leads to the file it writes (not removed or
    // replaced meanwhile).
    bool ToujoursLa() const;
    const std::string& Chemin() const { return m_chemin; }
    void Ferme();     // the file stays, for the next start
    void Supprime();  // the file goes: what it held is saved or given up

private:
    int m_fd = -1;
    std::string m_chemin;
    long long m_fin = 0;  // where the next batch goes: a failed write is overwritten
};

// A checksum of bytes, quick on large blocks.
uint64_t SommeControle(const void* octets, std::size_t taille, uint64_t depart = 0);
