/*
 * Hands out shared colours, built on first call and kept until exit, and shrinks a window's font.
 */
#include "app/Apparence.h"

#include <wx/settings.h>
#include <wx/window.h>

const wxColour& CouleurFond() {
    // Keeps the first answer: a system theme changed while the game runs is not picked up.
    static const wxColour fond = wxSystemSettings::GetColour(wxSYS_COLOUR_ACTIVEBORDER);
    return fond;
}

void AppliquePolicePetite(wxWindow* fenetre) {
    wxFont police = fenetre->GetFont();
    // This alters a copy; the window takes the size only through SetFont.
    police.SetPointSize(8);
    fenetre->SetFont(police);
}

const std::array<wxColour, 8>& Palette() {
    static const std::array<wxColour, 8> couleurs = {
        wxColour(128, 128, 128), wxColour(255, 251, 240), wxColour(0, 255, 255),
        wxColour(192, 192, 192), wxColour(255, 0, 0),     wxColour(0, 0, 0),
        wxColour(255, 255, 0),   wxColour(0, 255, 0)};
    return couleurs;
}
