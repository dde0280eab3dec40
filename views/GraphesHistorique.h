// The History page's charts, drawn with the toolkit's own drawing: the
// shots curve, the wins and losses strip and the 5 x 5 class maps. They
// show a player's history that the page owns, and the game chosen in its
// list; they decide nothing.
#pragma once
#include <wx/colour.h>
#include <wx/window.h>

struct THistoriqueJoueur;

class TGrapheHistorique : public wxWindow {
public:
    TGrapheHistorique(wxWindow* parent, const wxSize& tailleMin);
    // What to show: the page's history (kept by the page) and its chosen
    // game (-1 for none).
    void Montre(const THistoriqueJoueur* historique, int choisie);

    // The colours a player reads the curves by.
    static wxColour CouleurOrdinateur();  // the computer's shots, game by game
    static wxColour CouleurMoyenne();     // their moving average
    static wxColour CouleurJoueur();      // the player's own shots
    static wxColour CouleurVictoire();
    static wxColour CouleurDefaite();
    static wxColour CouleurChoisie();     // the chosen game
    static constexpr int LargeurMoyenne = 10;

    // The plot area inside the window, where values are drawn.
    wxRect Zone() const;

protected:
    virtual void Dessine(wxDC& dc) = 0;
    const THistoriqueJoueur* m_historique = nullptr;
    int m_choisie = -1;
    // Axes with numbers: x the games 1..n, y from 0 to `haut`.
    void Axes(wxDC& dc, const wxRect& zone, int n, double haut, const wxString& unite) const;
    // The x of game i (0-based) of n in the zone.
    static int X(const wxRect& zone, int i, int n);
    static int Y(const wxRect& zone, double v, double haut);
    void Titre(wxDC& dc, const wxString& titre) const;

private:
    void OnPaint(wxPaintEvent& evenement);
};

// The computer's shots to sink the player's fleet, game after game, with
// their moving average, and the player's own shots beside them.
class TCourbeTirs : public TGrapheHistorique {
public:
    explicit TCourbeTirs(wxWindow* parent);

protected:
    void Dessine(wxDC& dc) override;
};

// Wins and losses, game after game, and the share of wins over the last ten.
class TBandeVictoires : public TGrapheHistorique {
public:
    explicit TBandeVictoires(wxWindow* parent);

protected:
    void Dessine(wxDC& dc) override;
};

// A 5 x 5 map of fleet classes: how often the player laid each out, or how
// often the computer expected each.
class TCarteClasses : public TGrapheHistorique {
public:
    TCarteClasses(wxWindow* parent, bool attendues);
    // The pixel rectangle of cell (compactness c, marginality m).
    wxRect Cellule(int c, int m) const;

protected:
    void Dessine(wxDC& dc) override;

private:
    bool m_attendues;
};
