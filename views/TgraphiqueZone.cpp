// Drawing what changed: during machine play a grid view would otherwise
// redraw its whole board, bevels and all, after every shot.
//
// Each square draws inside its own pixels only (a ship tile's outline would
// otherwise reach its neighbours' first row and column), so a square can be
// drawn alone, and a region is drawn as a whole drawing leaves it: one
// picture holds the background, the board and every square empty (shared by
// the views of one size and look); over it go the labels and the view's
// name, then the squares of the region that are not empty, each a picture
// of its own drawn once per look over the board beneath it. The display
// keeps them all, drawn there directly (its rasteriser rounds a smoothed
// edge a few levels off the program's), so a repaint is a few copies and
// the program holds no picture of the board.
#include <algorithm>
#include <memory>
#include <vector>

#include <wx/dcclient.h>

#include "views/Tgraphique.h"

bool Tgraphique::TCleFond::operator==(const TCleFond& autre) const {
    return taille == autre.taille && cote == autre.cote && reperes == autre.reperes &&
           visible == autre.visible && fond == autre.fond && sombre == autre.sombre &&
           clair == autre.clair && eau == autre.eau && machine == autre.machine &&
           propre == autre.propre && legende == autre.legende && zoneLegende == autre.zoneLegende;
}

Tgraphique::TCleFond Tgraphique::CleFond() const {
    TCleFond cle;
    cle.taille = GetClientSize();
    cle.cote = m_cote;
    cle.reperes = m_reperes;
    cle.visible = m_visible;
    cle.fond = GetBackgroundColour();
    cle.sombre = m_plateauSombre;
    cle.clair = m_plateauClair;
    cle.eau = m_eau;
    cle.machine = m_machine;
    cle.propre = m_propre;
    if (m_avecLegende && !m_graphe) {
        cle.legende = m_legende;
        cle.zoneLegende = ZoneLegende();
    }
    // Not the font nor the text colour: the view keeps those it was built
    // with, and asking the toolkit for them costs more than a square.
    return cle;
}

struct Tgraphique::TFondCommun {
    TCleFond cle;  // but the face of a hit square and the name: the squares' and the view's own
    wxFont police;
    wxColour texte, contour;
    TImageAffichage fond;  // background, board, empty squares: drawn on the display
};

wxRegion Tgraphique::HorsDesCases(const wxRegion& zone) const {
    // The squares cover every pixel of theirs, edges and all, after the
    // texts in a whole drawing: a text never shows there.
    wxRegion hors(zone);
    const int cote = std::min(m_cote, TailleMaxGrille);
    hors.Subtract(wxRect(RectangleCase(0, 0).GetTopLeft(), RectangleCase(cote - 1, cote - 1).GetBottomRight()));
    return hors;
}

void Tgraphique::DessineTextes(wxDC& dc, const wxRegion& zone) {
    // Drawn on the view itself, over the background, where the region
    // reaches them: text drawn into a picture in memory has the drawing
    // library keep a glyph cache of its own, a quarter of a megabyte, and
    // without its names one background serves the views of a size alike.
    if (!m_visible) return;
    const wxRegion ici = HorsDesCases(zone);
    if (ici.IsEmpty()) return;
    const wxSize taille = GetClientSize();
    const wxPoint coin = PlateauVersEcran(0, 0);
    const bool reperes = ici.Contains(wxRect(0, 0, coin.x, taille.y)) != wxOutRegion ||
                         ici.Contains(wxRect(0, 0, taille.x, coin.y)) != wxOutRegion;
    const wxRect legende = RectangleLegende();
    const bool nom = !legende.IsEmpty() && ici.Contains(legende) != wxOutRegion;
    if (!reperes && !nom) return;
    dc.DestroyClippingRegion();
    dc.SetDeviceClippingRegion(ici);
    if (reperes) {
        DessineReperes(dc, true);
        DessineReperes(dc, false);
    }
    if (nom) DessineLegende(dc);
    dc.DestroyClippingRegion();
    dc.SetDeviceClippingRegion(zone);
}

