// The About window: who made the game, its version, and a picture.
#pragma once
#include <wx/frame.h>
#include <wx/panel.h>

// The panel that shows the About picture at its top-left corner.
class wxPanelArdoise : public wxPanel {
public:
    explicit wxPanelArdoise(wxWindow* parent);
    void OnPaint(wxPaintEvent& event);

private:
    wxDECLARE_EVENT_TABLE();
};

class APropos : public wxFrame {
public:
    APropos(wxWindow* parent, wxWindowID id);

    // Tells the parent to hide this window: the window itself is kept.
    void OnFermer(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

private:
    wxDECLARE_EVENT_TABLE();
};
