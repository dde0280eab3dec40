// The rows of the fleet built in gestures (ships drawn, moved, turned, the
// construction undone, a fleet begun completed) and of the answer keys.
#include "i18n/Catalogue.h"
#include "i18n/Dictionnaire.h"

void RemplitCatalogueConstruction(TDictionnaire& d) {
    // Why a ship drawn or moved cannot be laid where it is.
    d.AjouteLigne(L"Le bateau sortirait de la grille",
                  L"The ship would leave the grid",
                  L"El barco saldría del tablero");
    d.AjouteLigne(L"La case %1 porte déjà un bateau",
                  L"Square %1 already holds a ship",
                  L"La casilla %1 ya tiene un barco");
    d.AjouteLigne(L"Forme refusée par la règle « %1 »",
                  L"Shape not allowed by the \u201c%1\u201d rule",
                  L"Forma no permitida por la regla «%1»");
    d.AjouteLigne(L"Bateau trop long : %1 cases au plus",
                  L"Ship too long: %1 squares at most",
                  L"Barco demasiado largo: %1 casillas como máximo");
    d.AjouteLigne(L"Il ne reste aucun bateau de %1 cases à placer",
                  L"No ship of %1 squares left to place",
                  L"No queda ningún barco de %1 casillas por colocar");
    d.AjouteLigne(L"Il toucherait le bateau en %1",
                  L"It would touch the ship at %1",
                  L"Tocaría el barco en %1");
    d.AjouteLigne(L"relâcher ne pose rien, Echap abandonne",
                  L"releasing lays nothing, Esc drops it",
                  L"al soltar no se coloca nada, Esc lo abandona");
    // What releasing would do.
    d.AjouteLigne(L"Bateau de %1 cases : relâchez (ou Entrée) pour le poser, Echap pour abandonner",
                  L"Ship of %1 squares: release (or Enter) to lay it, Esc to drop it",
                  L"Barco de %1 casillas: suelte (o Intro) para colocarlo, Esc para abandonarlo");
    d.AjouteLigne(L"Bateau de %1 cases : relâchez (ou Entrée) pour le poser ici, clic droit ou R pour le tourner",
                  L"Ship of %1 squares: release (or Enter) to lay it here, right button or R to turn it",
                  L"Barco de %1 casillas: suelte (o Intro) para colocarlo aquí, botón derecho o R para girarlo");
    // "Flotte au hasard" on a fleet begun.
    d.AjouteLigne(L"Flotte complétée au hasard autour de vos %1 bateaux",
                  L"Fleet completed at random around your %1 ships",
                  L"Flotilla completada al azar alrededor de sus %1 barcos");
    d.AjouteLigne(L"Pas de place pour compléter la flotte autour de vos %1 bateaux",
                  L"No room to complete the fleet around your %1 ships",
                  L"No hay sitio para completar la flotilla alrededor de sus %1 barcos");
    // Undo and redo of the construction (Outils menu).
    d.AjouteLigne(L"Défaire",
                  L"Undo",
                  L"Deshacer");
    d.AjouteLigne(L"Refaire",
                  L"Redo",
                  L"Rehacer");
    // The answer keys.
    d.AjouteLigne(L"Touches %1",
                  L"Keys %1",
                  L"Teclas %1");
    d.AjouteLigne(L"Touche %1 (Entrée ne répond pas)",
                  L"Key %1 (Enter does not answer)",
                  L"Tecla %1 (Intro no responde)");
}
