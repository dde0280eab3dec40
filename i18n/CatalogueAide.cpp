// The row of a help that cannot be opened.
#include "i18n/Catalogue.h"
#include "i18n/Dictionnaire.h"

void RemplitCatalogueAide(TDictionnaire& d) {
    d.AjouteLigne(L"Erreur: impossible d'ouvrir l'aide",
                  L"Error: unable to open the help",
                  L"Error: imposible abrir la ayuda");
}
