// Whether an Esc press is meant for the play in this window, the open menus
// that decide it, and the question before a game is given up on it.
#include <wx/combo.h>
#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>

#include "app/MainFrame.h"
#include "commands/APropos.h"
#include "game/GesteConstruction.h"
#include "game/Partie.h"
#include "i18n/Dictionnaire.h"
#include "personalities/FichePerso.h"

bool MainFrame::EchapPourLaPartie(const wxKeyEvent& touche) const {
    // An open menu takes Esc to close itself.
    if (m_menusOuverts > 0) return false;
    // A ship being drawn or moved on the construction grid: Esc drops it.
    if (GesteEnCours()) return false;
    // A key goes to the window that has the focus: this one, the card or
    // the About window, or one of their controls; not the help window,
    // which Esc closes.
    auto* cible = dynamic_cast<wxWindow*>(touche.GetEventObject());
    if (!cible) return false;
    const wxWindow* cadre = wxGetTopLevelParent(cible);
    if (cadre != this && (!m_fiche || cadre != m_fiche) && (!m_apropos || cadre != m_apropos)) return false;
    // A list dropped down from a box closes on Esc, as a menu does.
    for (const wxWindow* w = cible; w && w != cadre; w = w->GetParent())
        if (const auto* boite = dynamic_cast<const wxComboCtrl*>(w); boite && boite->IsPopupShown()) return false;
    // Nor while a dialog of the program waits for an answer.
    for (const wxWindow* fenetre : wxTopLevelWindows) {
        const auto* dialogue = dynamic_cast<const wxDialog*>(fenetre);
        if (dialogue && dialogue->IsShown() && dialogue->IsModal()) return false;
    }
    return true;
}

void MainFrame::OnMenuOuvert(wxMenuEvent& event) {
    ++m_menusOuverts;
    event.Skip();
}

void MainFrame::OnMenuFerme(wxMenuEvent& event) {
    if (m_menusOuverts > 0) --m_menusOuverts;
    event.Skip();
}

void MainFrame::OnEchap(wxEvent& event) {
    // A stray key must not cost a game: asked first, and asked again of
    // the state once answered.
    if (ArretAbandonnePartie() && (!ConfirmeAbandon() || !ArretAbandonnePartie())) return;
    OnArrete(event);
}

bool MainFrame::ConfirmeAbandon() {
    wxMessageDialog question(this, Traduit(L"Abandonner la partie ?"), Traduit(L"Arrête"),
                             wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION | wxCENTRE);
    question.SetYesNoLabels(wxString(Traduit(L"Abandonner")), wxString(Traduit(L"Continuer")));
    return question.ShowModal() == wxID_YES;
}
