// The personality chart: each cell of a preference table coloured by how
// much it is preferred relative to the rest of the table, with its value
// written in it so that every click shows at once.
#include <algorithm>
#include <cmath>

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/settings.h>

#include "app/Apparence.h"
#include "personalities/Personnalite.h"
#include "views/Tgraphique.h"

wxColour Tgraphique::CouleurNiveau(int niveau) {
    // grey, silver, cream, yellow, green, red
    static const int couleurs[6] = {0, 3, 1, 6, 7, 4};
    return Palette()[static_cast<size_t>(couleurs[std::clamp(niveau, 0, 5)])];
}

int Tgraphique::NiveauCellule(const TPersonnalite& p, int colonne, int ligne) {
    const double x = static_cast<double>(p.Niveau(colonne, ligne)) + 0.5;
    // A record read from a file may hold anything: clamp before converting.
    if (!std::isfinite(x) || x < 0) return 0;
    if (x > 5) return 5;
    return static_cast<int>(x);
}

wxString Tgraphique::TexteValeur(float valeur) {
    if (!std::isfinite(valeur)) return "?";
    // Learning and clicks move cells by whole units; a file may hold others.
    if (valeur == std::round(valeur) && std::fabs(valeur) < 1e6f)
        return wxString::Format("%d", static_cast<int>(valeur));
    return wxString::Format("%.2g", static_cast<double>(valeur));
}

void Tgraphique::DessineCellule(wxDC& dc, int colonne, int ligne) {
    if (!m_personnalite || colonne >= NbNiveaux || ligne >= NbNiveaux) return;
    const wxRealPoint coin = CoinCase(colonne, ligne);
    DessineCarre(dc, coin, TailleCase(), CouleurNiveau(NiveauCellule(*m_personnalite, colonne, ligne)));

    // The value in the cell's middle, in the toolkit's own font as the log
    // is, smaller only where the cell is too small for it.
    const wxPoint a = PlateauVersEcran(coin);
    const wxPoint b = PlateauVersEcran(coin + wxRealPoint(TailleCase(), TailleCase()));
    const int hauteur = b.y - a.y - 4;
    if (hauteur < 8 || b.x - a.x < 12) return;  // too small to be read
    wxFont police = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    dc.SetFont(police);
    dc.SetTextForeground(*wxBLACK);
    const wxString texte = TexteValeur(m_personnalite->preference[colonne][ligne]);
    wxSize t = dc.GetTextExtent(texte);
    if (t.y > hauteur || t.x > b.x - a.x - 4) {
        police.SetPixelSize(wxSize(0, std::min(hauteur, t.y * (b.x - a.x - 4) / std::max(1, t.x))));
        dc.SetFont(police);
        t = dc.GetTextExtent(texte);
        if (t.x > b.x - a.x - 2 || t.y > hauteur + 4) return;
    }
    dc.DrawText(texte, (a.x + b.x - t.x) / 2, (a.y + b.y - t.y) / 2);
}
