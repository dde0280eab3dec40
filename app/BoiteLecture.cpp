#include "app/BoiteLecture.h"

#include <memory>

#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/time.h>

namespace {
// Long enough for a window manager to map the box, short enough that a
// display that never draws it does not hold the start up for long.
constexpr int AttenteDessinMs = 1000;
constexpr int Marge = 20;
}  // namespace

TBoiteLecture::TBoiteLecture(const wxString& texte, const wxRect& zone) {
    // Without a parent: the main window, not shown yet, may still fail to
    // be built, and the box must not go with it.
    m_cadre = new wxFrame(nullptr, wxID_ANY, texte, wxDefaultPosition, wxDefaultSize,
                          wxFRAME_TOOL_WINDOW | wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP | wxBORDER_SIMPLE);
    // A thin edge of its own: the box has no title bar.
    auto* panneau = new wxPanel(m_cadre, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE);
    auto* pile = new wxBoxSizer(wxVERTICAL);
    pile->Add(new wxStaticText(panneau, wxID_ANY, texte), wxSizerFlags().Border(wxALL, Marge));
    panneau->SetSizerAndFit(pile);  // its edge included
    m_cadre->SetClientSize(panneau->GetSize());
    const wxSize taille = m_cadre->GetSize();
    m_cadre->Move(zone.x + (zone.width - taille.x) / 2, zone.y + (zone.height - taille.y) / 2);
    panneau->Bind(wxEVT_PAINT, [this](wxPaintEvent& evenement) {
        m_dessinee = true;
        evenement.Skip();
    });
    m_cadre->Show();
    // The reading that follows keeps the loop from running: the box is
    // drawn now. Only the display's own work is done meanwhile (mapping,
    // layout, painting); the player's input and the game's queued events
    // wait, so nothing reaches the main window, which is still being built.
    wxEventLoopBase* boucle = wxEventLoopBase::GetActive();
    std::unique_ptr<wxEventLoopBase> provisoire;
    if (!boucle) {
        provisoire = std::make_unique<wxGUIEventLoop>();
        boucle = provisoire.get();
    }
    const wxLongLong fin = wxGetLocalTimeMillis() + AttenteDessinMs;
    while (!m_dessinee && wxGetLocalTimeMillis() < fin) {
        boucle->YieldFor(wxEVT_CATEGORY_UI);
        if (!m_dessinee) wxMilliSleep(2);
    }
    m_cadre->Update();  // what was drawn reaches the display before the reading
}

TBoiteLecture::~TBoiteLecture() {
    m_cadre->Hide();
    m_cadre->Destroy();
}
