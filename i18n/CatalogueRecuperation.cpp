// Rows of the texts that keep a player's learning and files safe: the
// recovery of an unsaved session, the refusals of Open, the bound on players.
#include "i18n/Catalogue.h"
#include "i18n/Dictionnaire.h"

void RemplitCatalogueRecuperation(TDictionnaire& d) {
    // "%1" stands for a date, then for a profile's name.
    d.AjouteLigne(L"Restaurer l'apprentissage de la session terminée le %1 ?",
                  L"Restore the learning of the session that ended on %1?",
                  L"¿Restaurar lo aprendido en la sesión que terminó el %1?");
    d.AjouteLigne(L"Ce qui avait été appris dans %1 n'avait pas été enregistré.",
                  L"What was learned in %1 had not been saved.",
                  L"Lo aprendido en %1 no se había guardado.");
    d.AjouteLigne(L"Session interrompue",
                  L"Interrupted session",
                  L"Sesión interrumpida");
    d.AjouteLigne(L"Restaurer",
                  L"Restore",
                  L"Restaurar");
    d.AjouteLigne(L"Effacer",
                  L"Discard",
                  L"Descartar");
    d.AjouteLigne(L"Erreur: impossible d'écrire la récupération",
                  L"Error: unable to write the recovery file",
                  L"Error: imposible escribir el archivo de recuperación");
    d.AjouteLigne(L"Ouverture impossible",
                  L"Could not open",
                  L"No se pudo abrir");
    d.AjouteLigne(L"Fichiers absent",
                  L"File missing",
                  L"Falta el archivo");
    d.AjouteLigne(L"Impossible de créer un joueur de plus : la liste en compte déjà un million, le maximum.",
                  L"Cannot create one more player: the list already holds a million, the most it can.",
                  L"No se puede crear otro jugador: la lista ya tiene un millón, el máximo.");
}
