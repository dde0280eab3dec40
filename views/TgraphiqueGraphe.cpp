// The personality chart: each cell of a preference table coloured by how
// much it is preferred relative to the rest of the table.
#include <algorithm>
#include <cmath>

#include <wx/dc.h>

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

void Tgraphique::DessineCellule(wxDC& dc, int colonne, int ligne) {
    if (!m_personnalite || colonne >= NbNiveaux || ligne >= NbNiveaux) return;
    DessineCarre(dc, CoinCase(colonne, ligne), TailleCase(),
                 CouleurNiveau(NiveauCellule(*m_personnalite, colonne, ligne)));
}
