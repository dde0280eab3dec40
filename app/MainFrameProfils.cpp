// The main window's profile file: where it lies, loading, saving, and the
// Open, Save and Save-as commands.
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include "app/AnnonceLecture.h"
#include "app/JoueurRetenu.h"
#include "game/Joueur.h"
#include "app/MainFrame.h"
#include "game/PersonnalitesEnJeu.h"
#include "i18n/Dictionnaire.h"
#include "personalities/FichePerso.h"
#include "personalities/FichierProfils.h"
#include "personalities/ListePersonnalites.h"
#include "personalities/RecuperationFenetre.h"
#include "personalities/VerrouProfils.h"

namespace {
// The path as the system names files.
std::string CheminSysteme(const wxString& chemin) {
    const auto octets = chemin.fn_str();
    return octets.data() ? std::string(octets.data()) : std::string();
}

// The toolkit's own dialog may keep a name of its own: the name is the game's.
void Prepare(wxFileDialog& dialogue, const wxString& repertoire) {
    dialogue.SetName("filedlg");
    dialogue.SetDirectory(repertoire);
    dialogue.Centre(wxBOTH);
}

// The file chosen. The toolkit's chooser knows the file itself even when it
// was picked among recent files, away from any folder; failing that, the
// folder and name the dialog holds.
wxFileName Choisi(const wxFileDialog& dialogue) {
    const wxString chemin = dialogue.GetPath();
    if (chemin.empty()) return wxFileName(dialogue.GetDirectory(), dialogue.GetFilename());
    return wxFileName(chemin);
}

wxString Filtres(const std::wstring& nomFichiers) {
    return Traduit(nomFichiers) + "(*.qelmor)|*.qelmor|" + Traduit(L"Tous fichiers") + "(*.*)|*.*";
}
}  // namespace

wxString MainFrame::CheminProfils() const { return m_repertoire + "/" + m_fichier; }

bool MainFrame::ChargeProfils(const wxString& chemin, TEchecProfils* echec) {
    // Only a regular file is read: anything else is refused at once, never
    // waited for.
    TLectureProfils lecture;
    {
        const TAnnonceLecture annonce(*this, chemin);
        lecture = LitFichierProfils(CheminSysteme(chemin));
    }
    if (lecture.echec) {
        EcritJournal(LigneEchecOuverture(wxFileName(chemin).GetFullName(), lecture.echec));
        if (echec) *echec = lecture.echec;
        Refresh();
        return false;
    }
    PrendProfils(chemin, std::move(lecture.enregistrements));
    NouvelleBase(lecture.empreinte);
    PrendVerrou();
    return true;
}

TVerrouProfils& MainFrame::Verrou() {
    if (!m_verrou) m_verrou = std::make_unique<TVerrouProfils>();
    return *m_verrou;
}

void MainFrame::PrendVerrou() {
    m_lectureSeule = Verrou().Prend(CheminSysteme(CheminProfils())) == TVerrouProfils::TenuAilleurs;
    if (m_lectureSeule) {
        wxString ligne = Traduit(L"%1 est ouvert dans une autre fenêtre : il est ouvert ici en lecture seule (Enregistrer sous seulement).");
        ligne.Replace("%1", m_fichier);
        EcritJournal(ligne);
    }
    MajTitre();
}

bool MainFrame::PeutEcrireProfil() {
    const std::string chemin = CheminSysteme(CheminProfils());
    // One writer per profile: the window that holds it.
    if (ProfilTenuAilleurs(chemin, &Verrou())) {
        wxString texte = Traduit(L"%1 est ouvert dans une autre fenêtre : seule celle-ci peut l'enregistrer. Enregistrez sous un autre nom.");
        texte.Replace("%1", m_fichier);
        EcritJournal(texte);
        Message(texte.ToStdWstring(), Traduit(L"Enregistrement impossible"));
        return false;
    }
    // Written by another program since it was read: as editors do, asked.
    // Gone since, it holds nothing to lose.
    const TEmpreinteFichier maintenant = EmpreinteFichier(chemin);
    if (m_cheminEmpreinte != CheminProfils() || !m_empreinte.Connue() || !maintenant.Connue() ||
        maintenant == m_empreinte)
        return true;
    wxString texte = Traduit(L"%1 a changé sur le disque depuis sa lecture.");
    texte.Replace("%1", m_fichier);
    wxMessageDialog question(this, texte, Traduit(L"Fichier modifié"),
                             wxOK | wxCANCEL | wxCANCEL_DEFAULT | wxICON_WARNING | wxCENTRE);
    question.SetExtendedMessage(Traduit(L"L'enregistrer remplacera ce qu'un autre programme y a écrit."));
    question.SetOKCancelLabels(wxString(Traduit(L"Écraser")), wxString(Traduit(L"Annuler")));
    return question.ShowModal() == wxID_OK;
}

