// The main window's status bar. The toolkit's own bar repaints itself at
// once, waiting for the display, each time a field changes; the series'
// progress changes with every game, so this one repaints at the window's
// next frame like everything else, and redraws only the fields asked for.
// It has room for two lines: a status line too long for one is broken
// rather than cut short, a second line still too long ends with an
// ellipsis, and its tooltip holds the whole line.
#pragma once
#include <vector>

#include <wx/statusbr.h>

class TBarreEtat : public wxStatusBar {
public:
    TBarreEtat(wxWindow* parent, wxWindowID id, long style, const wxString& nom);
    // The lines a field was last drawn with, as they show.
    const std::vector<wxString>& LignesAffichees(int champ) const;

protected:
    void DoUpdateStatusText(int champ) override;
    void DrawField(wxDC& dc, int champ, int hauteurTexte) override;
    void DrawFieldText(wxDC& dc, const wxRect& rectangle, int champ, int hauteurTexte) override;
    wxSize DoGetBestSize() const override;

private:
    std::vector<std::vector<wxString>> m_lignes;
};
