#include "commands/Historique.h"

#include <wx/menu.h>
#include <wx/timer.h>

#include "app/MainFrame.h"
#include "app/Repertoires.h"
#include "commands/Identifiants.h"
#include "i18n/RetraduitFenetre.h"
#include "personalities/EcrivainHistorique.h"
#include "personalities/FenetreHistorique.h"
#include "personalities/FichePerso.h"

const wchar_t* const AideHistorique = L"Les parties du joueur choisi : courbes, classes de flottes, liste";

void AjouteArticleHistorique(wxMenu* outils) {
    // Created in French, relabelled in place like every other item.
    outils->Append(ID_HISTORIQUE, "&Historique des parties", AideHistorique);
}


FenetreHistorique& MainFrame::Historique() {
    if (!m_historique) {
        // Beside the profiles, where the game writes it.
        const wxString chemin = RepertoireProfils() + "/historique.sqlite";
        m_historique = new FenetreHistorique(this, chemin.ToStdString(wxConvFile));
        m_historique->Hide();
        // A window of its own, in the screen's middle: the card keeps its place.
        m_historique->CentreOnScreen();
    }
    return *m_historique;
}

void MainFrame::OnHistorique(wxCommandEvent&) {
    FenetreHistorique& page = Historique();
    page.Actualise();
    page.Show();
    page.Raise();
}

namespace {
// Looks again, without waiting, whether the history's writer (a thread of
// its own) has written the games just finished; then the page and the card
// read them. At most two seconds: a writer held that long is read as it is.
class TAttenteEcriture : public wxTimer {
public:
    explicit TAttenteEcriture(MainFrame& f) : m_principale(f) {}
    void Commence() {
        m_essais = 0;
        if (!IsRunning()) StartOnce(20);
    }
    void Notify() override {
        if (!EcrivainHistorique().Attends(0) && ++m_essais < 40) {
            StartOnce(50);
            return;
        }
        m_principale.LitHistorique();
    }

private:
    MainFrame& m_principale;
    int m_essais = 0;
};
}  // namespace

void MainFrame::ActualiseHistorique() {
    if (!m_attenteHistorique) m_attenteHistorique = std::make_unique<TAttenteEcriture>(*this);
    static_cast<TAttenteEcriture*>(m_attenteHistorique.get())->Commence();
}

void MainFrame::LitHistorique() {
    if (m_historique && m_historique->IsShown()) m_historique->Actualise();
    // A hidden card reads it when shown.
    if (m_fiche && m_fiche->IsShown()) m_fiche->ActualiseDispositions();
}
