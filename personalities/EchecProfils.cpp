/*
 * Puts a profile failure into words, for the player or for the runner's messages. Both tellings
 * switch on the cause first: the game's own refusals have fixed texts, and only a system cause
 * goes on to its error number. Raison() hands that number to RaisonErreur(), which translates the
 * common ones and leaves the rest to the system's text, widened by Large(). RaisonSysteme() takes
 * the system's text for all numbers.
 */
#include "personalities/EchecProfils.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "i18n/Dictionnaire.h"

namespace {
// The system's text in the locale's own characters.
std::wstring Large(const char* texte) {
    std::mbstate_t etat{};
    const char* source = texte;
    // With no destination this pass only measures: n counts the wide characters without the
    // terminator.
    const std::size_t n = std::mbsrtowcs(nullptr, &source, 0, &etat);
    // Bytes the locale cannot decode are widened one by one, so a reason is still shown.
    if (n == static_cast<std::size_t>(-1)) return std::wstring(texte, texte + std::strlen(texte));
    std::wstring large(n, L'\0');
    source = texte;
    // The second pass starts from a fresh state and stops at n characters; the string keeps its
    // own terminator.
    etat = std::mbstate_t{};
    std::mbsrtowcs(&large[0], &source, n, &etat);
    return large;
}
}  // namespace

// ENOENT counts only when reading: on a write it blames the folder, and ChargeProfils() leaves the
// reason out of its message when this is true.
bool TEchecProfils::Absent() const { return cause == Systeme && code == ENOENT && !ecriture; }

std::wstring TEchecProfils::Raison() const {
    switch (cause) {
    case Aucune: return std::wstring();
    case PasUnFichier: return Traduit(L"ce n'est pas un fichier ordinaire");
    case TropGrand: return Traduit(L"fichier trop gros (plus d'un million de joueurs)");
    case Raccourci: return Traduit(L"le fichier a changé pendant la lecture");
    case TubeVide: return Traduit(L"le tube n'a rien donné");
    case TropDeJoueurs: return Traduit(L"plus d'un million de joueurs");
    case Systeme: break;
    }
    // Only Systeme gets here; for any other cause the code is no error number.
    return RaisonErreur(code, ecriture);
}

std::wstring RaisonErreur(int code, bool ecriture) {
    switch (code) {
    case EACCES:
    case EPERM: return Traduit(L"permission refusée");
    case ENOSPC:
    case EDQUOT: return Traduit(L"disque plein");
    // Only a name that is not there is a missing file.
    case ENOENT: return Traduit(ecriture ? L"dossier absent" : L"fichier absent");
    case ENOTDIR: return Traduit(L"dossier absent");
    case EROFS: return Traduit(L"disque en lecture seule");
    case EISDIR: return Traduit(L"c'est un dossier");
    case EIO: return Traduit(ecriture ? L"erreur d'écriture sur le disque" : L"erreur de lecture sur le disque");
    case ENOMEM: return Traduit(L"mémoire insuffisante");
    case ENAMETOOLONG: return Traduit(L"nom trop long");
    case ELOOP: return Traduit(L"boucle de liens symboliques");
    case EFBIG: return Traduit(L"fichier trop gros");
    case ENXIO:
    case ENODEV: return Traduit(L"ce n'est pas un fichier ordinaire");
    case ETIMEDOUT: return Traduit(L"le tube n'a rien donné à temps");
    default: return Large(std::strerror(code));
    }
}

std::string TEchecProfils::RaisonSysteme() const {
    switch (cause) {
    case Aucune: return std::string();
    case PasUnFichier: return "not a regular file";
    case TropGrand: return "file too large (more than a million players)";
    case Raccourci: return "the file changed while it was read";
    case TubeVide: return "the pipe gave no byte";
    case TropDeJoueurs: return "more than a million players";
    case Systeme: break;
    }
    return std::strerror(code);
}

std::wstring EntreParentheses(const std::wstring& raison) { return L" (" + raison + L")"; }
