// Closing the main window, quitting, and the About window's closing notice.
#include "app/MainFrame.h"
#include "commands/APropos.h"
#include "game/EtatPartie.h"
#include "game/Partie.h"

void MainFrame::OnClose(wxCloseEvent& event) {
    // The course of the game knows whether a run is on the stack; the
    // window only carries out its answer.
    switch (DemandeFermeture()) {
        case SuiteFermeture::Fermer:
            Destroy();
            return;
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
    // Only the outermost launch may close: an inner one that was refused
    // returns while the outer run still uses the window.
    if (!fermetureDemandee || lancementsEnCours > 0) return;
    fermetureDemandee = false;
    Destroy();
}

void MainFrame::OnFermeture(wxCommandEvent& event) {
    if (event.GetString() == "Fermeture" && m_apropos) m_apropos->Hide();
}
