// The one drawing window of the game: a grid of squares, or a personality
// chart, scaled to whatever size it is given (10000 x 10000 view units).
#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/graphics.h>
#include <wx/region.h>
#include <wx/window.h>

#include "model/Case.h"
#include "model/Dimensions.h"
#include "model/VueGrille.h"
#include "views/ImageAffichage.h"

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
    // The grid's name written beneath its board, where the margin has room
    // for it: the view's tooltip, in the language of the last relabelling.
    void FixeLegende(bool legende);
    void MajLegende();  // the tooltip changed language: the name follows
    // Where the name is written, in pixels of the view; empty when it is not.
    wxRect RectangleLegende() const;

    // TVueGrille
    void FixeVisible(bool visible) override { m_visible = visible; }
    void FixeActif(bool actif) override;
    void ReprendCote() override;
    void Rafraichit() override;
    void MarqueDernierTir(int colonne, int ligne) override;
    void MontreFlotte(const TGrille* flotte) override;
    void MarqueContredite(int colonne, int ligne) override;

    // Marks drawn over the squares, after them: the last shot, the keyboard
    // cursor while the view has the focus, the revealed fleet.
    void DessineMarques(wxDC& dc);
    // A mark left `ancienne` and reached `nouvelle`: only those squares are
    // repainted (a column or row of -1 is no square).
    void RafraichitCases(const wxPoint& ancienne, const wxPoint& nouvelle);
    // The keyboard: the human's grids take the focus, the arrows move the
    // cursor, Enter or Space act as a click on its square.
    bool AcceptsFocus() const override;
    void OnTouche(wxKeyEvent& event);
    void OnFocus(wxFocusEvent& event);
    void ActionneCase(int colonne, int ligne);

    void OnPaint(wxPaintEvent& event);
    void OnClic(wxMouseEvent& event);
    // The toolkit turns the second of two quick presses into a double click:
    // on a chart it counts as the click it is.
    void OnDoubleClic(wxMouseEvent& event);
    // Whole ships on the construction grid: a press starts a gesture, the
    // moves and the release go to it (game/GesteConstruction.h). True when
    // the press was taken for one.
    bool GesteSouris(wxMouseEvent& event);
    void OnGlisse(wxMouseEvent& event);
    void OnRelache(wxMouseEvent& event);
    void OnCapturePerdue(wxMouseCaptureLostEvent& event);
    // Shift and the arrows, Enter, Esc and R while a ship is drawn or moved
    // at the keyboard. True when the key was taken.
    bool GesteClavier(wxKeyEvent& event);
    // The squares of the ship in the gesture, green where it may be laid,
    // red where not.
    void DessineApercu(wxDC& dc);
    void Dessine(wxDC& dc);  // the whole view, from nothing

    // A grid view draws what changed. It keeps the look of every square as
    // last drawn; the background, the board, its labels and its empty
    // squares are drawn once into a bitmap, kept until the view's size, the
    // grid's side, the labels or the colours change.
    //
    // The one place where changes are found: every square whose look
    // differs from what was drawn is repainted, within one rectangle around
    // them all, which is returned. Anything new that a square shows goes into Apparence.
    wxRegion RafraichitChangements();
    // What decides how a square is drawn: equal values draw equal pixels.
    uint32_t Apparence(int colonne, int ligne) const;
    // The pixels of a square: the squares of a grid tile the board, and each
    // one draws inside its own, so that a square is drawn alone.
    wxRect RectangleCase(int colonne, int ligne) const;
    // Over whatever the device holds there (a tile's smoothed edges blend
    // with it).
    void DessineCaseSeule(wxDC& dc, const TCase& c);
    // Draws the part of the view inside `zone`, pixel for pixel as Dessine
    // draws it over the background, leaving the rest of the device alone.
    void DessineZone(wxDC& dc, const wxRegion& zone);
    // Every square is painted as it is now: nothing waits for a repaint.
    bool AJour() const;
    wxPoint EcranVersCase(int x, int y) const;  // (column, row)

    // Geometry. View units and board units both run 0..10000; the board
    // sits inside the view's margin, the squares inside the board's bevel.
    static constexpr int LargeurVue = 10000;
    static constexpr int HauteurVue = 10000;
    static constexpr int BiseauPlateau = 200;
    static constexpr int MargeVue = 700;
    static constexpr int BiseauBateau = 150;

    wxPoint VersEcran(double u, double v) const;         // view units -> pixels
    wxPoint PlateauVersEcran(double x, double y) const;  // board units -> pixels
    wxPoint PlateauVersEcran(const wxRealPoint& p) const { return PlateauVersEcran(p.x, p.y); }
    double TailleCase() const;                           // in board units

    // Drawing primitives, in board units.
    void DessineCarre(wxDC& dc, const wxRealPoint& coin, double cote, const wxColour& couleur);
    void DessineRectangle(wxDC& dc, const wxRealPoint& centre, double dx, double dy,
                          const wxColour& couleur);
    void DessineBarre(wxDC& dc, const wxRealPoint& centre, double dx, double dy,
                      const wxColour& couleur, double angle);
    void DessineTriangle(wxDC& dc, const wxRealPoint& coin, double cote, const wxColour& couleur,
                         int k);
    void DessineBiseau(wxDC& dc, const wxRealPoint& coin, double cote, double biseau,
                       const wxColour& face, const wxColour& couleurA, const wxColour& couleurB,
                       bool releve);
    void DessinePlateau(wxDC& dc);
    void DessineCase(wxDC& dc, const TCase& c);
    void DessineReperes(wxDC& dc, bool lignes);
    void DessineCellule(wxDC& dc, int colonne, int ligne);  // chart mode
    void DessineLegende(wxDC& dc);

    // The chart's colour for a level 0..5, and the level of a cell.
    static wxColour CouleurNiveau(int niveau);
    static int NiveauCellule(const TPersonnalite& p, int colonne, int ligne);
    // A cell's value as written in it: whole numbers as such.
    static wxString TexteValeur(float valeur);

    TCase (*m_cases)[TailleMaxGrille] = nullptr;  // the shown grid's squares [colonne][ligne]
    TPersonnalite* m_personnalite = nullptr;
    bool m_machine = false;
    bool m_propre = false;
    bool m_graphe = false;
    int m_cote = 10;
    bool m_reperes = false;
    bool m_visible = true;
    bool m_avecLegende = false;
    wxString m_legende;  // the name written beneath the board
    wxPoint m_dernierTir{-1, -1};             // last shot landed here
    wxPoint m_dernierTirDemande{-1, -1};      // where its frame is painted, or asked to be
    wxPoint m_curseur{0, 0};                  // keyboard cursor
    wxPoint m_contredite{-1, -1};             // the answer refused there
    const TGrille* m_flotteMontree = nullptr; // its intact ships are drawn hatched
    bool m_gesteSouris = false;               // the pointer holds a gesture

    wxColour m_plateauSombre;
    wxColour m_plateauClair;
    wxColour m_eau;
    wxColour m_bateauSombre;
    wxColour m_bateauClair;
    wxColour m_faceBateau;
    wxColour m_marqueInterdite;
    wxColour m_marqueEau;
    wxColour m_autreCase;
    wxColour m_contour;
    wxColour m_faceTouchee;  // face of a hit square of the human's own fleet

