#include "app/AnnonceLecture.h"

#include <sys/stat.h>

#include <wx/frame.h>
#include <wx/statusbr.h>

#include "app/BoiteLecture.h"
#include "i18n/Dictionnaire.h"
#include "personalities/Personnalite.h"

TAnnonceLecture::TAnnonceLecture(wxFrame& fenetre, const wxString& chemin) : m_fenetre(fenetre) {
    // The size alone: asking it never blocks, whatever stands at that name.
    struct stat etat;
    const auto octets = chemin.fn_str();
    if (!octets.data() || ::stat(octets.data(), &etat) != 0 || !S_ISREG(etat.st_mode) ||
        etat.st_size < EnregistrementsAnnonces * static_cast<long long>(sizeof(TPersonnalite)))
        return;
    m_occupe = std::make_unique<wxBusyCursor>();
    if (!m_fenetre.IsShown()) {
        // At start: the window shows once the profile is read. The box
        // stands where the window will appear and draws itself at once.
        m_boite = std::make_unique<TBoiteLecture>(Traduit(L"Lecture des profils…"), m_fenetre.GetRect());
        return;
    }
    wxStatusBar* barre = m_fenetre.GetStatusBar();
    if (!barre) return;
    m_avant = barre->GetStatusText(0);
    barre->SetStatusText(Traduit(L"Lecture des profils…"), 0);
    // Asked to be drawn now: the reading keeps the window from drawing
    // until it ends.
    barre->Update();
    m_annonce = true;
}

TAnnonceLecture::~TAnnonceLecture() {
    wxStatusBar* barre = m_fenetre.GetStatusBar();
    if (m_annonce && barre) barre->SetStatusText(m_avant, 0);
}
