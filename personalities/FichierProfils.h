// Profile files: a headerless sequence of 140-byte personality records.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "personalities/EchecProfils.h"
#include "personalities/JournalRecuperation.h"
#include "personalities/ListePersonnalites.h"
#include "personalities/Personnalite.h"

// Far above any real use (a million players, 140 MB), far below what would
// exhaust the memory: a bigger file is refused before it is read.
constexpr long long LimiteProfils = static_cast<long long>(MaxJoueurs) * sizeof(TPersonnalite);

// Where a profile may be read from. The window reads only regular files and
// links to them: nothing there can make it wait. The match runner reads
// pipes too, to their end (a profile piped from another program).
enum class TSourceProfils { FichierOrdinaire, AussiTube };

// Loads the file into the personality list and hands the records to the two
// sides (DonneProfilsAuxJoueurs, game/PersonnalitesEnJeu.h). On any
// failure (the file cannot be opened, is no file, is too big, fails or ends
// early while read, a pipe that gives nothing) logs the error line naming
// `nomFichier` with the reason, leaves the list and the sides untouched,
// fills `echec` when given and returns false.
bool ChargeProfils(const std::string& chemin, const std::wstring& nomFichier,
                   TEchecProfils* echec = nullptr,
                   TSourceProfils source = TSourceProfils::FichierOrdinaire);
// Writes the list to the file, replacing it whole only once the new content
// is safely on disk; through a link, the file it names is written and the
// link stays. Refuses folders, devices, pipes and sockets, and a list of
// more than MaxJoueurs players (a file no load would take). On failure logs
// the error line with the reason, fills `echec` when given and returns false.
// With `verrou`, the written file stays open there, locked (TVerrouProfils).
bool EnregistreProfils(const std::string& chemin, const std::wstring& nomFichier,
                       TEchecProfils* echec = nullptr, int* verrou = nullptr);
// Writes the list to the file as a save does, whole or not at all, but the
// list still counts as unsaved and nothing is logged: a copy kept aside,
// never the player's profile (the recovery after a kill or a logout).
bool EcritCopieProfils(const std::string& chemin, TEchecProfils& echec, int* verrou = nullptr);
// The error line of a failed save, as the log and the message box give it.
std::wstring MessageEchecEnregistrement(const std::wstring& nomFichier, const TEchecProfils& echec);

// Whether nothing at all stands at that name, not even a dangling link.
bool NomLibre(const std::string& chemin);
// The file a save to `chemin` would write: the path itself or the end of its
// links. False with the reason when that is no regular file, cannot be
// written, or has no folder to go in.
bool CibleEcriture(const std::string& chemin, std::string& cible, TEchecProfils& echec);
// Whether a save of `octets` bytes could go to `chemin` now: its target, a
// temporary file beside it, room on the disk.
bool PeutEnregistrerProfils(const std::string& chemin, long long octets, TEchecProfils& echec);

// Gives up to `taille` bytes of the source: how many it gave, 0 when it has
// no more, minus the system's error number on a read error.
using TLecture = std::function<long(char* tampon, std::size_t taille)>;
struct TLectureProfils {
    std::vector<TPersonnalite> enregistrements;
    TEchecProfils echec;  // when set, the records read are not to be used
    TEmpreinteFichier empreinte;  // the file read (LitFichierProfils)
};
// The records of a source announced `longueur` bytes long (negative: a pipe,
// read to its end), read 140 bytes at a time into one buffer record: a short
// last read keeps the rest of what the buffer held before. A read error, a
// source that ends before its length, a pipe that gives no byte, or more
// than `limite` bytes fail.
TLectureProfils LitProfils(long long longueur, const TLecture& lit,
                           long long limite = LimiteProfils);
// The records of the file, read in large blocks as ChargeProfils reads
// them, or the reason it gave none (a lack of memory too); the list is not
// touched. The window reads only regular files this way: a pipe, a socket
// or a device is refused at once, never waited for.
TLectureProfils LitFichierProfils(const std::string& chemin,
                                  TSourceProfils source = TSourceProfils::FichierOrdinaire);
