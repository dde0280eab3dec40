#include "app/BoiteMessage.h"

#include <wx/msgdlg.h>  // before the generic box, which builds on it

#include <wx/generic/msgdlgg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

#include "i18n/Dictionnaire.h"

namespace {
// The widest a box may be: the window it belongs to, or the screen.
int LargeurMax(wxWindow* parent) {
    wxWindow* cadre = parent ? wxGetTopLevelParent(parent) : nullptr;
    const int ecran = wxSystemSettings::GetMetric(wxSYS_SCREEN_X);
    const int largeur = cadre ? cadre->GetSize().x : ecran;
    return std::max(std::min(largeur, ecran > 0 ? ecran : largeur), 200);
}

// The toolkit's box, with a strut as wide as the title bar needs, its lines
// broken so that it is never wider than its window.
class TBoiteLarge : public wxGenericMessageDialog {
public:
    TBoiteLarge(wxWindow* parent, const wxString& texte, const wxString& titre)
        : wxGenericMessageDialog(parent, texte, titre, wxOK | wxCENTRE), m_largeurMax(LargeurMax(parent)) {
        SetOKLabel(wxString(Traduit(L"OK")));  // the game's language, not the system's
    }

    // Lays the box out without showing it.
    wxSize Dispose() {
        DoCreateMsgdialog();
        return GetSize();
    }

protected:
    void AddMessageDialogDetails(wxSizer* sizer) override {
        // Each line of the text is a label of its own by now: one too wide
        // is broken, the text itself stays as given.
        for (wxWindow* enfant : GetChildren())
            if (auto* ligne = dynamic_cast<wxStaticText*>(enfant)) ligne->Wrap(m_largeurMax - MargeTexte);
        // Called once the box exists. The title is drawn in a larger, bold
        // font; the title bar's buttons take their own room beside it.
        wxFont police = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Bold();
        police.SetPointSize(police.GetPointSize() + 2);
        int largeur = 0, hauteur = 0;
        GetTextExtent(GetTitle(), &largeur, &hauteur, nullptr, nullptr, &police);
        sizer->Add(std::min(largeur + MargeTitre, m_largeurMax - MargeTexte), 0);
    }

private:
    // Beside the text: the icon, the borders and the window's frame.
    static constexpr int MargeTexte = 120;
    int m_largeurMax;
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
