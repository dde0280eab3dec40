// The main window's profile file: where it lies, loading, saving, and the
// Open, Save and Save-as commands.
#include <wx/filedlg.h>
#include <wx/filename.h>

#include "app/MainFrame.h"
#include "game/PersonnalitesEnJeu.h"
#include "i18n/Dictionnaire.h"
#include "personalities/FichePerso.h"
#include "personalities/FichierProfils.h"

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

bool MainFrame::ChargeProfils(const wxString& chemin) {
    const bool ok =
        ::ChargeProfils(CheminSysteme(chemin), wxFileName(chemin).GetFullName().ToStdWstring());
    if (ok && m_pret && m_fiche && m_fiche->IsShown()) {
        m_fiche->RemplitListe();
        m_fiche->Refresh();
    }
    Refresh();
    return ok;
}

bool MainFrame::EnregistreProfils() {
    const bool ok = ::EnregistreProfils(CheminSysteme(CheminProfils()), m_fichier.ToStdWstring());
    // The player's own saves are told; the default file made at the first
    // start is not.
    if (ok && m_pret) EcritJournal(Traduit(L"Personnalités enregistrées dans ") + CheminProfils());
    MajTitre();
    Refresh();
    return ok;
}

void MainFrame::MajTitre() {
    // Built in French, the title is put in the language at the first repaint.
    if (!m_pret) return;
    wxString titre = Traduit(L"Bataille navale");
    if (CheminProfils() != m_cheminDefaut)
        titre = (PersonnalitesModifiees() ? "*" : "") + m_fichier + " - " + titre;
    if (GetTitle() != titre) SetTitle(titre);
}

void MainFrame::OnOuvrir(wxCommandEvent&) {
    wxFileDialog dialogue(this, Traduit(L"Ouvrir un fichier de personnalités"), wxEmptyString,
                          wxEmptyString, Filtres(L"Fichiers qelmor"), wxFD_OPEN,
                          wxDefaultPosition, wxDefaultSize, "filedlg");
    Prepare(dialogue, m_repertoire);
    if (dialogue.ShowModal() != wxID_OK) return;

    const wxFileName choisi = Choisi(dialogue);
    const wxString repertoire = choisi.GetPath();
    const wxString fichier = choisi.GetFullName();
    // A file that cannot be read leaves the players as they are, with all
    // they have learned since the last save, and Save still writes where it
    // did before.
    if (!ChargeProfils(repertoire + "/" + fichier)) {
        EcritJournal(L"Fichiers absent");
        return;
    }
    m_repertoire = repertoire;
    m_fichier = fichier;
    MajTitre();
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
