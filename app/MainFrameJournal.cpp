// How the course of the game reaches the main window: the log, the message
// boxes, the buttons and boxes it switches, the repaints and the yields.
#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/BoiteMessage.h"
#include "app/Cede.h"
#include "app/MainFrame.h"
#include "game/CoursPartie.h"
#include "game/EtatPartie.h"
#include "i18n/Dictionnaire.h"
#include "personalities/FichePerso.h"

void MainFrame::EcritJournal(const wxString& texte) { AjouteJournal((texte + "\n").ToStdWstring()); }

void MainFrame::AjouteJournal(const std::wstring& texte) {
    // The log may be asked for before it exists (a line during construction).
    if (!m_journal) return;
    // During machine play the lines wait for a repaint of the grids: each
    // append lays the text out and scrolls it.
    m_journalEnAttente += texte;
    if (!MachineEnJeu()) VideJournal();
}

void MainFrame::VideJournal() {
    if (!m_journal || m_journalEnAttente.empty()) return;
    m_journal->AppendText(m_journalEnAttente);
    m_journalEnAttente.clear();
    m_journal->ShowPosition(m_journal->GetLastPosition());
}

void MainFrame::EffaceJournal() {
    m_journalEnAttente.clear();
    if (m_journal) m_journal->Clear();
}

void MainFrame::FocusJournal() {
    if (m_journal) m_journal->SetFocus();
}

void MainFrame::Message(const std::wstring& texte, const std::wstring& titre) {
    VideJournal();  // the box comes after the lines before it
    ++m_boitesOuvertes;
    // The title as the game gives it ("Message" for the checks' and the
    // construction's boxes), in the player's language; never empty. Not the
    // window's title: that one may carry a profile's name and the mark of
    // unsaved learning.
    const bool message = titre.empty() || titre == L"Message";
    BoiteMessage(this, texte, message ? wxString(Traduit(L"Message")) : wxString(titre));
    --m_boitesOuvertes;
    // The end of a game announced while this box was open comes next.
    if (m_finEnAttente && m_boitesOuvertes == 0) CallAfter(&MainFrame::MontreFin);
}

void MainFrame::ActiveBoutonsReponse(bool actif) {
    for (wxButton* bouton : {m_boutonEau, m_boutonTouche, m_boutonCoule})
        if (bouton) bouton->Enable(actif);
}

void MainFrame::ActiveChoixRegles(bool actif) {
    for (wxRadioBox* choix : {m_choixForme, m_choixGrille})
        if (choix) choix->Enable(actif);
}

void MainFrame::ActiveTexteEchap(bool actif) {
    if (m_texteEchap) m_texteEchap->Enable(actif);
}

void MainFrame::RedessineFiche() {
    if (m_fiche && m_fiche->IsShown()) m_fiche->Refresh();
}

void MainFrame::Cede() { CedeUneFois(); }
