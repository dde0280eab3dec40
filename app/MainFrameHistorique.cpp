// The history of games beside the profiles: where the window's rows go, and
// a failure told as soon as the writer meets it.
#include "app/MainFrame.h"
#include "game/HistoriquePartie.h"
#include "personalities/EcrivainHistorique.h"
#include "personalities/Historique.h"

namespace {
std::string EnOctets(const wxString& chemin) {
    const auto octets = chemin.fn_str();
    return octets.data() ? std::string(octets.data()) : std::string();
}
}  // namespace

void MainFrame::DemarreHistorique() {
    // Nothing is opened until the first game ends.
    EcrivainHistorique().FixeChemin(EnOctets(m_repertoire + "/" + FichierHistorique));
    Bind(wxEVT_IDLE, [](wxIdleEvent& evenement) {
        evenement.Skip();
        SignaleEchecHistorique();
    });
}

std::string MainFrame::CheminProfil() { return EnOctets(CheminProfils()); }

void MainFrame::TermineHistorique() {
    // The last game's row, if the disk is slow; never long.
    EcrivainHistorique().Attends(1000);
}
