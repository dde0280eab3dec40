// The rows of the texts that explain what the computer learned: the card's
// charts and sentences, the end of a game, the expert.
// "%1", "%2"... stand for texts and numbers put in by the game.
#include "i18n/Catalogue.h"
#include "i18n/Dictionnaire.h"

// Each row is keyed by its French text, followed by the English and the Spanish. TDictionnaire
// finds a text only by exact match, blanks and punctuation included, so a French wording changed
// here but not where it is asked for stays in French whatever the language. AjouteLigne keeps the
// first row entered under a key and ignores a second one. Whole sentences carry numbered blanks;
// short rows supply words that fit them, such as a degree of certainty or a kind of layout.
void RemplitCatalogueAppris(TDictionnaire& d) {
    // The card's sentences.
    d.AjouteLigne(L"Aucune partie apprise : l'ordinateur ne sait encore rien de la façon dont ce joueur dispose sa flotte.",
                  L"No game learned: the computer knows nothing yet about how this player lays out a fleet.",
                  L"Ningún partido aprendido: el ordenador aún no sabe nada de cómo este jugador coloca su flota.");
    // %1 is the number of games and %2 the wins among them in all three languages: a blank keeps
    // its number whatever the wording around it.
    d.AjouteLigne(L"Parties apprises : %1 ; ce joueur en a gagné %2.",
                  L"Games learned: %1; this player won %2 of them.",
                  L"Partidos aprendidos: %1; este jugador ganó %2.");
    d.AjouteLigne(L"Aucune disposition ne se détache : l'ordinateur les attend toutes autant.",
                  L"No layout stands out: the computer expects them all equally.",
                  L"Ninguna disposición destaca: el ordenador las espera todas por igual.");
    // %1 reads as a kind of layout in the plural, which "il les prévoit" refers back to, and %3 as
    // a degree of certainty: "des flottes serrées le long du bord", then "il en est assez sûr".
    d.AjouteLigne(L"L'ordinateur s'attend surtout à %1 : il les prévoit %2 fois sur 100, %3.",
                  L"The computer mostly expects %1: it predicts them %2 times in 100, %3.",
                  L"El ordenador espera sobre todo %1: las prevé %2 veces de cada 100, %3.");
    // Two layouts take %1 and %2, so the count in 100 moves to %3 and the certainty to %4; values
    // ordered for the one-layout row do not fit this one.
    d.AjouteLigne(L"L'ordinateur s'attend surtout à %1, ou bien à %2 : il les prévoit %3 fois sur 100, %4.",
                  L"The computer mostly expects %1, or else %2: it predicts them %3 times in 100, %4.",
                  L"El ordenador espera sobre todo %1, o bien %2: las prevé %3 veces de cada 100, %4.");
    // The Spanish verb "son" is plural and agrees with "flotas", so a singular layout would not
    // fit here.
    d.AjouteLigne(L"Il s'attend le moins à %1.",
                  L"It expects %1 least.",
                  L"Lo que menos espera son %1.");
    d.AjouteLigne(L"Il s'attend le moins à %1 et à %2.",
                  L"It expects %1 and %2 least.",
                  L"Lo que menos espera son %1 y %2.");
    // No capital and no full stop: this phrase and the next two close a sentence that has its own,
    // after the comma.
    d.AjouteLigne(L"il en est presque sûr",
                  L"it is nearly sure of it",
                  L"está casi seguro");
    d.AjouteLigne(L"il en est assez sûr",
                  L"it is fairly sure of it",
                  L"está bastante seguro");
    d.AjouteLigne(L"ce n'est qu'une tendance",
                  L"it is only a leaning",
                  L"es solo una tendencia");
    // A class of layout in words.
    d.AjouteLigne(L"des flottes %1 %2",
                  L"%1 fleets %2",
                  L"flotas %1 %2");
    // Plural forms, to agree with "des flottes". English uses one word for plural and singular, so
    // Retraduit meets "packed" under two French keys, and the later one in key order wins:
    // "serrées" over "serrée".
    d.AjouteLigne(L"espacées",
                  L"spread-out",
                  L"espaciadas");
    d.AjouteLigne(L"moyennement serrées",
                  L"fairly packed",
                  L"medio compactas");
    d.AjouteLigne(L"serrées",
                  L"packed",
                  L"compactas");
    // Singular forms, to agree with "une flotte" in the end-of-game sentences.
    d.AjouteLigne(L"espacée",
                  L"spread-out",
                  L"espaciada");
    d.AjouteLigne(L"moyennement serrée",
                  L"fairly packed",
                  L"medio compacta");
    d.AjouteLigne(L"serrée",
                  L"packed",
                  L"compacta");
    // The wording of the place does not vary with number, so one row serves both the plural and
    // the singular sentences.
    d.AjouteLigne(L"loin du bord",
                  L"away from the edge",
                  L"lejos del borde");
    d.AjouteLigne(L"en partie au bord",
                  L"partly on the edge",
                  L"en parte en el borde");
    d.AjouteLigne(L"le long du bord",
                  L"along the edge",
                  L"a lo largo del borde");
    // The end of a game against the computer.
    d.AjouteLigne(L"L'ordinateur a lu votre flotte : une flotte %1 %2 (compacité %3, marginalité %4) ; "
                  L"comme elle a gagné, il s'y attendra davantage.",
                  L"The computer read your fleet: a %1 fleet %2 (compactness %3, marginality %4); "
                  L"as it won, it will expect such a fleet more.",
                  L"El ordenador leyó su flota: una flota %1 %2 (compacidad %3, marginalidad %4); "
                  L"como ganó, la esperará más.");
    // Only the closing clause differs from the row above, yet the sentence is entered whole,
    // because a lookup takes one complete text. Adjacent literals join into a single key, so the
    // space ending the first one counts.
    d.AjouteLigne(L"L'ordinateur a lu votre flotte : une flotte %1 %2 (compacité %3, marginalité %4) ; "
                  L"comme elle a perdu, il s'y attendra moins.",
                  L"The computer read your fleet: a %1 fleet %2 (compactness %3, marginality %4); "
                  L"as it lost, it will expect such a fleet less.",
                  L"El ordenador leyó su flota: una flota %1 %2 (compacidad %3, marginalidad %4); "
                  L"como perdió, la esperará menos.");
    // The charts' axes, their titles and the legend.
    d.AjouteLigne(L"compacité →",
                  L"compactness →",
                  L"compacidad →");
    d.AjouteLigne(L"marginalité ↓",
                  L"marginality ↓",
                  L"marginalidad ↓");
    // The ends of the scale repeat the words of the layout rows; a change of wording there belongs
    // here too.
    d.AjouteLigne(L"0 espacée … 4 serrée",
                  L"0 spread-out … 4 packed",
                  L"0 espaciada … 4 compacta");
    d.AjouteLigne(L"0 loin du bord … 4 le long du bord",
                  L"0 away from the edge … 4 along the edge",
                  L"0 lejos del borde … 4 a lo largo del borde");
    d.AjouteLigne(L"Chaque case : victoires moins défaites de ce joueur avec une flotte de cette classe. "
                  L"Clic gauche +1, clic droit −1. Gris : le moins attendu ; rouge : le plus attendu.",
                  L"Each cell: this player's wins minus losses with a fleet of that class. "
                  L"Left click +1, right click −1. Grey: least expected; red: most expected.",
                  L"Cada casilla: victorias menos derrotas de este jugador con una flota de esa clase. "
                  L"Clic izquierdo +1, clic derecho −1. Gris: lo menos esperado; rojo: lo más esperado.");
    // The buttons and titles of the toolkit's windows, in the game's language.
    d.AjouteLigne(L"OK",
                  L"OK",
                  L"Aceptar");
    // The blank is %s here, as in printf-style formats, not a numbered one; each translation has
    // to keep it.
    d.AjouteLigne(L"Aide : %s",
                  L"Help: %s",
                  L"Ayuda: %s");
    // The expert: its menu help and the status line when switched.
    d.AjouteLigne(L"L'ordinateur vise avec tout ce qu'il a appris de votre façon de disposer la flotte ; "
                  L"les règles et l'apprentissage ne changent pas",
                  L"The computer aims using all it learned of how you lay out your fleet; "
                  L"the rules and the learning do not change",
                  L"El ordenador apunta con todo lo que aprendió de cómo coloca usted su flota; "
                  L"las reglas y el aprendizaje no cambian");
    d.AjouteLigne(L"Adversaire expert activé : l'ordinateur vise avec tout ce qu'il a appris de vous",
                  L"Expert opponent on: the computer aims using all it learned about you",
                  L"Adversario experto activado: el ordenador apunta con todo lo que aprendió de usted");
    d.AjouteLigne(L"Adversaire expert désactivé : l'ordinateur vise comme d'habitude",
                  L"Expert opponent off: the computer aims as usual",
                  L"Adversario experto desactivado: el ordenador apunta como de costumbre");
}
