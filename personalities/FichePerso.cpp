// Minimal card: construction only (the card's controls come next).
#include "personalities/FichePerso.h"

wxBEGIN_EVENT_TABLE(FichePerso, wxFrame)
wxEND_EVENT_TABLE()

FichePerso::FichePerso(wxWindow* parent, wxWindowID id, TPersonnalite*, TPersonnalite*)
    : wxFrame(parent, id, "Personnalité", wxPoint(300, 100), wxSize(100, 100),
              wxDEFAULT_FRAME_STYLE | wxFULL_REPAINT_ON_RESIZE, "frame") {}

void FichePerso::RemplitListe() {}
void FichePerso::Dispose() {}
void FichePerso::OnPaint(wxPaintEvent&) {}
void FichePerso::OnEffacePersonnalite(wxCommandEvent&) {}
void FichePerso::OnSupprimeJoueur(wxCommandEvent&) {}
void FichePerso::OnClose(wxCloseEvent&) { Hide(); }
void FichePerso::OnChoixJoueur(wxCommandEvent&) {}
void FichePerso::OnNouveauJoueur(wxCommandEvent&) {}
