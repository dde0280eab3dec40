// A profile of many players takes a moment to read: while it is read, the
// window says so in its status line and shows the busy pointer. At start,
// before the window is on screen, a small box says it instead.
#pragma once
#include <memory>

#include <wx/string.h>
#include <wx/utils.h>

class TBoiteLecture;
class wxFrame;

class TAnnonceLecture {
public:
    // Nothing is shown for a file of fewer records than that.
    static constexpr long long EnregistrementsAnnonces = 200000;

    TAnnonceLecture(wxFrame& fenetre, const wxString& chemin);
    ~TAnnonceLecture();
    TAnnonceLecture(const TAnnonceLecture&) = delete;
    TAnnonceLecture& operator=(const TAnnonceLecture&) = delete;

private:
    wxFrame& m_fenetre;
    std::unique_ptr<wxBusyCursor> m_occupe;
    std::unique_ptr<TBoiteLecture> m_boite;  // at start only
    wxString m_avant;  // the status line's text, given back afterwards
    bool m_annonce = false;
};
