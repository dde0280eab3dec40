// Help books and the disclaimer picture, both chosen by catalogue keys so
// that they follow the current language.
#include <wx/bitmap.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/splash.h>

#include "app/Cede.h"
#include "app/ChargeurAide.h"
#include "app/MainFrame.h"
#include "commands/LangueBoiteAOutils.h"
#include "i18n/Dictionnaire.h"
#include "personalities/EchecProfils.h"

void MainFrame::OnAide(wxCommandEvent&) {
    TDictionnaire dico;
    // The help window is built anew each time it opens: its own controls
    // then read in the game's language.
    ChoisitLangueBoiteAOutils(TDictionnaire::LangueCourante());
    std::wstring raison;
    wxHtmlHelpController* aide = Aide(raison);
    const TModuleAide* module = aide ? ModuleAide(raison) : nullptr;
    if (!module) {
        EcritJournal(dico.Traduit(L"Erreur: impossible d'ouvrir l'aide") + EntreParentheses(raison));
        return;
    }
    module->montre(aide, wxString(dico.Traduit(L"Aide : %s")), wxString(dico.Traduit(L"qelmorfra")));
}

void MainFrame::OnAvertissement(wxCommandEvent&) {
    TDictionnaire dico;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    const wxString chemin = m_repertoireRessources + "/" + dico.Traduit(L"DisclaimimageFra.png");
    wxBitmap image;
    bool lue = false;
    {
        // A missing or unreadable picture simply shows nothing.
        wxLogNull silence;
        lue = wxFileExists(chemin) && image.LoadFile(chemin, wxBITMAP_TYPE_PNG) && image.IsOk();
    }
    if (lue) {
        // Owns itself and goes away on its own.
        new wxSplashScreen(image, wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_TIMEOUT, 6000, nullptr,
                           wxID_ANY, wxDefaultPosition, wxDefaultSize,
                           wxSIMPLE_BORDER | wxSTAY_ON_TOP);
    }
    // Shows the picture at once; never a nested yield, since the command may
    // arrive while a running game has itself yielded.
    CedeUneFois();
}
