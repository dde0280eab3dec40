// Closing the main window, quitting, and the About window's closing notice.
#include <wx/msgdlg.h>

#include "app/MainFrame.h"
#include "commands/APropos.h"
#include "game/CoursPartie.h"
#include "game/PersonnalitesEnJeu.h"
#include "i18n/Dictionnaire.h"

void MainFrame::OnClose(wxCloseEvent& event) {
    // The course of the game knows whether a run is on the stack; the
    // window only carries out its answer.
    switch (DemandeFermeture()) {
        case SuiteFermeture::Fermer: {
            const bool garde = GardeLesPersonnalites(L"Quitter");
            if (!garde && event.CanVeto()) {
                event.Veto();
                return;
            }
            // Saved or given up by the player: there is nothing to recover.
            // A close that cannot wait keeps it for the next start.
            if (garde) SupprimeRecuperation();
            else EcritRecuperation(true);
            Destroy();
            return;
        }
        case SuiteFermeture::Rester:
        case SuiteFermeture::FermerApres:
            // FermerApres is carried out by OnLance once the launch returns.
            if (event.CanVeto()) event.Veto();
            return;
    }
}

void MainFrame::OnQuit(wxCommandEvent&) {
    wxCloseEvent fermeture(wxEVT_NULL, 0);
    OnClose(fermeture);
}

void MainFrame::FermeSiDemande() {
    if (!PrendFermetureDemandee()) return;
    if (!GardeLesPersonnalites(L"Quitter")) return;
    SupprimeRecuperation();
    Destroy();
}

bool MainFrame::GardeLesPersonnalites(const wchar_t* titre) {
    // What was learned since the last save goes only when the player says so.
    if (!PersonnalitesModifiees()) return true;
    wxMessageDialog question(this, Traduit(L"Enregistrer les personnalités ?"), Traduit(titre),
                             wxYES_NO | wxCANCEL | wxYES_DEFAULT | wxICON_QUESTION | wxCENTRE);
    question.SetExtendedMessage(
        Traduit(L"Ce qui a été appris depuis le dernier enregistrement sera perdu."));
    question.SetYesNoCancelLabels(wxString(Traduit(L"Enregistrer")),
                                  wxString(Traduit(L"Ne pas enregistrer")),
                                  wxString(Traduit(L"Annuler")));
    switch (question.ShowModal()) {
        case wxID_YES:
            // A save that failed keeps the window open, and the learning with it.
            return EnregistreProfils();
        case wxID_NO: return true;
        default: return false;
    }
}

void MainFrame::OnFermeture(wxCommandEvent& event) {
    if (event.GetString() == "Fermeture" && m_apropos) m_apropos->Hide();
}
