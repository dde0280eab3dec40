#include "app/BarreEtat.h"

void TBarreEtat::DoUpdateStatusText(int champ) {
    wxRect rectangle;
    if (GetFieldRect(champ, rectangle)) Refresh(true, &rectangle);
}

void TBarreEtat::DrawField(wxDC& dc, int champ, int hauteurTexte) {
    // The toolkit redraws every field at each repaint, measuring its text to
    // shorten it; the progress alone changes at every game of a series.
    wxRect rectangle;
    if (GetFieldRect(champ, rectangle) && GetUpdateRegion().Contains(rectangle) == wxOutRegion) return;
    wxStatusBar::DrawField(dc, champ, hauteurTexte);
}
