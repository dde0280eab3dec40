#include "i18n/RetraduitFenetre.h"

#include <vector>

#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>
#include <wx/window.h>

#include "i18n/Dictionnaire.h"

namespace {
wxString Retraduit(TDictionnaire& dico, const wxString& texte) {
    return wxString(dico.Retraduit(texte.ToStdWstring()));
}

void Parcourt(TDictionnaire& dico, wxWindow* fenetre) {
    // The language's own casts: the toolkit's macro first converts the
    // pointer to the asked type, which is undefined for any other window.
    if (dynamic_cast<wxTextCtrl*>(fenetre)) return;
    if (auto* cadre = dynamic_cast<wxFrame*>(fenetre))
        cadre->SetTitle(Retraduit(dico, cadre->GetTitle()));
    else
        fenetre->SetLabel(Retraduit(dico, fenetre->GetLabel()));
    if (wxToolTip* bulle = fenetre->GetToolTip()) bulle->SetTip(Retraduit(dico, bulle->GetTip()));
    // Relabelling may add or drop children of its own (a control rebuilding
    // its parts): walk the list as it was.
    const std::vector<wxWindow*> enfants(fenetre->GetChildren().begin(),
                                         fenetre->GetChildren().end());
    for (wxWindow* enfant : enfants) Parcourt(dico, enfant);
}
}  // namespace

void RetraduitFenetre(wxWindow* fenetre) {
    if (!fenetre) return;
    TDictionnaire dico;
    Parcourt(dico, fenetre);
}

