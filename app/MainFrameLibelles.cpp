// The relabelling half of the repaint: every text already on screen is put
// into the current language in place, and the check marks and tool toggles
// follow the language and whether a game runs.
#include <wx/menu.h>
#include <wx/toolbar.h>

#include "app/ChoixTraduits.h"
#include "app/MainFrame.h"
#include "commands/Expert.h"
#include "commands/Historique.h"
#include "commands/Identifiants.h"
#include "commands/LangueBoiteAOutils.h"
#include "game/CoursPartie.h"
#include "game/EtatPartie.h"
#include "game/LigneEtat.h"
#include "game/Serie.h"
#include "i18n/Dictionnaire.h"
#include "i18n/RetraduitFenetre.h"
#include "views/Tgraphique.h"

void MainFrame::Relabelle() {
    TDictionnaire dico;
    auto retraduit = [&dico](const wxString& texte) {
        return wxString(dico.Retraduit(texte.ToStdWstring()));
    };
    // A series runs between its games too: the window says so from the
    // first game to the last, whichever repaint relabels it.
    const bool enCours = partieEnCours || MachineEnJeu();

    if (wxWindow* echap = FindWindow(ID_ECHAP)) echap->Enable(enCours);

    RetraduitFenetre(this);
    // The rule boxes' items at once, even during a game: only their place
    // waits for the game's end.
    TraduitChoixRegles(m_choixForme, m_choixGrille);
    // The grids' captions follow their tooltips.
    for (Tgraphique* vue : {m_vueGrilleAdversaire, m_vueVotreGrilleVue, m_vueVotreGrille, m_vueGrilleConnue})
        if (vue) vue->MajLegende();
    // The toolkit's own buttons and dialogs (file choosers, the help
    // window) in the game's language, where its catalogue is installed.
    ChoisitLangueBoiteAOutils(TDictionnaire::LangueCourante());
    // The card's explanations are built from the catalogue at its repaint.
    RedessineFiche();

    wxMenuBar* barre = GetMenuBar();
    // As for the controls, only what differs is set: a menu title set again
    // lays the whole window out and repaints it, after every game of a series.
    for (size_t i = 0; i < barre->GetMenuCount(); ++i) {
        const wxString titre = retraduit(barre->GetMenuLabel(i));
        if (titre != barre->GetMenuLabel(i)) barre->SetMenuLabel(i, titre);
    }

    // The whole label is replaced: "Quit\tAlt-F4" and "About\tF1" lose their
    // accelerators here; the commands a player reaches for most get theirs,
    // the same in every language.
    const wxString serie =
        wxString("Machine <-> Machine (") + wxString::Format("%i", LongueurSerie) + " parties)";
    const std::pair<int, wxString> articles[] = {
        {ID_ENREGISTRER_SOUS, retraduit("Enregistrer &sous...")},
        {ID_OUVRIR, retraduit("&Ouvrir") + "\tCtrl+O"},
        {ID_ENREGISTRER, retraduit("&Enregistrer") + "\tCtrl+S"},
        {ID_QUALITES, retraduit(L"&Qualités de la grille")},
        {ID_LANCE, retraduit("Lance une partie") + "\tCtrl+N"},
        {ID_ARRETE, retraduit(L"Arrête")},
        {ID_REPRENDRE_FLOTTE, retraduit(L"Reprendre ma dernière flotte") + "\tCtrl+R"},
        {ID_FLOTTE_HASARD, retraduit("Flotte au hasard") + "\tCtrl+H"},
        {ID_DEFAIRE, retraduit(L"Défaire") + "\tCtrl+Z"},
        {ID_REFAIRE, retraduit("Refaire") + "\tCtrl+Shift+Z"},
        {ID_PERSONNALITE, retraduit(L"&Personnalité")},
        {ID_HISTORIQUE, retraduit(L"&Historique des parties")},
        {ID_EXPERT, retraduit("Adversaire expert")},
        {ID_QUITTER, retraduit("Quitter") + "\tCtrl+Q"},
        {ID_MODE_HOMME, retraduit("Machine <-> homme")},
        {ID_MODE_MACHINE, retraduit("Machine <-> Machine")},
        {ID_MODE_SERIE, retraduit(serie)},
        {ID_AVERTISSEMENT, wxString(dico.Traduit(L"Avertissement"))},
        {ID_APROPOS, retraduit("A propos")},
        {ID_AIDE, retraduit("Aide") + "\tF1"},
        {ID_FRANCAIS, retraduit(L"Français")},
        {ID_ENGLISH, retraduit("English")},
        {ID_ESPAGNOL, retraduit("Espagnol")}};
    for (const auto& [id, libelle] : articles)
        if (libelle != barre->GetLabel(id)) barre->SetLabel(id, libelle);
    // The helps the game's own items carry, in the language too.
    const std::pair<int, const wchar_t*> aides[] = {{ID_EXPERT, AideExpert}, {ID_HISTORIQUE, AideHistorique}};
    for (const auto& [id, texte] : aides) {
        const wxString aide = Traduit(texte);
        if (barre->FindItem(id) && barre->GetHelpString(id) != aide) barre->SetHelpString(id, aide);
    }

    const TLangue langue = TDictionnaire::LangueCourante();
    const std::pair<int, bool> coches[] = {{ID_FRANCAIS, langue == TLangue::Francais},
                                           {ID_ENGLISH, langue == TLangue::Anglais},
                                           {ID_ESPAGNOL, langue == TLangue::Espagnol},
                                           {ID_LANCE, enCours},
                                           {ID_ARRETE, !enCours}};
    for (const auto& [id, coche] : coches) barre->Check(id, coche);

    wxToolBar* outils = GetToolBar();
    for (const auto& [id, coche] : coches) outils->ToggleTool(id, coche);

    // The three language tools keep their own short helps.
    const std::pair<int, const wchar_t*> bulles[] = {{ID_OUVRIR, L"&Ouvrir"},
                                                     {ID_ENREGISTRER, L"Sauve le fichier en cours"},
                                                     {ID_LANCE, L"Lance une partie"},
                                                     {ID_ARRETE, L"Arrête"},
                                                     {ID_REPRENDRE_FLOTTE, L"Reprendre ma dernière flotte"},
                                                     {ID_FLOTTE_HASARD, L"Flotte au hasard"},
                                                     {ID_AIDE, L"Aide"},
                                                     {ID_PERSONNALITE, L"Personnalité"},
                                                     {ID_QUITTER, L"Quitter"}};
    for (const auto& [id, texte] : bulles) {
        const wxString bulle = retraduit(texte);
        if (bulle != outils->GetToolShortHelp(id)) outils->SetToolShortHelp(id, bulle);
    }

    AfficheProgression(TexteProgression());

    MajTitre();  // the relabelling walk put the bare title back
    // The status line is made again in the new language.
    if (GetStatusBar()) SetStatusText(TexteLigneEtat(), 0);

    MajFlotteToutePrete();
    MajAnnulation();
    MajBullesReponses();
    m_majLibelles = false;
}
