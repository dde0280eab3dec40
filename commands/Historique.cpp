#include "commands/Historique.h"

#include <wx/menu.h>

#include "app/MainFrame.h"
#include "app/Repertoires.h"
#include "commands/Identifiants.h"
#include "i18n/RetraduitFenetre.h"
#include "personalities/FenetreHistorique.h"

void AjouteArticleHistorique(wxMenu* outils) {
    // Created in French, relabelled in place like every other item.
    outils->Append(ID_HISTORIQUE, "&Historique des parties",
                   wxString::FromUTF8("Les parties du joueur choisi : courbes, classes de flottes, liste"));
}

FenetreHistorique& MainFrame::Historique() {
    if (!m_historique) {
        // Beside the profiles, where the game writes it.
        const wxString chemin = RepertoireProfils() + "/historique.sqlite";
        m_historique = new FenetreHistorique(this, chemin.ToStdString(wxConvFile));
        m_historique->Hide();
    }
    return *m_historique;
}

void MainFrame::OnHistorique(wxCommandEvent&) {
    FenetreHistorique& page = Historique();
    page.Actualise();
    page.Show();
    page.Raise();
}

void MainFrame::ActualiseHistorique() {
    // After the game's row is written, in the same handler.
    if (m_historique && m_historique->IsShown()) m_historique->ActualiseApresEcriture();
}
