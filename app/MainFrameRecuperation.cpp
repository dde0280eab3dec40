// The recovery of unsaved learning, as editors keep one: after every game
// that taught the players something, and when the session is ended from
// outside, the list is written whole to a file of the game's own in its data
// folder (never over the profile: nothing goes into a profile without the
// player). The next start offers it back when it is newer than its profile.
#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/MainFrame.h"
#include "app/Recuperation.h"
#include "app/Repertoires.h"
#include "game/PersonnalitesEnJeu.h"
#include "i18n/Dictionnaire.h"
#include "personalities/FichePerso.h"
#include "personalities/FichierOrdinaire.h"
#include "personalities/FichierProfils.h"

namespace {
std::string Systeme(const wxString& chemin) {
    const auto octets = chemin.fn_str();
    return octets.data() ? std::string(octets.data()) : std::string();
}

// Written beside and renamed over once on disk, as the records are.
bool EcritTexte(const std::string& chemin, const std::string& texte) {
    std::string provisoire = chemin + ".XXXXXX";
    const int fd = ::mkstemp(&provisoire[0]);
    if (fd < 0) return false;
    bool ok = true;
    for (std::size_t ecrits = 0; ok && ecrits < texte.size();) {
        const ssize_t n = ::write(fd, texte.data() + ecrits, texte.size() - ecrits);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) ecrits += static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(provisoire.c_str(), chemin.c_str()) == 0;
    if (!ok) ::unlink(provisoire.c_str());
    return ok;
}

std::string LitTexte(const std::string& chemin) {
    TEchecProfils echec;
    const int fd = OuvreFichierOrdinaire(chemin, echec);
    if (fd < 0) return std::string();
    std::string texte;
    char tampon[4096];
    for (ssize_t n; (n = ::read(fd, tampon, sizeof tampon)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 || texte.size() > 65536) break;
        texte.append(tampon, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return texte;
}

// Only the game's own regular files go: whatever else stands at those names
// is not ours.
void Supprime(const std::string& chemin) {
    struct stat etat;
    if (::lstat(chemin.c_str(), &etat) == 0 && S_ISREG(etat.st_mode)) ::unlink(chemin.c_str());
}

bool PlusRecent(const struct stat& a, const struct stat& b) {
    if (a.st_mtim.tv_sec != b.st_mtim.tv_sec) return a.st_mtim.tv_sec > b.st_mtim.tv_sec;
    return a.st_mtim.tv_nsec > b.st_mtim.tv_nsec;
}
}  // namespace

std::string CheminRecuperation() { return Systeme(RepertoireProfils() + "/session.recuperation"); }
std::string CheminProfilRecupere() { return CheminRecuperation() + ".profil"; }

void MainFrame::EcritRecuperation(bool silencieux) {
    // Nothing unsaved: a recovery still there (its offer not yet answered)
    // stays for the next start.
    if (!PersonnalitesModifiees()) return;
    TEchecProfils echec;
    // Whatever else stands at those names is not ours to replace.
    for (const std::string& chemin : {CheminRecuperation(), CheminProfilRecupere()}) {
        struct stat etat;
        if (::lstat(chemin.c_str(), &etat) == 0 && !S_ISREG(etat.st_mode))
            echec = TEchecProfils::Refus(TEchecProfils::PasUnFichier, true);
    }
    const bool ok = !echec && EcritTexte(CheminProfilRecupere(), Systeme(CheminProfils())) &&
                    EcritCopieProfils(CheminRecuperation(), echec);
    if (!ok && !echec) echec = TEchecProfils::DuSysteme(errno, true);
    // Said in the log; never while the display is gone.
    if (!ok && !silencieux)
        EcritJournal(Traduit(L"Erreur: impossible d'écrire la récupération") + EntreParentheses(echec.Raison()));
}

void MainFrame::SupprimeRecuperation() {
    Supprime(CheminRecuperation());
    Supprime(CheminProfilRecupere());
}

void MainFrame::OffreRecuperation() {
    struct stat recuperation;
    if (::stat(CheminRecuperation().c_str(), &recuperation) != 0 || !S_ISREG(recuperation.st_mode)) return;
    std::string profil = LitTexte(CheminProfilRecupere());
    if (profil.empty()) profil = Systeme(m_cheminDefaut);
    // A profile saved since holds all of it: the recovery is of no use.
    struct stat etatProfil;
    if (::stat(profil.c_str(), &etatProfil) == 0 && !PlusRecent(recuperation, etatProfil)) {
        SupprimeRecuperation();
        return;
    }
    TLectureProfils lecture = LitFichierProfils(CheminRecuperation());
    if (lecture.echec) {
        EcritJournal(LigneEchecOuverture(wxFileName(CheminRecuperation()).GetFullName(), lecture.echec));
        return;
    }
    const wxFileName nomProfil(wxString(profil.c_str(), wxConvFile));
    const wxString date = wxDateTime(static_cast<time_t>(recuperation.st_mtim.tv_sec)).Format("%Y-%m-%d %H:%M");
    wxString texte = Traduit(L"Restaurer l'apprentissage de la session terminée le %1 ?");
    texte.Replace("%1", date);
    wxString detail = Traduit(L"Ce qui avait été appris dans %1 n'avait pas été enregistré.");
    detail.Replace("%1", nomProfil.GetFullName());
    wxMessageDialog question(this, texte, Traduit(L"Session interrompue"),
                             wxYES_NO | wxYES_DEFAULT | wxICON_QUESTION | wxCENTRE);
    question.SetExtendedMessage(detail);
    question.SetYesNoLabels(wxString(Traduit(L"Restaurer")), wxString(Traduit(L"Effacer")));
    const int reponse = question.ShowModal();
    if (reponse == wxID_NO) {
        // The player gave it up: it is the game's own file.
        SupprimeRecuperation();
        return;
    }
    // Closed without an answer: offered again at the next start.
    if (reponse != wxID_YES) return;
    // The records come back into their own profile's place, marked unsaved:
    // the profile itself is written only when the player saves.
    const wxString chemin = nomProfil.GetFullPath();
    if (chemin != CheminProfils()) {
        // Its own file, when readable, is what the records are told apart from.
        TLectureProfils fichier = LitFichierProfils(profil);
        if (!fichier.echec) PrendProfils(chemin, std::move(fichier.enregistrements));
        m_repertoire = nomProfil.GetPath();
        m_fichier = nomProfil.GetFullName();
    }
    RestaurePersonnalites(std::move(lecture.enregistrements));
    if (m_fiche && m_fiche->IsShown()) {
        m_fiche->RemplitListe();
        m_fiche->Refresh();
    }
    MajTitre();
    Refresh();
}
