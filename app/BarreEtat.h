// The main window's status bar. The toolkit's own bar repaints itself at
// once, waiting for the display, each time a field changes; the series'
// progress changes with every game, so this one repaints at the window's
// next frame like everything else, and redraws only the fields asked for.
#pragma once
#include <wx/statusbr.h>

class TBarreEtat : public wxStatusBar {
public:
    TBarreEtat(wxWindow* parent, wxWindowID id, long style, const wxString& nom)
        : wxStatusBar(parent, id, style, nom) {}

protected:
    void DoUpdateStatusText(int champ) override;
    void DrawField(wxDC& dc, int champ, int hauteurTexte) override;
};
