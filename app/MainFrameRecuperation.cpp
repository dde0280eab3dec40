// The recovery of unsaved learning, as editors keep one: after every game
// that taught the players something, and when the session is ended from
// outside, the records the games changed are added to a file of this
// window's own in the game's data folder (never over the profile: nothing
// goes into a profile without the player). The next start offers back a
// recovery no living window holds.
#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "app/MainFrame.h"
#include "app/Recuperation.h"
#include "app/Repertoires.h"
#include "game/PersonnalitesEnJeu.h"
#include "i18n/Dictionnaire.h"
#include "personalities/FichePerso.h"
#include "personalities/FichierProfils.h"
#include "personalities/ListePersonnalites.h"
#include "personalities/RecuperationFenetre.h"
#include "personalities/VerrouProfils.h"

namespace {
std::string Systeme(const wxString& chemin) {
    const auto octets = chemin.fn_str();
    return octets.data() ? std::string(octets.data()) : std::string();
}

// Named from the root, so that two names of one profile give one recovery.
std::string Absolu(const std::string& chemin) {
    if (!chemin.empty() && chemin[0] == '/') return chemin;
    char dossier[PATH_MAX];
    if (!::getcwd(dossier, sizeof dossier)) return chemin;
    return std::string(dossier) + "/" + chemin;
}

// Only the game's own regular files go: whatever else stands at that name
// is not ours.
void Supprime(const std::string& chemin) {
    struct stat etat;
    if (::lstat(chemin.c_str(), &etat) == 0 && S_ISREG(etat.st_mode)) ::unlink(chemin.c_str());
}

bool PlusRecent(const struct stat& a, const struct stat& b) {
    if (a.st_mtim.tv_sec != b.st_mtim.tv_sec) return a.st_mtim.tv_sec > b.st_mtim.tv_sec;
    return a.st_mtim.tv_nsec > b.st_mtim.tv_nsec;
}

std::string InstanceFenetre() {
    static int fenetres = 0;
    return InstanceProcessus() + "-" + std::to_string(++fenetres);
}
}  // namespace

std::string DossierRecuperations() { return Systeme(RepertoireProfils()); }

std::string CheminRecuperation() {
    MainFrame* f = FenetrePrincipale();
    return f ? f->Recuperation().Chemin() : std::string();
}

TRecuperationFenetre& MainFrame::Recuperation() {
    if (!m_recuperation)
        m_recuperation = std::make_unique<TRecuperationFenetre>(DossierRecuperations(), InstanceFenetre());
    return *m_recuperation;
}

void MainFrame::NouvelleBase(const TEmpreinteFichier& empreinte) {
    Recuperation().NouvelleBase(Absolu(Systeme(CheminProfils())), empreinte, TListePersonnalites::Instance().Taille());
    m_empreinte = empreinte;
    m_cheminEmpreinte = CheminProfils();
}

void MainFrame::EcritRecuperation(bool silencieux) {
    // Nothing unsaved: the list is its file, nothing to recover.
    if (!PersonnalitesModifiees()) {
        Recuperation().Supprime();
        return;
    }
    TEchecProfils echec;
    // Said in the log; never while the display is gone.
    if (!Recuperation().Ecrit(echec) && !silencieux)
        EcritJournal(Traduit(L"Erreur: impossible d'écrire la récupération") + EntreParentheses(echec.Raison()));
}

void MainFrame::SupprimeRecuperation() { Recuperation().Supprime(); }

void MainFrame::OublieRecuperationsDuProfil() {
    const std::string profil = Absolu(Systeme(CheminProfils()));
    for (const std::string& chemin : RecuperationsEnAttente(DossierRecuperations())) {
        const TLectureRecuperation lecture = LitRecuperation(chemin);
        if (lecture.refus == TRefusRecuperation::Aucun && lecture.profil == profil) Supprime(chemin);
    }
}

void MainFrame::OffreRecuperation() {
    for (const std::string& chemin : RecuperationsEnAttente(DossierRecuperations())) {
        const wxString nom = wxFileName(wxString(chemin.c_str(), wxConvFile)).GetFullName();
        TLectureRecuperation lecture = LitRecuperation(chemin);
        if (lecture.refus != TRefusRecuperation::Aucun) {
            // Not ours to delete: it stays as it is, and the player is told why.
            EcritJournal(Traduit(L"Erreur: impossible de lire la récupération ") + nom +
                         EntreParentheses(lecture.Raison()));
            continue;
        }
        // Another window has that profile: the recovery waits for it to close.
        if (ProfilTenuAilleurs(lecture.profil, &Verrou())) continue;
        struct stat recuperation, etatProfil;
        if (::stat(chemin.c_str(), &recuperation) != 0) continue;
        const bool profilLa = ::stat(lecture.profil.c_str(), &etatProfil) == 0;
        std::vector<TPersonnalite> fichier(lecture.nbBase);
        TEmpreinteFichier empreinte;
        if (lecture.base.Connue()) {
            const TLectureProfils profil = LitFichierProfils(lecture.profil);
            if (profil.echec || profil.empreinte != lecture.base) {
                // Saved since it was written: the save holds all of it.
                if (profilLa && PlusRecent(etatProfil, recuperation)) {
                    Supprime(chemin);
                    continue;
                }
                EcritJournal(Traduit(L"Erreur: impossible de lire la récupération ") + nom +
                             EntreParentheses(Traduit(L"le profil a changé depuis")));
                continue;
            }
            fichier = profil.enregistrements;
            empreinte = profil.empreinte;
        }
        // As a load completes a file of fewer than two players.
        if (fichier.size() < 1) fichier.emplace_back(L"Machine1");
        if (fichier.size() < 2) fichier.emplace_back(L"Machine2");
        std::vector<TPersonnalite> restaures = fichier;
        AppliqueJournal(restaures, lecture.entrees);

        const wxFileName nomProfil(wxString(lecture.profil.c_str(), wxConvFile));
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
        // Given up by the player: it is the game's own file.
        if (reponse == wxID_NO) Supprime(chemin);
        // Closed without an answer: kept, offered again at the next start.
        if (reponse != wxID_YES) return;
        // The records come back into their own profile's place, marked
        // unsaved: the profile itself is written only when the player saves.
        const wxString cheminProfil = nomProfil.GetFullPath();
        if (Absolu(Systeme(CheminProfils())) != lecture.profil) {
            PrendProfils(cheminProfil, std::move(fichier));
            m_repertoire = nomProfil.GetPath();
            m_fichier = nomProfil.GetFullName();
            PrendVerrou();
        }
        NouvelleBase(empreinte);
        RestaurePersonnalites(std::move(restaures));
        // In this window's own recovery now: the old one may go.
        EcritRecuperation();
        if (!PersonnalitesModifiees() || ::access(Recuperation().Chemin().c_str(), F_OK) == 0) Supprime(chemin);
        if (m_fiche && m_fiche->IsShown()) {
            m_fiche->RemplitListe();
            m_fiche->Refresh();
        }
        MajTitre();
        Refresh();
        return;
    }
}