void MainFrame::PrendProfils(const wxString& chemin, std::vector<TPersonnalite> enregistrements) {
    // The player chosen before (at the last run, for the profile read at
    // start) keeps the card when the file holds them.
    const std::wstring choisi = m_pret ? Joueur2().nom : JoueurRetenu();
    TListePersonnalites& liste = TListePersonnalites::Instance();
    liste.Remplace(std::move(enregistrements));
    DonneProfilsAuxJoueurs();
    const int i = choisi.empty() ? -1 : liste.Indice(choisi);
    if (i >= 1 && liste.Element(i).Nom() != Joueur2().nom) ChoisitJoueur2(i);
    ActualiseHistorique();
    // Read at last: it holds nothing a save could lose.
    if (chemin == m_cheminIllisible) m_cheminIllisible.clear();
    // The box reads the list in place: a hidden card shows the right player too.
    if (m_pret && m_fiche) {
        m_fiche->RemplitListe();
        if (m_fiche->IsShown()) m_fiche->Refresh();
    }
    Refresh();
}

wxString MainFrame::LigneEchecOuverture(const wxString& fichier, const TEchecProfils& echec) {
    // A missing file says it all; anything else says why.
    wxString ligne = Traduit(L"Erreur: impossible d'ouvrir le fichier ") + fichier;
    if (!echec.Absent()) ligne += EntreParentheses(echec.Raison());
    return ligne;
}

bool MainFrame::EnregistreProfils() {
    // A file unreadable at start may still hold the player's history: it is
    // replaced only when the player says so, whichever command saves.
    if (!m_cheminIllisible.empty() && CheminProfils() == m_cheminIllisible) {
        wxMessageDialog question(this, Traduit(L"Ce fichier n'a pas pu être lu au démarrage : l'enregistrer remplacera tout ce qu'il contient. Continuer ?"),
                                 Traduit(L"Remplacer le fichier ?"), wxYES_NO | wxNO_DEFAULT | wxICON_WARNING);
        // The buttons speak the game's language, not the system's.
        question.SetYesNoLabels(wxString(Traduit(L"Oui")), wxString(Traduit(L"Non")));
        if (question.ShowModal() != wxID_YES) return false;
    }
    if (!PeutEcrireProfil()) return false;
    TEchecProfils echec;
    int verrou = -1;
    const bool ok = ::EnregistreProfils(CheminSysteme(CheminProfils()), m_fichier.ToStdWstring(), &echec, &verrou);
    if (ok) {
        // The new file is this window's, locked before it took the name.
        Verrou().Garde(verrou);
        m_lectureSeule = false;
    }
    if (ok && CheminProfils() == m_cheminIllisible) m_cheminIllisible.clear();
    // The log may be out of sight: what did not reach the disk is said aloud.
    if (!ok)
        Message(MessageEchecEnregistrement(m_fichier.ToStdWstring(), echec),
                Traduit(L"Enregistrement impossible"));
    // The player's own saves are told; the default file made at the first
    // start is not.
    if (ok && m_pret) EcritJournal(Traduit(L"Personnalités enregistrées dans ") + CheminProfils());
    // What the recovery kept is in the profile now, and what was postponed
    // for this profile is older than it.
    if (ok) {
        NouvelleBase(Verrou().Empreinte());
        if (m_pret) OublieRecuperationsDuProfil();
    }
    MajTitre();
    Refresh();
    return ok;
}

void MainFrame::ChargeProfilsAuDepart() {
    // On the first start there is no profile yet: it is made without a word.
    if (NomLibre(CheminSysteme(CheminProfils()))) {
        if (EnregistreProfils()) ChargeProfils(CheminProfils());
        return;
    }
    TEchecProfils echec;
    if (ChargeProfils(CheminProfils(), &echec)) return;
    // Something is there that cannot be read now (rights, a link to a drive
    // not mounted, a damaged disk): it may be the player's whole history, so
    // it stays untouched and the game runs on the built-in players.
    m_cheminIllisible = CheminProfils();
    // The recovery starts from the built-in players: no file was read.
    NouvelleBase(TEmpreinteFichier());
    const wxString explication = Traduit(L"Le fichier est laissé tel quel : la partie continue avec les joueurs de base.");
    EcritJournal(explication);
    const wxString texte = Traduit(L"Erreur: impossible d'ouvrir le fichier ") + m_fichier +
                           EntreParentheses(echec.Raison()) + "\n\n" + explication;
    const wxString titre = Traduit(L"Fichier de profils illisible");
    // Once the window is up, so that the box stands over it.
    CallAfter([this, texte, titre] { Message(texte.ToStdWstring(), titre.ToStdWstring()); });
}

void MainFrame::OffreRecuperationAuDepart() {
    // Once the window is up and any box about the profile is shown.
    CallAfter([this] { OffreRecuperation(); });
}

