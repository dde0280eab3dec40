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
    // Only what differs is set: a label set again, even to the same text,
    // makes the toolkit lay out and repaint the control, and the window is
    // relabelled after every game of a series.
    if (auto* cadre = dynamic_cast<wxFrame*>(fenetre)) {
        const wxString titre = Retraduit(dico, cadre->GetTitle());
        if (titre != cadre->GetTitle()) cadre->SetTitle(titre);
    } else {
        const wxString libelle = Retraduit(dico, fenetre->GetLabel());
        if (libelle != fenetre->GetLabel()) fenetre->SetLabel(libelle);
    }
    if (wxToolTip* bulle = fenetre->GetToolTip()) {
        const wxString texte = Retraduit(dico, bulle->GetTip());
        if (texte != bulle->GetTip()) bulle->SetTip(texte);
    }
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

