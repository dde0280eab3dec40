// The rows of the card's words, its player box and the opponent's level in
// sight. "%1", "%2"... stand for names and numbers put in by the game.
#include "i18n/Catalogue.h"
#include "i18n/Dictionnaire.h"

void RemplitCatalogueFiche(TDictionnaire& d) {
    // One word a level of each measure, for fleets and for one fleet.
    d.AjouteLigne(L"peu serrées",
                  L"loosely packed",
                  L"poco compactas");
    d.AjouteLigne(L"très serrées",
                  L"tightly packed",
                  L"muy compactas");
    d.AjouteLigne(L"peu serrée",
                  L"loosely packed",
                  L"poco compacta");
    d.AjouteLigne(L"très serrée",
                  L"tightly packed",
                  L"muy compacta");
    d.AjouteLigne(L"près du bord",
                  L"near the edge",
                  L"cerca del borde");
    // The player box.
    d.AjouteLigne(L"Un joueur a besoin d'un nom : tapez-le avant Entrée.",
                  L"A player needs a name: type it before Enter.",
                  L"Un jugador necesita un nombre: escríbalo antes de Intro.");
    d.AjouteLigne(L"Nom trop long : 14 caractères au plus.",
                  L"Name too long: 14 characters at most.",
                  L"Nombre demasiado largo: 14 caracteres como máximo.");
    d.AjouteLigne(L"Joueur %s créé",
                  L"Player %s created",
                  L"Jugador %s creado");
    d.AjouteLigne(L"surtout au bord",
                  L"mostly on the edge",
                  L"sobre todo en el borde");
}
