// The repaint of the main window: relabel when asked, then, while no game
// runs, place every control in thousandths of its parent's client area.
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/ChoixTraduits.h"
#include "app/MainFrame.h"
#include "app/PourMille.h"
#include "game/CoursPartie.h"
#include "game/EtatPartie.h"
#include "i18n/Dictionnaire.h"
#include "views/Tgraphique.h"

namespace {
// Position and size taken from the parent's client size as it is now, so a
// panel's children follow the panel's new size.
void Place(wxWindow* fenetre, int x, int y, int largeur, int hauteur) {
    const wxWindow* parent = fenetre->GetParent();
    const wxPoint position = PositionPourMille(x, y, parent);
    const wxSize taille = TaillePourMille(largeur, hauteur, parent);
    fenetre->SetSize(position.x, position.y, taille.x, taille.y, wxSIZE_AUTO);
}
}  // namespace

void MainFrame::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    if (!m_pret) return;
    if (m_majLibelles) Relabelle();
    // Nothing moves while a game runs, even when the event loop repaints
    // in the middle of one.
    if (partieEnCours) return;
    Dispose();
}

void MainFrame::Dispose() {
    // Between the games of a run the rules stay locked: the next game locks
    // them again before anything could click them, so freeing them would only
    // flicker, and make the theme load its radio marks anew after every game.
    const bool reglesLibres = !partiePreparee && !MachineEnJeu();
    Place(m_panneau, 300, 750, 700, 250);
    Place(m_texteEchap, 400, 30, 300, 50);
    Place(m_boutonEau, 10, 10, 140, 320);
    Place(m_boutonTouche, 10, 340, 140, 320);
    Place(m_boutonCoule, 10, 670, 140, 320);
    Place(m_choixForme, 160, 10, 190, 960);
    TraduitChoixForme(m_choixForme);
    m_choixForme->Enable(reglesLibres);
    Place(m_choixGrille, 360, 10, 190, 960);
    TraduitChoixGrille(m_choixGrille);
    m_choixGrille->Enable(reglesLibres);
    Place(m_journal, 560, 10, 400, 960);
    // Only when the caret is elsewhere: the player may be selecting text.
    if (m_journal->GetInsertionPoint() != m_journal->GetLastPosition())
        m_journal->SetInsertionPointEnd();
    Place(m_vueVotreGrille, 260, 100, 390, 660);
    Place(m_vueGrilleConnue, 625, 100, 390, 660);
    Place(m_vueGrilleAdversaire, 10, 533, 260, 433);
    Place(m_vueVotreGrilleVue, 10, 100, 260, 433);
}
