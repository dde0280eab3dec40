#include "app/BoiteMessage.h"

#include <wx/msgdlg.h>  // before the generic box, which builds on it

#include <wx/generic/msgdlgg.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "i18n/Dictionnaire.h"

namespace {
// The toolkit's box, with a strut as wide as the title bar needs.
class TBoiteLarge : public wxGenericMessageDialog {
public:
    TBoiteLarge(wxWindow* parent, const wxString& texte, const wxString& titre)
        : wxGenericMessageDialog(parent, texte, titre, wxOK | wxCENTRE) {
        SetOKLabel(wxString(Traduit(L"OK")));  // the game's language, not the system's
    }

    // Lays the box out without showing it.
    wxSize Dispose() {
        DoCreateMsgdialog();
        return GetSize();
    }

protected:
    void AddMessageDialogDetails(wxSizer* sizer) override {
        // Called once the box exists. The title is drawn in a larger, bold
        // font; the title bar's buttons take their own room beside it.
        wxFont police = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Bold();
        police.SetPointSize(police.GetPointSize() + 2);
        int largeur = 0, hauteur = 0;
        GetTextExtent(GetTitle(), &largeur, &hauteur, nullptr, nullptr, &police);
        sizer->Add(largeur + MargeTitre, 0);
    }
};
}  // namespace

int BoiteMessage(wxWindow* parent, const wxString& texte, const wxString& titre) {
    TBoiteLarge boite(parent, texte, titre);
    return boite.ShowModal();
}

wxSize TailleBoiteMessage(wxWindow* parent, const wxString& texte, const wxString& titre) {
    TBoiteLarge boite(parent, texte, titre);
    return boite.Dispose();
}
