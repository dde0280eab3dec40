// The two rule boxes: ship shape and grid size. The boxes are disabled
// during a game, so no choice arrives then.
#include <wx/radiobox.h>

#include "app/MainFrame.h"
#include "game/ChoixRegles.h"
#include "i18n/Dictionnaire.h"
#include "model/Composition.h"
#include "model/Dimensions.h"

void MainFrame::OnForme(wxCommandEvent&) {
    const int choix = m_choixForme->GetSelection();
    const TForme forme = (choix == 1 || choix == 2) ? static_cast<TForme>(choix) : TForme::Droite;
    // GTK also reports a click on the item already chosen: that changes nothing.
    if (forme == FormeBateaux) return;
    ChoisitForme(forme);
    // The log names the rules differently from the box: "tordue", "libre".
    const wchar_t* const noms[] = {L"traditionnelle", L"tordue", L"libre"};
    AjouteJournal(Traduit(L"Nouvelle forme des bateaux:") + Traduit(noms[Numero(FormeBateaux)]) + L"\n");
    Refresh();
}

void MainFrame::OnGrille(wxCommandEvent&) {
    const int choix = m_choixGrille->GetSelection();
    const int taille = choix == 0 ? 5 : choix == 1 ? 10 : 12;
    // GTK also reports a click on the item already chosen: that changes nothing.
    if (taille == TailleGrille && LargeurGrille == TailleGrille) return;
    ChoisitTaille(taille);
    EcritJournal(wxString(Traduit(L"Nouvelle grille")) + " : " + wxString::Format("%2i", TailleGrille));
    Refresh();
}
