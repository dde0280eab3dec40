// The personality card: who plays as the second side, the two preference
// charts, and the commands to create, delete and erase players.
#pragma once
#include <wx/frame.h>

struct TPersonnalite;
class TBoiteJoueurs;
class Tgraphique;
class wxButton;
class wxStaticText;

class FichePerso : public wxFrame {
public:
    FichePerso(wxWindow* parent, wxWindowID id, TPersonnalite* persoJoueur1,
               TPersonnalite* persoJoueur2);

    void RemplitListe();
    void Dispose();

    void OnPaint(wxPaintEvent& event);
    void OnEffacePersonnalite(wxCommandEvent& event);
    void OnSupprimeJoueur(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnChoixJoueur(wxCommandEvent& event);
    void OnNouveauJoueur(wxCommandEvent& event);

    TBoiteJoueurs* m_choixJoueur = nullptr;
    Tgraphique* m_grapheJoueur = nullptr;
    Tgraphique* m_grapheAdversaire = nullptr;
    wxStaticText* m_texteScore = nullptr;
    wxStaticText* m_texteX = nullptr;
    wxStaticText* m_texteY = nullptr;
    wxButton* m_boutonEfface = nullptr;
    wxButton* m_boutonSupprime = nullptr;
    int m_largeur = 200;

private:
    wxDECLARE_EVENT_TABLE();
};