std::shared_ptr<Tgraphique::TFondCommun> Tgraphique::FondCommun() const {
    // Those of the views alive; the view's own font and colours count
    // here, where the key changed already and a lookup is rare.
    static std::vector<std::weak_ptr<TFondCommun>> communs;
    TCleFond cle = m_cleFond;
    cle.machine = cle.propre = false;
    cle.legende.clear();
    cle.zoneLegende = wxRect();
    const wxFont police = GetFont();
    const wxColour texte = GetForegroundColour();
    std::shared_ptr<TFondCommun> trouve;
    for (auto it = communs.begin(); it != communs.end();) {
        std::shared_ptr<TFondCommun> commun = it->lock();
        if (!commun) {
            it = communs.erase(it);
            continue;
        }
        if (!trouve && commun->cle == cle && commun->police == police && commun->texte == texte &&
            commun->contour == m_contour)
            trouve = commun;
        ++it;
    }
    if (trouve) return trouve;
    trouve = std::make_shared<TFondCommun>();
    trouve->cle = cle;
    trouve->police = police;
    trouve->texte = texte;
    trouve->contour = m_contour;
    communs.push_back(trouve);
    return trouve;
}

void Tgraphique::DessineFondSur(wxDC& dc, bool casesVides) {
    // What a paint device context of this window starts with.
    dc.SetFont(GetFont());
    dc.SetTextForeground(GetForegroundColour());
    if (!m_visible) return;
    DessinePlateau(dc);
    // Not the labels nor the name: see DessineTextes.
    if (!casesVides) return;
    const int cote = std::min(m_cote, TailleMaxGrille);
    for (int c = 0; c < cote; ++c)
        for (int l = 0; l < cote; ++l) DessineCaseSeule(dc, TCase{CaseVide, c, l, nullptr});
}

TImageAffichage& Tgraphique::Fond() {
    const TCleFond cle = CleFond();
    if (m_fond && cle == m_cleFond) return m_fond->fond;
    m_cleFond = cle;
    m_tuiles.clear();
    m_fond.reset();  // this view's last one goes, if no other view shows it
    m_fond = FondCommun();
    if (!m_fond->fond.IsOk())
        m_fond->fond = TImageAffichage(wxSize(std::max(cle.taille.x, 1), std::max(cle.taille.y, 1)), cle.fond);
    return m_fond->fond;
}

void Tgraphique::OublieDessin() {
    for (auto* tableau : {&m_dessinees, &m_demandees})
        for (auto& colonne : *tableau) std::fill(std::begin(colonne), std::end(colonne), ApparenceInconnue);
}

bool Tgraphique::AJour() const {
    if (m_graphe || !m_cases || !m_visible) return true;
    if (!m_fond || !(CleFond() == m_cleFond)) return false;
    if (m_dernierTir != m_dernierTirDemande) return false;
    const int cote = std::min(m_cote, TailleMaxGrille);
    for (int c = 0; c < cote; ++c)
        for (int l = 0; l < cote; ++l)
            if (m_dessinees[c][l] != Apparence(c, l)) return false;
    return true;
}

uint32_t Tgraphique::Apparence(int colonne, int ligne) const {
    return static_cast<uint32_t>(m_cases[colonne][ligne].etat);
}

wxRect Tgraphique::RectangleCase(int colonne, int ligne) const {
    // From this square's corner to the next one's, so that neighbours share
    // no pixel and leave none between them.
    const wxPoint a = PlateauVersEcran(CoinCase(colonne, ligne));
    const wxPoint b = PlateauVersEcran(CoinCase(colonne + 1, ligne + 1));
    return wxRect(a, wxSize(b.x - a.x, b.y - a.y));
}

void Tgraphique::DessineCaseSeule(wxDC& dc, const TCase& c) {
    const wxRect rectangle = RectangleCase(c.colonne, c.ligne);
    if (rectangle.IsEmpty()) return;
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    if (gc) {
        // Within whatever clipping the device has already.
        gc->PushState();
        gc->Clip(rectangle.x, rectangle.y, rectangle.width, rectangle.height);
    }
    DessineCase(dc, c);
    if (gc) gc->PopState();
}

