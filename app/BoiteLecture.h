// A small box on its own that says a profile is being read, for the start,
// when the main window is not on screen yet. It is drawn before the reading
// begins and goes away with the object.
#pragma once
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxFrame;

class TBoiteLecture {
public:
    // Centred on `zone`, where the main window will appear.
    TBoiteLecture(const wxString& texte, const wxRect& zone);
    ~TBoiteLecture();
    TBoiteLecture(const TBoiteLecture&) = delete;
    TBoiteLecture& operator=(const TBoiteLecture&) = delete;

private:
    wxFrame* m_cadre;
    bool m_dessinee = false;
};
