// The rows of the card's words, its player box and the opponent's level in
// sight. "%1", "%2"... stand for names and numbers put in by the game.
#include "i18n/Catalogue.h"
#include "i18n/Dictionnaire.h"

// Adds one row a text to the catalogue it is given, each in French, English and Spanish. Traduit
// finds a row by its whole French text, so accents, spaces and punctuation count: a caller's text
// that differs by one character matches no row and comes back in French whatever the language.
// When a key comes twice, AjouteLigne keeps the row already there. TraduitAvec puts its first
// value where %1 stands and its second where %2 does, so the three texts of a row must give each
// number the same meaning.
void RemplitCatalogueFiche(TDictionnaire& d) {
    // One word a level of each measure, for fleets and for one fleet.
    d.AjouteLigne(L"peu serrées",
                  L"loosely packed",
                  L"poco compactas");
    d.AjouteLigne(L"très serrées",
                  L"tightly packed",
                  L"muy compactas");
    // English has one form where French and Spanish have two, so this row repeats the English text
    // of the plural one; only the French key tells them apart.
    d.AjouteLigne(L"peu serrée",
                  L"loosely packed",
                  L"poco compacta");
    d.AjouteLigne(L"très serrée",
                  L"tightly packed",
                  L"muy compacta");
    d.AjouteLigne(L"près du bord",
                  L"near the edge",
                  L"cerca del borde");
    // Whose records a machine game teaches.
    d.AjouteLigne(L"elle apprend aux fiches de %1 et de %2",
                  L"it teaches the records of %1 and %2",
                  L"enseña a las fichas de %1 y de %2");
    d.AjouteLigne(L"Une partie entre machines apprend à la fiche du joueur choisi, %1. Jouer plutôt sous le nom de %2 ?",
                  L"A game between machines teaches the chosen player's record, %1. Play under the name %2 instead?",
                  L"Un partido entre máquinas enseña a la ficha del jugador elegido, %1. ¿Jugar mejor con el nombre %2?");
    // Once a name replaces %1 the label no longer equals this row, and Retraduit, which compares
    // whole texts, does not find it here.
    d.AjouteLigne(L"Jouer sous %1",
                  L"Play as %1",
                  L"Jugar como %1");
    d.AjouteLigne(L"Qui apprend ?",
                  L"Who learns?",
                  L"¿Quién aprende?");
    // The opponent's level in sight.
    d.AjouteLigne(L"contre l'adversaire expert",
                  L"against the expert opponent",
                  L"contra el adversario experto");
    // A row of its own, not built on the shorter one above: a lookup takes a whole text, not its
    // parts.
    d.AjouteLigne(L"Partie jouée contre l'adversaire expert.",
                  L"Game played against the expert opponent.",
                  L"Partido jugado contra el adversario experto.");
    // Open.
    d.AjouteLigne(L"Fichier ouvert : %1, %2 joueurs ; joueur choisi : %3",
                  L"File opened: %1, %2 players; chosen player: %3",
                  L"Archivo abierto: %1, %2 jugadores; jugador elegido: %3");
    // The card's summary: what wins (the record), what they lay out (the history).
    d.AjouteLigne(L"Ce qui gagne pour ce joueur (sa fiche) :",
                  L"What wins for this player (the record):",
                  L"Lo que gana para este jugador (su ficha):");
    d.AjouteLigne(L"Ce qu'il dispose (l'historique) :",
                  L"What they lay out (the history):",
                  L"Lo que coloca (el historial):");
    d.AjouteLigne(L"L'historique ne compte encore aucune partie de ce joueur.",
                  L"The history holds no game of this player yet.",
                  L"El historial aún no tiene ningún partido de este jugador.");
    // With 6 as the second value and 10 as the third, the English ends in "6 games of 10".
    d.AjouteLigne(L"D'après l'historique, ce joueur dispose surtout %1 : %2 parties sur %3.",
                  L"By the history, this player mostly lays out %1: %2 games of %3.",
                  L"Según el historial, este jugador coloca sobre todo %1: %2 partidos de %3.");
    // The player box.
    d.AjouteLigne(L"Un joueur a besoin d'un nom : tapez-le avant Entrée.",
                  L"A player needs a name: type it before Enter.",
                  L"Un jugador necesita un nombre: escríbalo antes de Intro.");
    // The bound is written into the text, not put in by number: if it changes, all three texts
    // change, and so does the key the caller passes.
    d.AjouteLigne(L"Nom trop long : 14 caractères au plus.",
                  L"Name too long: 14 characters at most.",
                  L"Nombre demasiado largo: 14 caracteres como máximo.");
    // TraduitAvec replaces only a "%" followed by a digit from 1 to 9, so it would leave this %s
    // in place: the caller has to fill it another way.
    d.AjouteLigne(L"Joueur %s créé",
                  L"Player %s created",
                  L"Jugador %s creado");
    d.AjouteLigne(L"surtout au bord",
                  L"mostly on the edge",
                  L"sobre todo en el borde");
}
