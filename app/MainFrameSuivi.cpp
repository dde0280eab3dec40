// Following the game: the status line, the box at the end of a game against
// a human, and the keyboard focus that goes where the game waits for input.
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <vector>

#include "app/MainFrame.h"
#include "views/Tgraphique.h"

void MainFrame::AfficheEtat(const std::wstring& texte) {
    if (GetStatusBar()) SetStatusText(texte, 0);
    // Each step of the game changes the status line: the focus follows the
    // input it opens, once the step's handler is done.
    if (!m_focusPrevu) {
        m_focusPrevu = true;
        CallAfter(&MainFrame::PlaceFocus);
    }
}

void MainFrame::AnnonceFin(const std::wstring& texte, const std::wstring& titre) {
    // After the handler that ended the game, and after any box of its checks:
    // a box still open shows it when it closes.
    m_finEnAttente = true;
    m_texteFin = texte;
    m_titreFin = titre;
    CallAfter(&MainFrame::MontreFin);
}

void MainFrame::MontreFin() {
    if (!m_finEnAttente || m_boitesOuvertes > 0) return;
    m_finEnAttente = false;
    Message(m_texteFin.ToStdWstring(), m_titreFin.ToStdWstring());
}

void MainFrame::PlaceFocus() {
    m_focusPrevu = false;
    wxWindow* focus = FindFocus();
    auto actif = [](wxWindow* w) { return w && w->IsEnabled() && w->IsShownOnScreen(); };
    wxButton* const reponses[] = {m_boutonEau, m_boutonTouche, m_boutonCoule};
    if (actif(m_boutonEau)) {
        if (std::find(std::begin(reponses), std::end(reponses), focus) == std::end(reponses))
            m_boutonEau->SetFocus();
        return;
    }
    for (Tgraphique* vue : {m_vueGrilleConnue, m_vueVotreGrille})
        if (actif(vue)) {
            if (focus != vue) vue->SetFocus();
            return;
        }
}

void MainFrame::OnNavigation(wxNavigationKeyEvent& event) {
    // The round of Tab: the human's grids, then the panel's controls.
    const std::vector<wxWindow*> tour = {m_vueVotreGrille, m_vueGrilleConnue, m_boutonEau,
                                         m_boutonTouche,   m_boutonCoule,     m_choixForme,
                                         m_choixGrille,    m_journal};
    wxWindow* depuis = event.GetCurrentFocus() ? event.GetCurrentFocus() : FindFocus();
    const bool avant = event.GetDirection();
    const int n = static_cast<int>(tour.size());
    int i = static_cast<int>(std::find(tour.begin(), tour.end(), depuis) - tour.begin());
    // Leaving the panel: from its last control forward, from its first backward.
    if (i == n && depuis == m_panneau) i = avant ? n - 1 : 2;
    if (i == n) i = avant ? n - 1 : 0;
    for (int pas = 1; pas <= n; ++pas) {
        wxWindow* w = tour[static_cast<size_t>(((i + (avant ? pas : -pas)) % n + n) % n)];
        if (w && w->IsEnabled() && w->IsShownOnScreen() && w->AcceptsFocus()) {
            w->SetFocus();
            return;
        }
    }
    event.Skip();
}
