// The rows of what the window says while machine play runs, and of the
// grids' names written on the board.
#include "i18n/Catalogue.h"
#include "i18n/Dictionnaire.h"

void RemplitCatalogueSerie(TDictionnaire& d) {
    d.AjouteLigne(L"Série en cours : partie %1 sur %2",
                  L"Series running: game %1 of %2",
                  L"Serie en curso: partido %1 de %2");
}
