// The rows of the History page: its titles, its sentence, its list and its
// export. "%1", "%2"... stand for numbers and texts put in by the game.
#include "i18n/Catalogue.h"
#include "i18n/Dictionnaire.h"

// Adds the History page's rows to the catalogue, from the menu command to the messages of the
// export. Fixed texts such as titles and column heads are looked up as they are; sentences with
// numbered slots go through TraduitAvec, which fills them after translation. Sentences that differ
// by a few words are whole rows of their own, so each language keeps its own word order and
// agreement. The order of the rows here has no effect on lookups, as the table is sorted by key.
void RemplitCataloguePageHistorique(TDictionnaire& d) {
    // The window and the commands that open it.
    d.AjouteLigne(L"Historique",
                  L"History",
                  L"Historial");
    // The "&" marks the letter that serves as access key, H in all three languages. It is part of
    // the key, so the caller's text must hold it too.
    d.AjouteLigne(L"&Historique des parties",
                  L"Games &history",
                  L"&Historial de partidos");
    d.AjouteLigne(L"Les parties du joueur choisi : courbes, classes de flottes, liste",
                  L"The chosen player's games: curves, fleet classes, list",
                  L"Los partidos del jugador elegido: curvas, clases de flotas, lista");
    d.AjouteLigne(L"Historique de %1",
                  L"History of %1",
                  L"Historial de %1");
    // The sentence.
    d.AjouteLigne(L"Pas encore d'historique : chaque partie finie contre l'ordinateur s'y inscrira.",
                  L"No history yet: every game finished against the computer will be written into it.",
                  L"Aún no hay historial: cada partido terminado contra el ordenador quedará anotado en él.");
    d.AjouteLigne(L"Historique illisible (%1) : il est montré vide.",
                  L"History unreadable (%1): it is shown empty.",
                  L"Historial ilegible (%1): se muestra vacío.");
    d.AjouteLigne(L"Aucune partie de ce joueur dans l'historique.",
                  L"No game of this player in the history.",
                  L"Ningún partido de este jugador en el historial.");
    d.AjouteLigne(L"L'ordinateur n'a pas encore coulé votre flotte : pas encore de tirs à comparer.",
                  L"The computer has not sunk your fleet yet: no shots to compare so far.",
                  L"El ordenador aún no ha hundido su flota: todavía no hay disparos que comparar.");
    // One average and no comparison: this row takes two values, where the next two take three.
    d.AjouteLigne(L"Les %1 fois où il a coulé votre flotte, l'ordinateur a eu besoin de %2 tirs en moyenne.",
                  L"The %1 times it sank your fleet, the computer needed %2 shots on average.",
                  L"Las %1 veces que hundió su flota, el ordenador necesitó %2 disparos de media.");
    // The compiler joins the pieces into one key, so the space that ends the first piece must
    // stay. %1 stands twice and gets the same value both times, hence one count for the first and
    // the last games. With 10, 41 and 6, the last 10 took 41 shots on average and the first 10
    // took 47.
    d.AjouteLigne(L"Les %1 dernières fois où il a coulé votre flotte, l'ordinateur a eu besoin de %2 tirs en "
                  L"moyenne, %3 de moins que les %1 premières fois.",
                  L"The last %1 times it sank your fleet, the computer needed %2 shots on average, "
                  L"%3 fewer than the first %1 times.",
                  L"Las últimas %1 veces que hundió su flota, el ordenador necesitó %2 disparos de media, "
                  L"%3 menos que las %1 primeras veces.");
    // The words carry the direction, so %3 is the size of the gap without a sign: for 47 shots
    // after 41 the value is 6, with this row and not the one above.
    d.AjouteLigne(L"Les %1 dernières fois où il a coulé votre flotte, l'ordinateur a eu besoin de %2 tirs en "
                  L"moyenne, %3 de plus que les %1 premières fois.",
                  L"The last %1 times it sank your fleet, the computer needed %2 shots on average, "
                  L"%3 more than the first %1 times.",
                  L"Las últimas %1 veces que hundió su flota, el ordenador necesitó %2 disparos de media, "
                  L"%3 más que las %1 primeras veces.");
    // For equal averages there is no gap to tell, so no %3; TraduitAvec ignores a value that no
    // slot asks for.
    d.AjouteLigne(L"Les %1 dernières fois où il a coulé votre flotte, l'ordinateur a eu besoin de %2 tirs en "
                  L"moyenne, autant que les %1 premières fois.",
                  L"The last %1 times it sank your fleet, the computer needed %2 shots on average, "
                  L"as many as the first %1 times.",
                  L"Las últimas %1 veces que hundió su flota, el ordenador necesitó %2 disparos de media, "
                  L"tantos como las %1 primeras veces.");
    d.AjouteLigne(L"Parties : %1 ; gagnées par le joueur : %2 ; perdues : %3.",
                  L"Games: %1; won by the player: %2; lost: %3.",
                  L"Partidos: %1; ganados por el jugador: %2; perdidos: %3.");
    // The part comes before the total: 12 then 30 gives "in 12 games of 30".
    d.AjouteLigne(L"L'ordinateur attendait la classe de votre flotte dans %1 parties sur %2.",
                  L"The computer expected your fleet's class in %1 games of %2.",
                  L"El ordenador esperaba la clase de su flota en %1 partidos de %2.");
    // The charts' titles and axes.
    d.AjouteLigne(L"Tirs de l'ordinateur pour couler votre flotte",
                  L"The computer's shots to sink your fleet",
                  L"Disparos del ordenador para hundir su flota");
    // Lower case, unlike the list's column "Vos tirs" further down. Keys are compared exactly, so
    // these are two rows, and swapping the two texts would change the capital in every language.
    d.AjouteLigne(L"vos tirs",
                  L"your shots",
                  L"sus disparos");
    d.AjouteLigne(L"moyenne sur %1",
                  L"average of %1",
                  L"media de %1");
    d.AjouteLigne(L"partie",
                  L"game",
                  L"partido");
    d.AjouteLigne(L"Victoires et défaites",
                  L"Wins and losses",
                  L"Victorias y derrotas");
    // The number of games is a slot, so the label follows the value the caller counts over: 20
    // gives "wins over the last 20".
    d.AjouteLigne(L"victoires sur les %1 dernières",
                  L"wins over the last %1",
                  L"victorias en los últimos %1");
    d.AjouteLigne(L"Vos flottes",
                  L"Your fleets",
                  L"Sus flotas");
    d.AjouteLigne(L"Attendu par l'ordinateur",
                  L"Expected by the computer",
                  L"Esperado por el ordenador");
    // The list's columns and values.
    d.AjouteLigne(L"Date (UTC)",
                  L"Date (UTC)",
                  L"Fecha (UTC)");
    d.AjouteLigne(L"Règles",
                  L"Rules",
                  L"Reglas");
    d.AjouteLigne(L"Niveau",
                  L"Level",
                  L"Nivel");
    d.AjouteLigne(L"Gagnant",
                  L"Winner",
                  L"Ganador");
    d.AjouteLigne(L"Tirs de l'ordinateur",
                  L"Computer's shots",
                  L"Disparos del ordenador");
    d.AjouteLigne(L"Vos tirs",
                  L"Your shots",
                  L"Sus disparos");
    // The same word in all three languages, so Traduit gives "normal" whichever is current.
    d.AjouteLigne(L"normal",
                  L"normal",
                  L"normal");
    d.AjouteLigne(L"expert",
                  L"expert",
                  L"experto");
    d.AjouteLigne(L"l'ordinateur",
                  L"the computer",
                  L"el ordenador");
    // The export.
    d.AjouteLigne(L"Exporter en CSV...",
                  L"Export as CSV...",
                  L"Exportar como CSV...");
    // The player comes first here and the destination second.
    d.AjouteLigne(L"Parties de %1 exportées dans %2",
                  L"Games of %1 exported to %2",
                  L"Partidos de %1 exportados a %2");
    // The destination is now %1 and the cause %2, so the values of the row above cannot be passed
    // on in the same order. The cause is put in untranslated, as any value is, and must already be
    // in the current language.
    d.AjouteLigne(L"Export impossible vers %1 : %2",
                  L"Could not export to %1: %2",
                  L"No se pudo exportar a %1: %2");
}
