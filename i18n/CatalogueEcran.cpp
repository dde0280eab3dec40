// Rows of the texts that tell what the board shows at the end of a game.
#include "i18n/Catalogue.h"
#include "i18n/Dictionnaire.h"

void RemplitCatalogueEcran(TDictionnaire& d) {
    // The end box of a lie caught: the answer refused, "%1" the answer's
    // label, "%2" its square, "%3" the grid where it is framed.
    d.AjouteLigne(L"Réponse contredite : « %1 » en %2, encadrée en jaune sur « %3 »",
                  L"Contradicted answer: \u201c%1\u201d at %2, framed in yellow on \u201c%3\u201d",
                  L"Respuesta contradicha: «%1» en %2, enmarcada en amarillo en «%3»");
}
