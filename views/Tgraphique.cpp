// Minimal view: construction and configuration only (drawing comes next).
#include "views/Tgraphique.h"

#include "model/Grille.h"

wxBEGIN_EVENT_TABLE(Tgraphique, wxWindow)
wxEND_EVENT_TABLE()

Tgraphique::Tgraphique(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& taille,
                       int cote, const wxString& bulle)
    : wxWindow(parent, id, pos, taille, wxFULL_REPAINT_ON_RESIZE, "panel"), m_cote(cote) {
    SetToolTip(bulle);
}

Tgraphique::Tgraphique(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& taille,
                       int cote, TPersonnalite* personnalite, const wxString& bulle)
    : Tgraphique(parent, id, pos, taille, cote, bulle) {
    m_personnalite = personnalite;
    m_graphe = true;
}

void Tgraphique::AttacheGrille(TGrille& grille) {
    m_cases = grille.cases;
    grille.vue = this;
}

void Tgraphique::ConfigureGrille(bool machine, bool propre) {
    m_graphe = false; m_machine = machine; m_propre = propre;
    FixeActif(false); FixeReperes(!machine); FixeVisible(true);
}

void Tgraphique::ConfigureGraphe(bool machine, bool propre) {
    m_graphe = true; m_machine = machine; m_propre = propre;
    FixeActif(true); FixeReperes(false); FixeVisible(true);
}

void Tgraphique::FixeActif(bool actif) { Enable(actif); }
void Tgraphique::ReprendCote() { m_cote = TailleGrille; }
void Tgraphique::Rafraichit() { Refresh(); }
void Tgraphique::OnPaint(wxPaintEvent&) {}
void Tgraphique::OnClic(wxMouseEvent&) {}
void Tgraphique::Dessine(wxDC&) {}
wxPoint Tgraphique::EcranVersCase(int, int) const { return wxPoint(0, 0); }
