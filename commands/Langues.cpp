// The three language commands: they only record the choice; the next
// repaint relabels everything.
#include "app/MainFrame.h"
#include "i18n/Dictionnaire.h"

namespace {
void ChoisitLangue(MainFrame& fenetre, int langue) {
    TDictionnaire::LangueCourante() = langue;
    fenetre.m_majLibelles = true;
    fenetre.Refresh(true);
}
}  // namespace

void MainFrame::OnFrancais(wxCommandEvent&) { ChoisitLangue(*this, 0); }
void MainFrame::OnEnglish(wxCommandEvent&) { ChoisitLangue(*this, 1); }
void MainFrame::OnEspagnol(wxCommandEvent&) { ChoisitLangue(*this, 2); }
