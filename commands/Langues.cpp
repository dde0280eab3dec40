// The three language commands: they only record the choice; the next
// repaint relabels everything.
#include "app/MainFrame.h"
#include "i18n/Dictionnaire.h"

namespace {
void ChoisitLangue(MainFrame& fenetre, TLangue langue) {
    TDictionnaire::LangueCourante() = langue;
    fenetre.m_majLibelles = true;
    fenetre.Refresh(true);
}
}  // namespace

void MainFrame::OnFrancais(wxCommandEvent&) { ChoisitLangue(*this, TLangue::Francais); }
void MainFrame::OnEnglish(wxCommandEvent&) { ChoisitLangue(*this, TLangue::Anglais); }
void MainFrame::OnEspagnol(wxCommandEvent&) { ChoisitLangue(*this, TLangue::Espagnol); }
