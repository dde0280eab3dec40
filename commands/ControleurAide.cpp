#include "commands/ControleurAide.h"

#include <wx/html/helpfrm.h>
#include <wx/notebook.h>

#include "app/TailleAvantAffichage.h"

namespace {
wxNotebook* Onglets(wxWindow* fenetre) {
    if (auto* onglets = dynamic_cast<wxNotebook*>(fenetre)) return onglets;
    for (wxWindow* enfant : fenetre->GetChildren())
        if (wxNotebook* onglets = Onglets(enfant)) return onglets;
    return nullptr;
}
}  // namespace

wxHtmlHelpFrame* TControleurAide::CreateHelpFrame(wxHtmlHelpData* donnees) {
    wxHtmlHelpFrame* cadre = wxHtmlHelpController::CreateHelpFrame(donnees);
    // Esc closes the help, wherever its focus is, as its close box does.
    cadre->Bind(wxEVT_CHAR_HOOK, [cadre](wxKeyEvent& touche) {
        if (touche.GetKeyCode() == WXK_ESCAPE && !touche.HasAnyModifiers()) cadre->Close();
        else touche.Skip();
    });
    // The toolkit lays out its side pages (contents, index, search) only
    // once they are on screen: at the first show each page's controls stand
    // at their smallest, and the index list, already full, is too small for
    // its scroll bars (GTK then prints criticals). Laid out now at the size
    // the frame gives them, they show as they will stay.
    DonneTailleAvantAffichage(*cadre);  // its toolbar, as the main window's
    wxNotebook* onglets = Onglets(cadre);
    if (!onglets) return cadre;
    cadre->SendSizeEvent();  // the frame's layout down to the notebook
    for (size_t i = 0; i < onglets->GetPageCount(); ++i) {
        wxWindow* page = onglets->GetPage(i);
        page->SetSize(onglets->GetClientSize());
        page->Layout();
    }
    return cadre;
}
