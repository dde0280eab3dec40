// The main window's repaint as the game asks for it, and the series'
// progress in the status bar.
//
// Outside machine play a repaint is done at once. During
// machine play the game asks for one after every shot; it is then done at
// most once a frame (16 ms, longer when painting itself takes long): the
// grid views repaint the squares that changed since, and the log takes the
// lines written since, at the end of a game or a few times a second. A
// request within the frame changes nothing on the screen yet. The end of
// every game, and the end of play, bring everything shown up to date.
#include <algorithm>

#include <wx/statusbr.h>

#include "app/BarreEtat.h"
#include "app/MainFrame.h"
#include "game/CoursPartie.h"
#include "game/EtatPartie.h"
#include "views/Tgraphique.h"

void MainFrame::RafraichitVues() {
    for (Tgraphique* vue : {m_vueGrilleAdversaire, m_vueVotreGrilleVue, m_vueVotreGrille, m_vueGrilleConnue})
        if (vue) vue->RafraichitChangements();
}

void MainFrame::Redessine() {
    const auto maintenant = std::chrono::steady_clock::now();
    // What the window's repaint would do, relabel and lay out, is done here
    // without repainting every control: each one repaints itself when its
    // label, place or state changes, and the views repaint what changed.
    const bool finDePartie = m_majLibelles || !partieEnCours;
    if (finDePartie && m_pret) {
        if (m_majLibelles) Relabelle();
        if (!partieEnCours) Dispose();
    }
    if (!MachineEnJeu()) {
        RafraichitVues();
        VideJournal();
        Update();
        m_dernierDessin = maintenant;
        return;
    }
    // Nothing is marked for repainting before its frame: the toolkit would
    // paint it at once during the next yield.
    if (!finDePartie && maintenant - m_dernierDessin < m_intervalle) return;
    RafraichitVues();
    // The log runs too fast to be read during machine play, and each append
    // lays its lines out and scrolls it: they go in at the end of each game
    // and a few times a second in between.
    if (finDePartie || maintenant - m_dernierJournal >= ImageJournal) {
        VideJournal();
        m_dernierJournal = maintenant;
    }
    Update();
    m_dernierDessin = std::chrono::steady_clock::now();
    // Painting keeps to about a fifth of the time: a slow display, or a busy
    // machine, gets longer frames rather than a slower game.
    m_intervalle = std::max<std::chrono::steady_clock::duration>(Image, 4 * (m_dernierDessin - maintenant));
}

void MainFrame::AfficheProgression(const std::wstring& texte) {
    wxStatusBar* barre = GetStatusBar();
    if (!barre || barre->GetFieldsCount() < 2 || barre->GetStatusText(1) == texte) return;
    // The field fits its text, so that both sides' wins show whole. It only
    // grows while the text is there, so that it does not move each time a
    // number gains a digit; empty, it goes back to its first width.
    const int largeur = std::max(LargeurProgression, barre->GetTextExtent(texte).x + MargeProgression);
    if (texte.empty() ? largeur != barre->GetStatusWidth(1) : largeur > barre->GetStatusWidth(1)) {
        const int largeurs[] = {-1, largeur};
        barre->SetStatusWidths(2, largeurs);
    }
    barre->SetStatusText(texte, 1);
}

wxStatusBar* MainFrame::OnCreateStatusBar(int champs, long style, wxWindowID id, const wxString& nom) {
    auto* barre = new TBarreEtat(this, id, style, nom);
    barre->SetFieldsCount(champs);
    return barre;
}
