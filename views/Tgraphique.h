// The one drawing window of the game: a grid of squares, or a personality
// chart, scaled to whatever size it is given (10000 x 10000 view units).
#pragma once
#include <wx/window.h>

#include "model/Case.h"
#include "model/Dimensions.h"
#include "model/VueGrille.h"

class TGrille;
struct TPersonnalite;
class wxDC;

class Tgraphique : public wxWindow, public TVueGrille {
public:
    // Grid mode
    Tgraphique(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& taille,
               int cote, const wxString& bulle);
    // Chart mode
    Tgraphique(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& taille,
               int cote, TPersonnalite* personnalite, const wxString& bulle);

    // Ties the view to its grid: the view shows the grid's squares, the grid knows its view.
    void AttacheGrille(TGrille& grille);

    void ConfigureGrille(bool machine, bool propre);
    void ConfigureGraphe(bool machine, bool propre);
    void FixeReperes(bool reperes) { m_reperes = reperes; }

    // TVueGrille
    void FixeVisible(bool visible) override { m_visible = visible; }
    void FixeActif(bool actif) override;
    void ReprendCote() override;
    void Rafraichit() override;

    void OnPaint(wxPaintEvent& event);
    void OnClic(wxMouseEvent& event);
    void Dessine(wxDC& dc);
    wxPoint EcranVersCase(int x, int y) const;  // (column, row)

    TCase (*m_cases)[TailleMaxGrille] = nullptr;  // the shown grid's squares [colonne][ligne]
    TPersonnalite* m_personnalite = nullptr;
    bool m_machine = false;
    bool m_propre = false;
    bool m_graphe = false;
    int m_cote = 10;
    bool m_reperes = false;
    bool m_visible = true;

private:
    wxDECLARE_EVENT_TABLE();
};
