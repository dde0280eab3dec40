// Answering the computer's shot at the keyboard: each answer has its own
// key, the first letter of its label, and Return answers nothing, so that
// a stray key never gives an answer the player did not choose.
#include <wx/button.h>
#include <wx/tooltip.h>

#include "app/MainFrame.h"
#include "game/LigneEtat.h"
#include "game/TouchesReponse.h"
#include "model/Tir.h"

void MainFrame::OnToucheFenetre(wxKeyEvent& event) {
    const bool reponses = m_boutonEau && m_boutonEau->IsEnabled();
    if (!reponses) {
        event.Skip();
        return;
    }
    const int code = event.GetKeyCode();
    // No answer button is a default one, whichever has the focus.
    if (code == WXK_RETURN || code == WXK_NUMPAD_ENTER) return;
    if (!event.HasAnyModifiers()) {
        const int reponse = ReponseDeTouche(static_cast<wchar_t>(event.GetUnicodeKey()));
        wxButton* bouton = reponse == AlEau    ? m_boutonEau
                           : reponse == Touche ? m_boutonTouche
                           : reponse == Coule  ? m_boutonCoule
                                               : nullptr;
        if (bouton && bouton->IsEnabled()) {
            wxCommandEvent appui(wxEVT_BUTTON, bouton->GetId());
            appui.SetEventObject(bouton);
            bouton->GetEventHandler()->ProcessEvent(appui);
            return;
        }
    }
    event.Skip();
}

void MainFrame::MajBullesReponses() {
    const std::pair<wxButton*, int> boutons[] = {
        {m_boutonEau, AlEau}, {m_boutonTouche, Touche}, {m_boutonCoule, Coule}};
    for (const auto& [bouton, code] : boutons) {
        if (!bouton) continue;
        const wxString bulle(Compose(L"Touche %1 (Entrée ne répond pas)", {std::wstring(1, ToucheReponse(code))}));
        if (!bouton->GetToolTip() || bouton->GetToolTip()->GetTip() != bulle) bouton->SetToolTip(bulle);
    }
}
