// The rows of the history of games: what is said when it cannot be kept.
#include "i18n/Catalogue.h"
#include "i18n/Dictionnaire.h"

// Adds the sentence that tells the player the history has stopped, and the short reasons that fit
// its second slot. TraduitAvec translates the sentence but puts its values in as they are, so a
// reason has to go through Traduit before it is passed.
void RemplitCatalogueHistorique(TDictionnaire& d) {
    d.AjouteLigne(L"L'historique des parties (%1) n'est plus tenu : %2. Le jeu continue sans lui ; rien d'autre n'est perdu.",
                  L"The history of games (%1) is no longer kept: %2. The game goes on without it; nothing else is lost.",
                  L"El historial de partidas (%1) ya no se lleva: %2. El juego sigue sin él; no se pierde nada más.");
    // The reasons start in lower case and have no full stop because the sentence goes on around
    // them: "is no longer kept: a write failed. The game goes on without it".
    d.AjouteLigne(L"erreur d'écriture",
                  L"a write failed",
                  L"falló una escritura");
    d.AjouteLigne(L"il est endommagé ou n'est pas un historique de ce jeu",
                  L"it is damaged, or not a history of this game",
                  L"está dañado, o no es un historial de este juego");
    d.AjouteLigne(L"il ne peut pas être écrit ici",
                  L"it cannot be written there",
                  L"no se puede escribir ahí");
    d.AjouteLigne(L"le disque est plein",
                  L"the disk is full",
                  L"el disco está lleno");
    d.AjouteLigne(L"un autre programme le garde trop longtemps",
                  L"another program holds it too long",
                  L"otro programa lo retiene demasiado tiempo");
    d.AjouteLigne(L"le disque refuse l'écriture",
                  L"the disk refuses to write",
                  L"el disco rechaza la escritura");
}
