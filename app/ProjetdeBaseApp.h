// The application object: builds the main window and watches every event
// for the Esc key.
#pragma once
#include <wx/app.h>

class MainFrame;

class ProjetdeBaseApp : public wxApp {
public:
    bool OnInit() override;
    int FilterEvent(wxEvent& event) override;

    MainFrame* m_fenetre = nullptr;  // not owned: the toolkit destroys it
};

wxDECLARE_APP(ProjetdeBaseApp);
