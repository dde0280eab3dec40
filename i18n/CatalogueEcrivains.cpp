// Rows of the texts that keep one writer per profile and the recoveries
// apart: a profile another window holds, a file another program wrote, a
// recovery that cannot be taken and why.
#include "i18n/Catalogue.h"
#include "i18n/Dictionnaire.h"

// Adds a fixed run of rows to the dictionary it receives, each giving one text in French, English
// and Spanish, in that order. The function has no branch and keeps no state of its own: whatever
// it produces goes into `d` through AjouteLigne. Some rows are whole sentences, others short
// labels or lowercase fragments. A marker present in one wording is present in the other two, and
// a new row has to keep that match.
void RemplitCatalogueEcrivains(TDictionnaire& d) {
    // "%1" stands for a profile file's name.
    d.AjouteLigne(L"%1 est ouvert dans une autre fenêtre : il est ouvert ici en lecture seule (Enregistrer sous seulement).",
                  L"%1 is open in another window: it is open here read-only (Save as only).",
                  L"%1 está abierto en otra ventana: aquí se abre solo para lectura (solo Guardar como).");
    // The French "celle-ci" means the other window, the one holding the file, as "that one" and
    // "esa" show.
    d.AjouteLigne(L"%1 est ouvert dans une autre fenêtre : seule celle-ci peut l'enregistrer. Enregistrez sous un autre nom.",
                  L"%1 is open in another window: only that one can save it. Save under another name.",
                  L"%1 está abierto en otra ventana: solo esa puede guardarlo. Guárdelo con otro nombre.");
    d.AjouteLigne(L"%1 est ouvert dans une autre fenêtre.",
                  L"%1 is open in another window.",
                  L"%1 está abierto en otra ventana.");
    // No marker here: "L'" and "it" need a sentence before them that names the file.
    d.AjouteLigne(L"L'ouvrir ici en lecture seule ? Seul Enregistrer sous pourra écrire ce qui y sera appris.",
                  L"Open it here read-only? Only Save as will be able to write what is learned.",
                  L"¿Abrirlo aquí solo para lectura? Solo Guardar como podrá escribir lo aprendido.");
    d.AjouteLigne(L"Lecture seule", L"Read-only", L"Solo lectura");
    // Differs from the row above only by its small first letter, in all three languages.
    d.AjouteLigne(L"lecture seule", L"read-only", L"solo lectura");
    d.AjouteLigne(L"%1 a changé sur le disque depuis sa lecture.",
                  L"%1 has changed on disk since it was read.",
                  L"%1 ha cambiado en el disco desde que se leyó.");
    d.AjouteLigne(L"L'enregistrer remplacera ce qu'un autre programme y a écrit.",
                  L"Saving it will replace what another program wrote there.",
                  L"Guardarlo reemplazará lo que otro programa escribió en él.");
    d.AjouteLigne(L"Fichier modifié", L"File changed", L"Archivo modificado");
    d.AjouteLigne(L"Écraser", L"Overwrite", L"Sobrescribir");
    // The three wordings end with a space, so that text joined after them does not stick to the
    // last word.
    d.AjouteLigne(L"Erreur: impossible de lire la récupération ",
                  L"Error: unable to read the recovery file ",
                  L"Error: imposible leer el archivo de recuperación ");
    // From here on the wordings start in lowercase and have no full stop, unlike the sentences
    // above.
    d.AjouteLigne(L"récupération tronquée", L"recovery file cut short", L"archivo de recuperación truncado");
    d.AjouteLigne(L"ce n'est pas une récupération du jeu", L"not a recovery file of the game",
                  L"no es un archivo de recuperación del juego");
    d.AjouteLigne(L"récupération endommagée", L"damaged recovery file", L"archivo de recuperación dañado");
    d.AjouteLigne(L"chemin du profil relatif", L"relative profile path", L"ruta de perfil relativa");
    d.AjouteLigne(L"dossier du profil absent", L"the profile's folder is missing", L"falta la carpeta del perfil");
    d.AjouteLigne(L"le profil a changé depuis", L"the profile has changed since", L"el perfil ha cambiado desde entonces");
}