private:
    wxRealPoint CoinCase(int colonne, int ligne) const;
    // The margin beneath the board that the view shows (the windows laid
    // over it and the parent's edge taken off), in pixels of the view.
    wxRect ZoneLegende() const;
    // The font that fits the name in its zone, or no font.
    wxFont PoliceLegende(const wxRect& zone, const wxString& texte) const;
    wxRect RectangleCase(const wxPoint& c) const;  // in pixels, with its frame

    // What the cached bitmap was drawn for.
    struct TCleFond {
        wxSize taille;
        int cote = 0;
        bool reperes = false;
        bool visible = false;
        wxColour fond, sombre, clair, eau;
        bool machine = false, propre = false;  // a hit square's face depends on them
        wxString legende;
        wxRect zoneLegende;
        bool operator==(const TCleFond& autre) const;
    };
    TCleFond CleFond() const;
    // The background of the views of one size and look: the grid views
    // share one, kept by the display.
    struct TFondCommun;
    std::shared_ptr<TFondCommun> FondCommun() const;
    TImageAffichage& Fond();  // rebuilt when its key changed
    // Background and board for the current key, with the empty squares or
    // without, over the background's colour on `dc`.
    void DessineFondSur(wxDC& dc, bool casesVides);
    // The labels and the view's name, where `zone` reaches them; `zone` is
    // the device's clipping before and after.
    void DessineTextes(wxDC& dc, const wxRegion& zone);
    wxRegion HorsDesCases(const wxRegion& zone) const;  // `zone` less the squares
    void OublieDessin();     // nothing drawn is known any more

    static constexpr uint32_t ApparenceInconnue = 0xFFFFFFFFu;
    uint32_t m_dessinees[TailleMaxGrille][TailleMaxGrille];  // as painted
    uint32_t m_demandees[TailleMaxGrille][TailleMaxGrille];  // as painted or asked for
    std::shared_ptr<TFondCommun> m_fond;  // for m_cleFond; none before the first paint
    TCleFond m_cleFond;

    // A square's picture for one look, over the board beneath it, drawn
    // once for the background's key: painting a square is then one copy,
    // not a dozen smoothed polygons.
    void DessineTuile(wxGraphicsContext& gc, int colonne, int ligne);
    std::unordered_map<uint64_t, TImageAffichage> m_tuiles;

    wxDECLARE_EVENT_TABLE();
};
