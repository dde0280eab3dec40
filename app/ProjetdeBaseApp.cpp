#include "app/ProjetdeBaseApp.h"

#include "app/CheminsOctets.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/CochesSansSvg.h"
#include "app/FinDeSession.h"
#include "app/MainFrame.h"
#include "app/SansOpenGL.h"

bool ProjetdeBaseApp::OnInit() {
    OublieEcartOpenGL();  // the toolkit has read it
    PrendCheminsEnOctets();
    CochesSansSvg();      // before the window's radio boxes
    // Should the construction throw, the new-expression gives the frame's
    // memory back before the exception leaves here; the toolkit then ends
    // the program.
    m_fenetre = new MainFrame();
    InstalleFinDeSession(*this);
    m_fenetre->Show();
    // Starting the toolkit, reading the theme and building the catalogue
    // free much more than they keep; the C library holds on to those pages
    // unless asked. Once the window is up they go back to the system.
#ifdef __GLIBC__
    CallAfter([] { malloc_trim(0); });
#endif
    return true;
}

int ProjetdeBaseApp::FilterEvent(wxEvent& event) {
    if (event.GetEventType() != wxEVT_KEY_DOWN) return Event_Skip;
    const auto& touche = static_cast<const wxKeyEvent&>(event);
    if (touche.GetKeyCode() != WXK_ESCAPE) return Event_Skip;
    // A disclaimer splash has no parent and may outlive the main window:
    // ask the window's own access point, which is cleared when it dies.
    MainFrame* fenetre = FenetrePrincipale();
    // Anywhere else Esc does what the toolkit does: close the menu, the
    // dialog, the help window.
    if (!fenetre || !fenetre->EchapPourLaPartie(touche)) return Event_Skip;
    fenetre->OnEchap(event);
    return Event_Processed;
}
