#include "app/BarreEtat.h"

#include <wx/control.h>
#include <wx/dc.h>

namespace {
// The text broken in two where the first line fits: after a separator if
// one allows it, else at the last space that does.
void Coupe(wxDC& dc, const wxString& texte, int largeur, wxString& un, wxString& deux) {
    const wxString separateur = L" \u2014 ";
    size_t coupe = wxString::npos;
    for (size_t p = texte.find(separateur); p != wxString::npos; p = texte.find(separateur, p + 1))
        if (dc.GetTextExtent(texte.Left(p)).x <= largeur) coupe = p;
    size_t saut = separateur.length();
    if (coupe == wxString::npos) {
        saut = 1;
        for (size_t p = texte.find(' '); p != wxString::npos; p = texte.find(' ', p + 1))
            if (dc.GetTextExtent(texte.Left(p)).x <= largeur) coupe = p;
    }
    if (coupe == wxString::npos) {
        un = texte;
        deux.clear();
        return;
    }
    un = texte.Left(coupe);
    deux = texte.Mid(coupe + saut);
}
}  // namespace

TBarreEtat::TBarreEtat(wxWindow* parent, wxWindowID id, long style, const wxString& nom)
    // The tooltip is set here, to the whole line, not only once cut.
    : wxStatusBar(parent, id, style & ~wxSTB_SHOW_TIPS, nom) {
    SetMinHeight(DoGetBestSize().y - 2 * GetBorderY());
}

wxSize TBarreEtat::DoGetBestSize() const {
    return wxSize(wxStatusBar::DoGetBestSize().x, 2 * GetCharHeight() + 2 * GetBorderY() + 2);
}

void TBarreEtat::DoUpdateStatusText(int champ) {
    wxRect rectangle;
    if (GetFieldRect(champ, rectangle)) Refresh(true, &rectangle);
    // The whole status line, however it is shown.
    if (champ == 0) SetToolTip(GetStatusText(0));
}

void TBarreEtat::DrawField(wxDC& dc, int champ, int hauteurTexte) {
    // The toolkit redraws every field at each repaint, measuring its text to
    // shorten it; the progress alone changes at every game of a series.
    wxRect rectangle;
    if (GetFieldRect(champ, rectangle) && GetUpdateRegion().Contains(rectangle) == wxOutRegion) return;
    wxStatusBar::DrawField(dc, champ, hauteurTexte);
}

const std::vector<wxString>& TBarreEtat::LignesAffichees(int champ) const {
    static const std::vector<wxString> aucune;
    return champ >= 0 && static_cast<size_t>(champ) < m_lignes.size() ? m_lignes[static_cast<size_t>(champ)]
                                                                       : aucune;
}

void TBarreEtat::DrawFieldText(wxDC& dc, const wxRect& rectangle, int champ, int hauteurTexte) {
    const wxString texte = GetStatusText(champ);
    const int largeur = rectangle.width - 2 * GetBorderX();
    if (m_lignes.size() <= static_cast<size_t>(champ)) m_lignes.resize(static_cast<size_t>(champ) + 1);
    std::vector<wxString>& lignes = m_lignes[static_cast<size_t>(champ)];
    if (dc.GetTextExtent(texte).x <= largeur || rectangle.height < 2 * hauteurTexte) {
        // One line: the toolkit ends it with an ellipsis when it must.
        wxStatusBar::DrawFieldText(dc, rectangle, champ, hauteurTexte);
        lignes = {dc.GetTextExtent(texte).x <= largeur
                      ? texte
                      : wxControl::Ellipsize(texte, dc, wxELLIPSIZE_END, largeur, wxELLIPSIZE_FLAGS_NONE)};
        return;
    }
    wxString un, deux;
    Coupe(dc, texte, largeur, un, deux);
    // What the two lines cannot hold ends with an ellipsis: the tooltip
    // has it all.
    const bool coupe = dc.GetTextExtent(un).x > largeur || dc.GetTextExtent(deux).x > largeur;
    if (dc.GetTextExtent(un).x > largeur)
        un = wxControl::Ellipsize(un, dc, wxELLIPSIZE_END, largeur, wxELLIPSIZE_FLAGS_NONE);
    if (dc.GetTextExtent(deux).x > largeur)
        deux = wxControl::Ellipsize(deux, dc, wxELLIPSIZE_END, largeur, wxELLIPSIZE_FLAGS_NONE);
    lignes = {un, deux};
    const int x = rectangle.x + GetBorderX();
    const int y = rectangle.y + (rectangle.height - 2 * hauteurTexte) / 2;
    dc.SetClippingRegion(rectangle);
    dc.DrawText(un, x, y);
    dc.DrawText(deux, x, y + hauteurTexte);
    dc.DestroyClippingRegion();
    m_panes[static_cast<size_t>(champ)].SetIsEllipsized(coupe);
}
