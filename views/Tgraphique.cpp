// Construction and configuration of the drawing window.
#include "views/Tgraphique.h"

#include "app/Apparence.h"
#include "model/Grille.h"

wxBEGIN_EVENT_TABLE(Tgraphique, wxWindow)
    EVT_PAINT(Tgraphique::OnPaint)
    EVT_LEFT_DOWN(Tgraphique::OnClic)
    EVT_RIGHT_DOWN(Tgraphique::OnClic)
    EVT_LEFT_DCLICK(Tgraphique::OnDoubleClic)
    EVT_RIGHT_DCLICK(Tgraphique::OnDoubleClic)
    EVT_LEFT_UP(Tgraphique::OnRelache)
    EVT_MOTION(Tgraphique::OnGlisse)
    EVT_MOUSE_CAPTURE_LOST(Tgraphique::OnCapturePerdue)
    EVT_KEY_DOWN(Tgraphique::OnTouche)
    EVT_SET_FOCUS(Tgraphique::OnFocus)
    EVT_KILL_FOCUS(Tgraphique::OnFocus)
wxEND_EVENT_TABLE()

namespace {
// Positions in Palette(), so their order must follow that of the palette.
enum { Gris, Creme, Cyan, Argent, Rouge, Noir, Jaune, Vert };
}

Tgraphique::Tgraphique(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& taille,
                       int cote, const wxString& bulle)
    : wxWindow(parent, id, pos, taille, wxFULL_REPAINT_ON_RESIZE, "panel"), m_cote(cote) {
    // The colours are copied into members: a later change of the palette does not reach an
    // existing view by itself.
    const auto& palette = Palette();
    m_plateauSombre = palette[Gris];
    m_plateauClair = palette[Creme];
    m_eau = palette[Cyan];
    m_bateauSombre = palette[Gris];
    m_bateauClair = palette[Creme];
    m_faceBateau = palette[Argent];
    m_marqueInterdite = palette[Rouge];
    m_marqueEau = palette[Noir];
    m_autreCase = palette[Cyan];
    m_contour = palette[Noir];
    m_faceTouchee = wxColour(255, 140, 0);  // orange: hit, not the red of forbidden water
    SetToolTip(bulle);
    SetBackgroundColour(CouleurFond());
    // Kept as the toolkit gives it now: every paint asks for it, and an
    // unset colour is looked up in the theme each time.
    SetForegroundColour(GetForegroundColour());
    // Every paint covers its whole region, background included.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The tables of drawn squares have no initial values in the class, so they must be reset
    // before the first paint compares anything with them.
    OublieDessin();
}

// The grid constructor does all the setup first; only then does the view become a chart.
Tgraphique::Tgraphique(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& taille,
                       int cote, TPersonnalite* personnalite, const wxString& bulle)
    : Tgraphique(parent, id, pos, taille, cote, bulle) {
    m_personnalite = personnalite;
    m_graphe = true;
}

// The view points straight into the grid's array and the grid back at the view, so neither may be
// used through the other once destroyed.
void Tgraphique::AttacheGrille(TGrille& grille) {
    m_cases = grille.cases;
    grille.vue = this;
}

// Leaves the grid disabled, to be enabled later through FixeActif, and labels only a board that is
// not the machine's.
void Tgraphique::ConfigureGrille(bool machine, bool propre) {
    m_graphe = false;
    m_machine = machine;
    m_propre = propre;
    FixeActif(false);
    FixeReperes(!machine);
    FixeVisible(true);
}

// Unlike a grid, a chart accepts input at once and has no labels.
void Tgraphique::ConfigureGraphe(bool machine, bool propre) {
    m_graphe = true;
    m_machine = machine;
    m_propre = propre;
    FixeActif(true);
    FixeReperes(false);
    FixeVisible(true);
}

void Tgraphique::FixeActif(bool actif) { Enable(actif); }
// Changes the side alone; a repaint has to be asked for separately.
void Tgraphique::ReprendCote() { m_cote = TailleGrille; }
void Tgraphique::Rafraichit() { Refresh(); }