void MainFrame::MajTitre() {
    // Built in French, the title is put in the language at the first repaint.
    if (!m_pret) return;
    wxString titre = Traduit(L"Bataille navale");
    if (CheminProfils() != m_cheminDefaut) titre = m_fichier + " - " + titre;
    // Unsaved learning is marked whichever file it belongs to.
    if (m_lectureSeule) titre = m_fichier + " (" + Traduit(L"lecture seule") + ") - " + Traduit(L"Bataille navale");
    if (PersonnalitesModifiees()) titre = "*" + titre;
    if (GetTitle() != titre) SetTitle(titre);
}

void MainFrame::OnOuvrir(wxCommandEvent&) {
    wxFileDialog dialogue(this, Traduit(L"Ouvrir un fichier de personnalités"), wxEmptyString,
                          wxEmptyString, Filtres(L"Fichiers qelmor"), wxFD_OPEN,
                          wxDefaultPosition, wxDefaultSize, "filedlg");
    Prepare(dialogue, m_repertoire);
    if (dialogue.ShowModal() != wxID_OK) return;

    const wxFileName choisi = Choisi(dialogue);
    OuvreProfils(choisi.GetPath(), choisi.GetFullName());
}

bool MainFrame::OuvreProfils(const wxString& repertoire, const wxString& fichier) {
    // A file that cannot be read leaves the players as they are, with all
    // they have learned since the last save, and Save still writes where it
    // did before; the player is told why in a box as well as in the log.
    TLectureProfils lecture;
    {
        const TAnnonceLecture annonce(*this, repertoire + "/" + fichier);
        lecture = LitFichierProfils(CheminSysteme(repertoire + "/" + fichier));
    }
    if (lecture.echec) {
        const wxString ligne = LigneEchecOuverture(fichier, lecture.echec);
        EcritJournal(ligne);
        if (lecture.echec.Absent()) EcritJournal(Traduit(L"Fichiers absent"));
        // The box always says why, a missing file too.
        wxString texte = ligne;
        if (lecture.echec.Absent()) texte += EntreParentheses(lecture.echec.Raison());
        Message(texte.ToStdWstring(), Traduit(L"Ouverture impossible"));
        return false;
    }
    // Another window has it: read here only if the player wants it so.
    if (ProfilTenuAilleurs(CheminSysteme(repertoire + "/" + fichier), &Verrou())) {
        wxString texte = Traduit(L"%1 est ouvert dans une autre fenêtre.");
        texte.Replace("%1", fichier);
        wxMessageDialog question(this, texte, Traduit(L"Ouvrir un fichier de personnalités"),
                                 wxOK | wxCANCEL | wxICON_QUESTION | wxCENTRE);
        question.SetExtendedMessage(Traduit(L"L'ouvrir ici en lecture seule ? Seul Enregistrer sous pourra écrire ce qui y sera appris."));
        question.SetOKCancelLabels(wxString(Traduit(L"Lecture seule")), wxString(Traduit(L"Annuler")));
        if (question.ShowModal() != wxID_OK) return false;
    }
    // The file is good: only now may the learning in play give way to it.
    if (!GardeLesPersonnalites(L"Ouvrir un fichier de personnalités")) return false;
    PrendProfils(repertoire + "/" + fichier, std::move(lecture.enregistrements));
    m_repertoire = repertoire;
    m_fichier = fichier;
    // What was opened, and who now plays.
    wxString ouvert(Traduit(L"Fichier ouvert : %1, %2 joueurs ; joueur choisi : %3"));
    ouvert.Replace("%1", repertoire + "/" + fichier);
    ouvert.Replace("%2", wxString::Format("%d", TListePersonnalites::Instance().Taille()));
    ouvert.Replace("%3", wxString(Joueur2().nom));
    EcritJournal(ouvert);
    AfficheEtat(ouvert.ToStdWstring());
    // The learning was saved or given up by the player: the recovery starts
    // again from the file just read.
    NouvelleBase(lecture.empreinte);
    PrendVerrou();
    MajTitre();
    return true;
}

void MainFrame::OnEnregistrer(wxCommandEvent&) { EnregistreProfils(); }

void MainFrame::OnEnregistrerSous(wxCommandEvent&) {
    wxFileDialog dialogue(this, Traduit(L"Enregistrer les profiles actifs"), wxEmptyString,
                          Traduit(L"sans titre") + ".qelmor", Filtres(L"Fichiers quelmor"),
                          wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition, wxDefaultSize,
                          "filedlg");
    Prepare(dialogue, m_repertoire);
    if (dialogue.ShowModal() == wxID_OK) {
        const wxFileName choisi = Choisi(dialogue);
        m_repertoire = choisi.GetPath();
        m_fichier = choisi.GetFullName();
        EnregistreProfils();
    }
    Refresh();
}
