// The rows of the fleet laid out in one step and of the question before a
// game against the computer is given up on Esc.
#include "i18n/Catalogue.h"
#include "i18n/Dictionnaire.h"

void RemplitCatalogueFlotte(TDictionnaire& d) {
    d.AjouteLigne(L"Reprendre ma dernière flotte",
                  L"Reuse my last fleet",
                  L"Recuperar mi última flotilla");
    d.AjouteLigne(L"Flotte au hasard",
                  L"Random fleet",
                  L"Flotilla al azar");
    d.AjouteLigne(L"Abandonner la partie ?",
                  L"Give up the game?",
                  L"¿Abandonar el partido?");
    d.AjouteLigne(L"Abandonner",
                  L"Give up",
                  L"Abandonar");
    d.AjouteLigne(L"Continuer",
                  L"Continue",
                  L"Continuar");
}
