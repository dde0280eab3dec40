/*
 * Builds a small window from sizers, with the picture panel on the left and the texts and a button
 * on the right. Closing takes one path: the button calls OnFermer, and the close box reaches it
 * through OnClose with an event of its own. OnFermer destroys nothing; it posts a button event to
 * the parent and leaves the window to it.
 */
#include "commands/APropos.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/icon.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/Apparence.h"
#include "app/PourMille.h"
#include "commands/Identifiants.h"
#include "commands/Images.h"

wxBEGIN_EVENT_TABLE(wxPanelArdoise, wxPanel)
    EVT_PAINT(wxPanelArdoise::OnPaint)
wxEND_EVENT_TABLE()

wxPanelArdoise::wxPanelArdoise(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE,
              "panel") {}

void wxPanelArdoise::OnPaint(wxPaintEvent&) {
    const wxBitmap image = ImageAPropos();
    wxPaintDC dc(this);
    dc.DrawBitmap(image, 0, 0, false);
}

wxBEGIN_EVENT_TABLE(APropos, wxFrame)
    EVT_BUTTON(ID_FERMER_APROPOS, APropos::OnFermer)
    EVT_CLOSE(APropos::OnClose)
wxEND_EVENT_TABLE()

APropos::APropos(wxWindow* parent, wxWindowID id)
    : wxFrame(parent, id, "A propos", wxPoint(300, 100), wxDefaultSize,
              wxDEFAULT_FRAME_STYLE | wxFULL_REPAINT_ON_RESIZE, "frame") {
    AppliquePolicePetite(this);
    SetBackgroundColour(CouleurFond());
    const wxRect& r = RectangleParDefaut();
    // With the default rectangle this gives x = 250 + 375 = 625 and y = 50 + 235 = 285, its
    // centre. Only the position lasts: Fit, below, replaces the 300 x 100 size.
    SetSize(r.x + r.width / 2, r.y + r.height / 2, 300, 100, wxSIZE_AUTO);
    SetIcon(IconeJeu());

    // The builder's name and town: two texts of the program's own, not
    // catalogue keys.
    const wxString auteur = wxString::FromUTF8(QUELMOR_AUTEUR);
    const wxString ville = wxString::FromUTF8(QUELMOR_VILLE);
    const wxString nom = "Quelmor";
    const wxString version = wxString("1.1.1.5") + " W" + " 32";
    const wxString date = wxString::FromUTF8("décembre 2005 / octobre 2020");

    auto* ardoise = new wxPanelArdoise(this);

    auto* cadre = new wxStaticBoxSizer(wxHORIZONTAL, this, auteur + " " + ville);
    auto* gauche = new wxBoxSizer(wxVERTICAL);
    auto* droite = new wxBoxSizer(wxVERTICAL);
    gauche->Add(ardoise, 1, wxEXPAND | wxALL, 0);
    for (const wxString& texte : {nom, version, date})
        droite->Add(new wxStaticText(this, wxID_ANY, texte, wxDefaultPosition, wxDefaultSize, 0,
                                     "staticText"),
                    1, wxEXPAND | wxALL, 4);
    droite->Add(new wxButton(this, ID_FERMER_APROPOS, "Fermer", wxDefaultPosition, wxDefaultSize,
                             0, wxDefaultValidator, "button"),
                1, wxEXPAND | wxALL, 4);
    cadre->Add(gauche, 1, wxEXPAND | wxALL, 4);
    cadre->Add(droite, 1, wxALL, 4);
    SetSizer(cadre);
    Fit();
}

void APropos::OnFermer(wxCommandEvent&) {
    wxWindow* parent = GetParent();
    if (!parent) return;
    // Identifier 0 is none of the game's commands, so the parent can know the event only by its
    // object, this window, or by its string. wxPostEvent queues a copy: the local event may go out
    // of scope, and the parent acts after this handler has returned.
    wxCommandEvent avis(wxEVT_BUTTON, 0);
    avis.SetEventObject(this);
    avis.SetString("Fermeture");
    wxPostEvent(parent, avis);
}

void APropos::OnClose(wxCloseEvent&) {
    // The close box only hides the window, through the parent.
    wxCommandEvent fermer(wxEVT_BUTTON, 0);
    OnFermer(fermer);
}