wxRegion Tgraphique::RafraichitChangements() {
    wxRegion zone;
    if (m_graphe || !m_cases) return zone;
    if (!m_fond || !(CleFond() == m_cleFond)) {
        // The view's size, the grid's side, the labels or the colours
        // changed: everything is drawn anew.
        OublieDessin();
        zone = wxRegion(wxRect(GetClientSize()));
        Refresh(false);
        m_dernierTirDemande = m_dernierTir;
        return zone;
    }
    if (!m_visible) return zone;
    const int cote = std::min(m_cote, TailleMaxGrille);
    if (m_dernierTir != m_dernierTirDemande) {
        // The last shot's frame moved: the square it leaves and the one it
        // comes to.
        for (const wxPoint& p : {m_dernierTirDemande, m_dernierTir})
            if (p.x >= 0 && p.y >= 0 && p.x < cote && p.y < cote) zone.Union(RectangleCase(p));
        m_dernierTirDemande = m_dernierTir;
    }
    for (int c = 0; c < cote; ++c)
        for (int l = 0; l < cote; ++l) {
            // Asked for already: the repaint will draw it as it is then.
            if (Apparence(c, l) == m_demandees[c][l]) continue;
            m_demandees[c][l] = Apparence(c, l);
            zone.Union(RectangleCase(c, l));
        }
    // One rectangle around them all: the squares between cost a copy each,
    // while a region of many pieces makes the toolkit clip every control it
    // draws to each of them.
    if (!zone.IsEmpty()) {
        zone = wxRegion(zone.GetBox());
        RefreshRect(zone.GetBox(), false);
    }
    return zone;
}

void Tgraphique::DessineTuile(wxGraphicsContext& gc, int colonne, int ligne) {
    const uint64_t cle = (static_cast<uint64_t>(colonne * TailleMaxGrille + ligne) << 32) | Apparence(colonne, ligne);
    const wxRect r = RectangleCase(colonne, ligne);
    TImageAffichage& tuile = m_tuiles[cle];
    if (!tuile.IsOk()) tuile = TImageAffichage(r.GetSize(), m_cleFond.fond);
    tuile.Dessine(gc, r.x, r.y, [&](wxDC& dc) {
        // Drawn where it stands on the view, over the board as in a whole
        // drawing, so that its smoothed edges fall on the same pixels.
        dc.SetDeviceOrigin(-r.x, -r.y);
        DessineFondSur(dc, false);
        DessineCaseSeule(dc, m_cases[colonne][ligne]);
    });
}

void Tgraphique::DessineZone(wxDC& dc, const wxRegion& zone) {
    if (zone.IsEmpty()) return;
    const bool fondPerime = !m_fond || !(CleFond() == m_cleFond);
    TImageAffichage& fond = Fond();
    if (fondPerime && zone.Contains(wxRect(GetClientSize())) != wxInRegion) {
        // The rest of the view was drawn for other keys.
        OublieDessin();
        Refresh(false);
    }
    // The region itself, not its bounding box: squares outside it are not
    // drawn, so the bitmap must not cover them.
    dc.SetDeviceClippingRegion(zone);
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    if (gc) {
        fond.Dessine(*gc, 0, 0, [this](wxDC& image) { DessineFondSur(image, true); });
    } else {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(m_cleFond.fond));
        dc.DrawRectangle(wxRect(GetClientSize()));
        DessineFondSur(dc, true);
    }
    DessineTextes(dc, zone);
    if (m_visible && m_cases) {
        const int cote = std::min(m_cote, TailleMaxGrille);
        for (int c = 0; c < cote; ++c)
            for (int l = 0; l < cote; ++l) {
                const wxRect r = RectangleCase(c, l);
                const wxRegionContain dedans = zone.Contains(r);
                if (dedans == wxOutRegion) continue;
                // The bitmap shows it empty already (a look is that of an
                // empty square only when nothing else marks the square).
                if (Apparence(c, l) != static_cast<uint32_t>(CaseVide)) {
                    if (gc && !r.IsEmpty()) DessineTuile(*gc, c, l);
                    else DessineCaseSeule(dc, m_cases[c][l]);
                }
                // A square drawn in part still shows its old look elsewhere.
                if (dedans == wxInRegion) m_dessinees[c][l] = m_demandees[c][l] = Apparence(c, l);
            }
    }
    dc.DestroyClippingRegion();
}
