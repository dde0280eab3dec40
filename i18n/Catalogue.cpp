// The 155 rows of the catalogue: French key, English, Spanish; then the
// texts of the status line and of the end of a game.
// Every blank, accent and odd spelling is part of the game's own texts.
#include "i18n/Catalogue.h"

#include "i18n/Dictionnaire.h"

// The French text is the key by which the code asks for a text, as in Traduit(L"a joué"), so a key
// changes only together with its callers. Messages carried by TErreur_qelmor are French too and
// are translated where they are caught, in TraiteReponse and FinSurErreur. The names Machine1 and
// Machine2 have no row here: the list of players is searched by name, and a translated name would
// not match its entry.
void RemplitCatalogue(TDictionnaire& d, int longueurSerie) {
    // The series row is built from the series length, as its menu label is.
    const std::wstring N = std::to_wstring(longueurSerie);
    // This text and " par " go between two others, so the blanks on both sides belong to the keys;
    // without them the neighbours would run together.
    d.AjouteLigne(L" contient ",
                  L"  of  ",
                  L" contiene ");
    d.AjouteLigne(L" par ",
                  L" by ",
                  L" por ");
    // TraiteReponse writes the name, this text and the result with nothing in between: the blank
    // in front parts the name from the verb, and the result follows the colon at once. In English
    // the line for Machine2 starts "Machine2 answers:".
    d.AjouteLigne(L" répond:",
                  L" answers:",
                  L" contesta:");
    // The & belongs to the key: "&A propos" and "A propos" are two rows, and the form asked for
    // decides whether the text comes with the &.
    d.AjouteLigne(L"&A propos",
                  L"&About",
                  L"&Acerca de");
    d.AjouteLigne(L"&Aide",
                  L"&Help",
                  L"&Ayuda");
    d.AjouteLigne(L"&Calcul",
                  L"&Compute",
                  L"&Calcula");
    // "&Enregistre" and "&Enregistrer" share their English text but not their Spanish one, so
    // neither row can stand in for the other.
    d.AjouteLigne(L"&Enregistre",
                  L"&Save",
                  L"&Guarda");
    d.AjouteLigne(L"&Enregistrer",
                  L"&Save",
                  L"&Guardar");
    d.AjouteLigne(L"&Interrompt",
                  L"&Cancel game",
                  L"&Parar");
    // The same words without the & have a row further down, and the two cannot be merged by
    // dropping the sign: the Spanish verb is "Arrancar" here and "Arranca" there.
    d.AjouteLigne(L"&Lance une partie",
                  L"&Start game",
                  L"&Arrancar un partido");
    d.AjouteLigne(L"&Langage",
                  L"&Language",
                  L"&Idioma");
    // The three rows of game modes that carry an & mark different letters in French and in
    // English: M, a and h for the one, C, v and P for the other. A new wording has to keep them
    // apart within a language.
    d.AjouteLigne(L"&Machine<->Machine",
                  L"P&C vs PC",
                  L"&Máquina<->Máquina");
    d.AjouteLigne(L"&Mode",
                  L"&Mode",
                  L"&Modo");
    d.AjouteLigne(L"&Outils",
                  L"&Tools",
                  L"&Herramientas");
    d.AjouteLigne(L"&Ouvrir",
                  L"&Open",
                  L"&Abrir");
    d.AjouteLigne(L"&Personnalité",
                  L"&Profile",
                  L"&Perfil");
    d.AjouteLigne(L"&Qualités de la grille",
                  L"&Grid's qualities",
                  L"&Qualidad de la reja");
    d.AjouteLigne(L"&Quitter",
                  L"&Exit",
                  L"&Salir");
    // Spanish has "&Ayuda" here as it has for "&Aide". A text already translated therefore does
    // not lead back to one key: code that may need another language later has to keep the French
    // text.
    d.AjouteLigne(L"&Rubriques d'aide",
                  L"&help topics",
                  L"&Ayuda");
    // The bounds 0 and 4 are written into the three texts, not put in by the code, so an axis of
    // another range needs a new row, key included.
    d.AjouteLigne(L"0<-- X jeu compact -->4",
                  L"0<-- X packed grid -->4",
                  L"0<-- X reja compacta -->4");
    // The size is part of the key, so each grid size offered needs a row of its own; nothing here
    // puts a number in front of "cases".
    d.AjouteLigne(L"10 cases",
                  L"10 squares",
                  L"10 casillas");
    d.AjouteLigne(L"12 cases",
                  L"12 squares",
                  L"12 casillas");
    // The key has two blanks after the 5 where "10 cases" and "12 cases" have one, which gives the
    // three keys the same length of eight characters. Written with a single blank it would be
    // another key.
    d.AjouteLigne(L"5  cases",
                  L"5  squares",
                  L"5 casillas");
    // The answer labels "A l'eau!", "Touché!" and "Coulé!" also give the answer keys, through
    // their first letters: A, T, C in French, Y, H, S in English and F, G, S in Spanish, where the
    // opening mark is passed over. Within a language the three letters must differ: with two
    // alike, ReponseDeTouche would find just the first of them, and the other answer would have no
    // key.
    d.AjouteLigne(L"A l'eau!",
                  L"You missed!",
                  L"¡Falló!");
    d.AjouteLigne(L"A propos",
                  L"About",
                  L"Acerca de");
    // AVousDeJouer puts the player's name right after this text, so the key ends with a blank. Its
    // capital A has no accent, unlike the "À" of "À vous de tirer" in RemplitCatalogueSuivi; the
    // two spellings are not interchangeable.
    d.AjouteLigne(L"A vous de jouer ",
                  L"Your turn ",
                  L"Le toca a usted");
    d.AjouteLigne(L"Aide",
                  L"Help",
                  L"Ayuda");
    d.AjouteLigne(L"Ajoute",
                  L"Add",
                  L"Añade");
    // Names of languages are translated like other texts: "Anglais" reads "Inglés" when Spanish is
    // in use, instead of each language being shown under its own name.
    d.AjouteLigne(L"Anglais",
                  L"English",
                  L"Inglés");
    // Not the same key as "Annuler" in RemplitCatalogueAjouts: both give "Cancel" in English, but
    // Spanish has "Cancela" here and "Cancelar" there.
    d.AjouteLigne(L"Annule",
                  L"Cancel",
                  L"Cancela");
    d.AjouteLigne(L"Arrête",
                  L"Stop",
                  L"Para");
    d.AjouteLigne(L"Avertissement",
                  L"Disclaimer",
                  L"Advertencia");
    d.AjouteLigne(L"Bataille navale",
                  L"Battleships",
                  L"Batalla naval");
    // A \x escape takes in every hexadecimal digit that follows it. Here the "!" ends it; a letter
    // from a to f or a digit in that place would be swallowed into the character's code.
    d.AjouteLigne(L"Bien essayé !",
                  L"Well ... you had to try !",
                  L"¡Siempre mejor tratar\x0085!");
    d.AjouteLigne(L"Bienvenue",
                  L"Welcome",
                  L"Bienvenida");
    d.AjouteLigne(L"Bouton > pour lancer la partie",
                  L"Press > button to start the game",
                  L"Botón > para arrancar");
    d.AjouteLigne(L"C'est noté!",
                  L"Got it!",
                  L"¡Entendido!");
    d.AjouteLigne(L"Case interdite",
                  L"Here? No way!",
                  L"Casilla prophibida");
    d.AjouteLigne(L"Ce bateau est trop long",
                  L"it's too large a boat",
                  L"Este barco es demasiado largo");
    d.AjouteLigne(L"Ce bateau n'existe pas",
                  L"no such boat in the fleet",
                  L"Este barco no existe");
    d.AjouteLigne(L"Coulé!",
                  L"She sinks!",
                  L"¡Se hunde!");
    d.AjouteLigne(L"Cuirassé",
                  L"Iron clad",
                  L"Acorazado");
    d.AjouteLigne(L"Defaut",
                  L"Default",
                  L"Por defecto");
    // French and English are the same word, yet the row is needed for the Spanish one.
    d.AjouteLigne(L"Destroyer",
                  L"Destroyer",
                  L"Destructor");
    // The texts are file names, one picture for each language: the ordinary lookup chooses the
    // file. A name changed here needs a picture of that name.
    d.AjouteLigne(L"DisclaimimageFra.png",
                  L"DisclaimimageEng.png",
                  L"DisclaimimageEsp.png");
    d.AjouteLigne(L"Déjà occupée",
                  L"yet selected",
                  L"Ya ocupada");
    // Speaks of stopping without saying when; the longer text on the Esc key, further down, says
    // that the game being played is finished first. The two announce different behaviour and
    // should not be swapped.
    d.AjouteLigne(L"Echap pour interrompre",
                  L"Esc Key to stop",
                  L"Esc para parar");
    d.AjouteLigne(L"Efface personnalité",
                  L"Erase personality",
                  L"Borrar la personalidad");
    d.AjouteLigne(L"Effacement de la liste ?",
                  L"Clear the list ?",
                  L"¿Borrar la lista?");
    d.AjouteLigne(L"En cours: ",
                  L"Checking: ",
                  L"Probando:");
    d.AjouteLigne(L"Enregistrer &sous...",
                  L"Save &as...",
                  L"Guardar &como");
    d.AjouteLigne(L"Enregistrer les profiles actifs",
                  L"Save current profiles",
                  L"Almacenar los perfiles vigentes");
    d.AjouteLigne(L"Erreur: format de fichier incorrect",
                  L"Error: invalid file type",
                  L"Error: archivo invalido");
    // The head of a message, completed by what comes after it, hence the blank that ends the key.
    // Its counterpart for a file that cannot be saved is in RemplitCatalogueSuivi.
    d.AjouteLigne(L"Erreur: impossible d'ouvrir le fichier ",
                  L"Error: unable to open the file ",
                  L"Error: imposible abrir el archivo");
    d.AjouteLigne(L"Escorteur",
                  L"Escort vessel",
                  L"Fragata");
    d.AjouteLigne(L"Espagnol",
                  L"Spanish",
                  L"Español");
    // The marked letter need not be the first, nor the same in each language: i in French and
    // English, r in Spanish. The & has to be placed anew in each translation.
    d.AjouteLigne(L"F&ichier",
                  L"F&iles",
                  L"A&rchivo");
    d.AjouteLigne(L"Fermer",
                  L"Close",
                  L"Cerrar");
    // The line break is part of the key as well as of both translations, so the text is asked for
    // with it and the caller has no break to add.
    d.AjouteLigne(L"Fichier d'aide non trouvé\n",
                  L"Help file not found\n",
                  L"Archivo de ayuda no encontrado\n");
    d.AjouteLigne(L"Fichiers",
                  L"Files",
                  L"Archivos");
    d.AjouteLigne(L"Fichiers quelmor",
                  L"quelmor files",
                  L"Archivos quelmor");
    d.AjouteLigne(L"Fin de partie",
                  L"Game over",
                  L"Fin de partido");
    d.AjouteLigne(L"Forme bateaux",
                  L"boat's shape",
                  L"Tipo de barcos");
    d.AjouteLigne(L"Français",
                  L"French",
                  L"Francés");
    d.AjouteLigne(L"Grille de l'adversaire",
                  L"Challenger's grid",
                  L"Tablero del retador");
    d.AjouteLigne(L"Grille de l'adversaire connue à ce stade",
                  L"known grid of the challenger",
                  L"Tablero del oponente ya conocido");
    d.AjouteLigne(L"Il est plus facile de construire la flottille des grands vers les petits bateaux",
                  L"Easier to build the flotilla from the big units downward",
                  L"Más fácil construir la flotilla desde los gran barcos hacia los pequeños");
    // The key holds two blanks before "deux"; tidying them on one side alone would part the row
    // from its caller.
    d.AjouteLigne(L"Il faut quand même  deux joueurs !",
                  L"You need at least one challenger !",
                  L"¡No valor sin un retador!");
    d.AjouteLigne(L"Il manque un bateau!",
                  L"A boat is missing!",
                  L"¡Falta un barco!");
    d.AjouteLigne(L"Il n'y a pas de solution",
                  L"No available solution",
                  L"No hay solución");
    d.AjouteLigne(L"Il y AVAIT quelque chose ici!",
                  L"there WAS something here!",
                  L"¡Había ALGO aquí!");
    // "Impossible !" and "Impossible de caser ce bateau" both read "No way !" in English, but
    // Spanish tells them apart, so the code has to keep asking by the precise French text.
    d.AjouteLigne(L"Impossible !",
                  L"No way !",
                  L"¡Imposible!");
    d.AjouteLigne(L"Impossible de caser ce bateau",
                  L"No way !",
                  L"Colocar este baroc es imposible");
    d.AjouteLigne(L"Impossible de construire le bateau",
                  L"Unable to build the boat",
                  L"Construcción del barco imposible");
    d.AjouteLigne(L"Impossible de trouver une case",
                  L"Unable to find a square",
                  L"No se puede encontrar una casilla");
    d.AjouteLigne(L"Impossible! existe déjà!",
                  L"Try again! already present",
                  L"¡Imposible! Ya existe.");
    d.AjouteLigne(L"Impression",
                  L"Print",
                  L"Impresión");
    // A different row from "inconnue" below: French agrees with the noun, and the capital differs
    // too. The English and Spanish texts follow the same difference in capitals.
    d.AjouteLigne(L"Inconnu",
                  L"Unknown",
                  L"Desconocido");
    d.AjouteLigne(L"La structure attendue est récapitulée ci-contre",
                  L"Present flotilla's structure is summarized beside",
                  L"La structura de la flotilla vigente está al lado");
    // The start hint in RemplitCatalogueAjouts quotes this text and the one for "Outils" in each
    // language, as in "Tools > Start game". A new wording here has to be repeated there, or the
    // hint names a command the player cannot find.
    d.AjouteLigne(L"Lance une partie",
                  L"Start game",
                  L"Arranca un partido");
    d.AjouteLigne(L"Langue",
                  L"Language",
                  L"Idioma");
    d.AjouteLigne(L"M&achine<->Machine auto",
                  L"PC &vs PC auto",
                  L"M&áquina <->Máquina auto");
    d.AjouteLigne(L"Machine <-> &homme",
                  L"&PC vs player",
                  L"Máquina <->Hombre");
    d.AjouteLigne(L"Machine <-> Machine",
                  L"PC vs PC",
                  L" Máquina <->Máquina");
    // The number is inside the key, not only in the translations: for a length of 100 the key is
    // "Machine <-> Machine (100 parties)". The label must be asked for with the very length given
    // to this function, since 50 would make another key.
    d.AjouteLigne(L"Machine <-> Machine (" + N + L" parties)",
                  L"PC vs PC " + N + L" games)",
                  L"Máquina <->Máquina (" + N + L" partidos)");
    d.AjouteLigne(L"Machine <-> homme",
                  L"PC vs player",
                  L"Máquina <->Hombre");
    d.AjouteLigne(L"Mauvais!",
                  L"Bad move!",
                  L"¡Qué torpe!");
    // French and English agree here also; the row is there for the Spanish "Modo".
    d.AjouteLigne(L"Mode",
                  L"Mode",
                  L"Modo");
    d.AjouteLigne(L"Navire fragmenté",
                  L"Broken ship",
                  L"Barco roto");
    d.AjouteLigne(L"Non",
                  L"No",
                  L"No");
    d.AjouteLigne(L"Nouv. nom",
                  L"New name",
                  L"Nuev. nbre");
    d.AjouteLigne(L"Nouvelle forme des bateaux:",
                  L"new shape for boats:",
                  L"Nueva forma de barcos");
    d.AjouteLigne(L"Nouvelle grille",
                  L"new grid size",
                  L"Tipo de reja alterado");
    d.AjouteLigne(L"Nouvelle partie",
                  L"New game",
                  L"Partido nuevo");
    // TraiteReponse shows this for both DejaTouche and DejaJoue. It translates the text on the
    // spot because the message is later shown and logged as it stands, along with those returned
    // by NoteEau, NoteTouche and NoteCoule.
    d.AjouteLigne(L"Nul! déjà jouée",
                  L"Nonsense! previously played",
                  L"Esp");
    d.AjouteLigne(L"Oui",
                  L"Yes",
                  L"Sí");
    d.AjouteLigne(L"Outils",
                  L"Tools",
                  L"Herramientas");
    d.AjouteLigne(L"Ouvrir un fichier de personnalités",
                  L"Open a profiles' file",
                  L"abrir un perfil");
    d.AjouteLigne(L"Partie interrompue",
                  L"game cancelled",
                  L"Partido interrumpido");
    d.AjouteLigne(L"Personnalité",
                  L"Profile",
                  L"Perfil");
    d.AjouteLigne(L"Pressez le bouton de validation pour confirmer les changements",
                  L"Press the button to confirm changes",
                  L"Cliqueen en el boton para confirmar los cambios");
    d.AjouteLigne(L"Précision",
                  L"Accuracy",
                  L"Precisión");
    d.AjouteLigne(L"Quelle idée se fait le joueur du type de grille de son adversaire",
                  L"Challenger's farorite grid type as seen by the player",
                  L"Tablero del retador tal como lo conoce el jugador");
    d.AjouteLigne(L"Quitter",
                  L"Exit",
                  L"Salir");
    d.AjouteLigne(L"Saisie incorrecte,essayez à nouveau",
                  L"invalid answer, try again",
                  L"Incorecto, trata de nuevo.");
    d.AjouteLigne(L"Saisissez votre nom ci_dessous",
                  L"Please, type your name below",
                  L"Por favor, escriba su nombre abajo");
    d.AjouteLigne(L"Sauve le fichier en cours",
                  L"Save the current file",
                  L"Almacena el archivo vigente");
    d.AjouteLigne(L"Supprime le joueur",
                  L"Delete the selected player",
                  L"Suprime el jugador seleccionado");
    d.AjouteLigne(L"Tailles possibles pour la grille",
                  L"Allowed sizes for the chessboard",
                  L"Tamanos de tablero posibles");
    // Promises that the current game is still played to its end, so it suits only a mode in which
    // Esc is acted upon between two games.
    d.AjouteLigne(L"Touche Echap pour interrompre à la fin de la partie en cours",
                  L"Esc key to cancel at he end of the ongoing game",
                  L"Tecla Esc para el jruego al fin del partido en curso");
    d.AjouteLigne(L"Touché!",
                  L"Hit!",
                  L"¡Golpeado!");
    d.AjouteLigne(L"Tous fichiers",
                  L"All files",
                  L"Todos los archivos");
    d.AjouteLigne(L"Tricheur!",
                  L"Cheater!",
                  L"¡Fulero!");
    d.AjouteLigne(L"Type de grille de l'adversaire",
                  L"Challenger's favorite grid type",
                  L"Tipo de tableor del oponente");
    d.AjouteLigne(L"Type de grille préféré par le joueur",
                  L"Player's favorite grid type",
                  L"Tipo de tablero preferido del jugador");
    // The message for a shot answered Inutile. TraiteReponse still notes the square as water, but
    // drops the text NoteEau returns and shows this one instead.
    d.AjouteLigne(L"Un bien mauvais coup!",
                  L"Nothing to be proud of!",
                  L"Menos dicho de esto, mejor ...");
    d.AjouteLigne(L"Un second clic sur une case la supprime",
                  L"Clicking on an existing square deletes it",
                  L"Cliquear en una casilla la suprime");
    d.AjouteLigne(L"Valider",
                  L"Confirm",
                  L"Confirmar");
    d.AjouteLigne(L"Vedette",
                  L"Torpedo boat",
                  L"Torpedero");
    d.AjouteLigne(L"Votre grille",
                  L"Your grid",
                  L"Su reja");
    d.AjouteLigne(L"Votre grille vue par l'adversaire",
                  L"Your grid as seen by your challenger",
                  L"Su reja tal como la ve el retador");
    // TourMachine puts the blanks around this text itself, so the key has none. A shot by Machine1
    // at column 2, row 4 is logged as "Machine1 a joué c 4", since the column is counted from 'a'
    // and the row from '0'.
    d.AjouteLigne(L"a joué",
                  L"played",
                  L"Ha tocado");
    // Goes with "nb actuel" further down: the number of ships expected against the number present,
    // the two figures the fleet table compares.
    d.AjouteLigne(L"attendus",
                  L"expected",
                  L"Esperado");
    d.AjouteLigne(L"cases",
                  L"squares",
                  L"Casillas");
    d.AjouteLigne(L"compacte",
                  L"packed",
                  L"Compacto");
    // In lower case and without the exclamation mark, this is another key than "Coulé!", whose
    // first letter serves as an answer key. Changing this one leaves the keyboard alone.
    d.AjouteLigne(L"coulé",
                  L"sinked",
                  L"Hundido");
    d.AjouteLigne(L"coup suivant",
                  L"next turn",
                  L"Turno siguiente");
    d.AjouteLigne(L"décembre 2005 / octobre 2020",
                  L"Dec 2005 / October 2020",
                  L"Octubre 2020");
    d.AjouteLigne(L"déjà joué",
                  L"previously tried",
                  L"Ya lo tocó");
    d.AjouteLigne(L"déjà touché",
                  L"double hit",
                  L"Ya golpeada");
    d.AjouteLigne(L"flottille en construction",
                  L"shipyard work...",
                  L"Astillero ocupado");
    d.AjouteLigne(L"flottille terminée, maintenant on joue",
                  L"fleet complete, let's play",
                  L"Flotilla completa, ahora se juega");
    d.AjouteLigne(L"fumette",
                  L"weird",
                  L"raros");
    // In lower case because the winner's name comes before it when the end of a game is announced.
    d.AjouteLigne(L"gagne",
                  L"wins",
                  L"gana");
    d.AjouteLigne(L"grille",
                  L"grid",
                  L"reja");
    d.AjouteLigne(L"inconnue",
                  L"unknown",
                  L"Desconocida");
    d.AjouteLigne(L"inutile",
                  L"useless",
                  L"Inútil");
    d.AjouteLigne(L"jeu compact",
                  L"packed grid",
                  L"Reja compacta");
    // The key ends with a blank, as the text is completed by what is put after it.
    d.AjouteLigne(L"jeu de ",
                  L"grid of ",
                  L"Tablero de");
    d.AjouteLigne(L"jeu marginal",
                  L"peripheral grid",
                  L"Reja marginal");
    d.AjouteLigne(L"libre",
                  L"free-style",
                  L"libre");
    d.AjouteLigne(L"nb actuel",
                  L"present",
                  L"presente");
    d.AjouteLigne(L"nom",
                  L"name",
                  L"nombre");
    d.AjouteLigne(L"nouveau joueur",
                  L"new player",
                  L"Nuevo jugador");
    d.AjouteLigne(L"ou",
                  L"or",
                  L"o");
    d.AjouteLigne(L"purge la liste",
                  L"clear players' list",
                  L"Limpia la lista de jugadores");
    // Not a sentence but a name whose last three letters change with the language: fra, eng, esp,
    // the same endings as in the picture names above. The lookup thus chooses a name by language
    // without any test in the code.
    d.AjouteLigne(L"qelmorfra",
                  L"qelmoreng",
                  L"qelmoresp");
    d.AjouteLigne(L"réfléchit",
                  L"thinking...",
                  L"Pensando...");
    d.AjouteLigne(L"sans titre",
                  L"untitled",
                  L"sin título");
    d.AjouteLigne(L"taille",
                  L"size",
                  L"Tamaño");
    // "tordue" and "tordus" are both "bent" in English, but French and Spanish make the word agree
    // with its noun, so the singular and the plural each keep a row.
    d.AjouteLigne(L"tordue",
                  L"bent",
                  L"torcido");
    d.AjouteLigne(L"tordus",
                  L"bent",
                  L"torcidos");
    d.AjouteLigne(L"traditionnelle",
                  L"regular",
                  L"Tradicional");
    d.AjouteLigne(L"valide changement",
                  L"Confirm change",
                  L"Confirma el cambio");
    d.AjouteLigne(L"vous devez construire votre flottille",
                  L"you must build your fleet",
                  L"Tiene que construir su flotilla");
}

// Needs no series length, unlike RemplitCatalogue: numbers and names are put after these texts by
// the code, or take the place of a mark inside them, so the keys stay the same whatever the game's
// settings.
void RemplitCatalogueAjouts(TDictionnaire& d) {
    // Never losing what was learned: the quit prompt, the card's
    // confirmations and the save's log line. "%s" stands for a player's name.
    d.AjouteLigne(L"Enregistrer les personnalités ?",
                  L"Save the personalities?",
                  L"¿Guardar las personalidades?");
    // The loss it warns of is what PersonnalitesModifiees detects: a list that differs from the
    // one last loaded or saved.
    d.AjouteLigne(L"Ce qui a été appris depuis le dernier enregistrement sera perdu.",
                  L"What was learned since the last save will be lost.",
                  L"Lo aprendido desde la última vez que se guardó se perderá.");
    // A third key for saving, beside the two with an & in RemplitCatalogue. This one has no marked
    // letter and its Spanish is the infinitive "Guardar".
    d.AjouteLigne(L"Enregistrer",
                  L"Save",
                  L"Guardar");
    d.AjouteLigne(L"Ne pas enregistrer",
                  L"Don't save",
                  L"No guardar");
    d.AjouteLigne(L"Annuler",
                  L"Cancel",
                  L"Cancelar");
    // The two %s carry no number, so nothing in the text says which name goes where: a translation
    // has to keep both marks and the order of the names. Two names are asked about because
    // EffacePersonnalites clears the records of both sides at once.
    d.AjouteLigne(L"Effacer tout ce qui a été appris sur %s et %s ?",
                  L"Erase everything learned about %s and %s?",
                  L"¿Borrar todo lo aprendido sobre %s y %s?");
    d.AjouteLigne(L"Effacer",
                  L"Erase",
                  L"Borrar");
    // A single name here, as SupprimeJoueur takes one entry out of the list. The loss covers the
    // player's whole record, not just the name.
    d.AjouteLigne(L"Supprimer le joueur %s et tout ce qui a été appris sur lui ?",
                  L"Delete the player %s and everything learned about them?",
                  L"¿Eliminar al jugador %s y todo lo aprendido sobre él?");
    d.AjouteLigne(L"Supprimer",
                  L"Delete",
                  L"Eliminar");
    // Ends with a blank in all three languages, because the place of the save is written straight
    // after it.
    d.AjouteLigne(L"Personnalités enregistrées dans ",
                  L"Personalities saved in ",
                  L"Personalidades guardadas en ");

    // The progress of a series of machine games and its closing line.
    d.AjouteLigne(L"Partie",
                  L"Game",
                  L"Partido");
    // Victoires() writes the first player's name directly after this text, so the blank at the end
    // must stay in each language. "Partie" has none, because TexteProgression adds its own: in
    // English game 37 of 100 gives "Game 37/100 — wins: Machine1 20, Machine2 16".
    d.AjouteLigne(L"victoires : ",
                  L"wins: ",
                  L"victorias: ");
    // LigneFinSerie chooses this text when the games finished reach the length asked for, and
    // "Série interrompue" when they are fewer. Both open the closing line and are followed by a
    // dash, so they carry no punctuation of their own.
    d.AjouteLigne(L"Série terminée",
                  L"Series finished",
                  L"Serie terminada");
    d.AjouteLigne(L"Série interrompue",
                  L"Series stopped",
                  L"Serie interrumpida");
    // The count follows at once, as in "games played: 36/100", so the closing blank is needed here
    // too.
    d.AjouteLigne(L"parties jouées : ",
                  L"games played: ",
                  L"partidos jugados: ");
    // The start command as the player sees it: the cog tool, or the menu item.
    d.AjouteLigne(L"Bouton roue dentée (ou Outils > Lance une partie) pour lancer la partie",
                  L"Cog button (or Tools > Start game) to start the game",
                  L"Botón de la rueda dentada (o Herramientas > Arranca un partido) para arrancar");
    // The expert level (Outils menu)
    d.AjouteLigne(L"Adversaire expert",
                  L"Expert opponent",
                  L"Adversario experto");
    // The remaining groups are filled into the same dictionary, each by its own function, so one
    // call to this function brings them all. RemplitCatalogueSuivi in turn calls two further
    // groups. A new group has to be called from one of these places to be filled along with them.
    RemplitCatalogueSuivi(d);
    RemplitCatalogueAppris(d);
    RemplitCatalogueFlotte(d);
    RemplitCatalogueConstruction(d);
    RemplitCatalogueEcran(d);
    RemplitCatalogueAide(d);
    RemplitCatalogueHistorique(d);
    RemplitCataloguePageHistorique(d);
    RemplitCatalogueFiche(d);
    RemplitCatalogueSerie(d);
}

// The marks are numbered, so a translation may change their order but must keep each of them: a
// mark left out would drop a name or a square from the sentence. The numbers count within one text
// only, and %2 may be a player in one row and a reason in another.
void RemplitCatalogueSuivi(TDictionnaire& d) {
    // "%1", "%2"... stand for names, squares and other texts put in by the game.
    d.AjouteLigne(L"Construisez votre flottille sur « %1 », il reste : %2",
                  L"Build your fleet on \u201c%1\u201d, still to place: %2",
                  L"Construya su flotilla en «%1», faltan: %2");
    // The short form, without the grid's name. What is still to be placed is %1 here but %2 in the
    // longer row above, so the values cannot be passed to both in the same order.
    d.AjouteLigne(L"il reste : %1",
                  L"still to place: %1",
                  L"faltan: %1");
    // The outcomes of a construction click are worded apart: "refusée" for a square that would
    // break a rule of the fleet, "ignorée" for one that extends nothing, "gardée" and "retirée"
    // for a square already laid. Translations have to keep these differences.
    d.AjouteLigne(L"Case %1 refusée : elle toucherait deux bateaux",
                  L"Square %1 refused: it would touch two ships",
                  L"Casilla %1 rechazada: tocaría dos barcos");
    // Whether a square extends a ship depends on the shape in force, which is why %2 names it. For
    // a ship that has to be straight, a square beside its line touches it without making it
    // longer.
    d.AjouteLigne(L"Case %1 ignorée : elle touche un bateau sans le prolonger (forme %2)",
                  L"Square %1 ignored: it touches a ship without extending it (%2 shape)",
                  L"Casilla %1 ignorada: toca un barco sin prolongarlo (forma %2)");
    d.AjouteLigne(L"Case %1 refusée : ce bateau serait trop long",
                  L"Square %1 refused: that ship would be too long",
                  L"Casilla %1 rechazada: ese barco sería demasiado largo");
    // Judges the number of ships of one type, where the row above judges the length of a single
    // ship; hence the second mark, for the type.
    d.AjouteLigne(L"Case %1 refusée : il y aurait trop de bateaux de type %2",
                  L"Square %1 refused: there would be too many ships of type %2",
                  L"Casilla %1 rechazada: habría demasiados barcos del tipo %2");
    // On a straight ship of three squares, taking away the middle one would leave two pieces, so
    // it is kept; taking away an end leaves one shorter ship, and the row below then reports the
    // removal.
    d.AjouteLigne(L"Case %1 gardée : la retirer couperait le bateau en deux",
                  L"Square %1 kept: removing it would split the ship in two",
                  L"Casilla %1 conservada: quitarla partiría el barco en dos");
    d.AjouteLigne(L"Case %1 retirée",
                  L"Square %1 removed",
                  L"Casilla %1 quitada");
    // Says where the human shoots, the right-hand grid. The text on the ships not found, further
    // down, refers to the same side, so the two must agree with the layout of the window.
    d.AjouteLigne(L"À vous de tirer sur la grille de droite (clic, ou flèches et Entrée)",
                  L"Your turn to shoot on the right-hand grid (click, or arrow keys and Enter)",
                  L"Le toca disparar en la reja de la derecha (clic, o flechas e Intro)");
    d.AjouteLigne(L"Votre tir en %1 : %2",
                  L"Your shot at %1: %2",
                  L"Su disparo en %1: %2");
    d.AjouteLigne(L"%1 a tiré en %2 : répondez « %3 »",
                  L"%1 fired at %2: answer \u201c%3\u201d",
                  L"%1 disparó en %2: conteste «%3»");
    // Has a meaning only once the human has answered: AVousDeJouer passes -1 when the human
    // begins, and there is then no answer to name.
    d.AjouteLigne(L"Vous avez répondu « %1 » en %2",
                  L"You answered \u201c%1\u201d at %2",
                  L"Usted contestó «%1» en %2");
    d.AjouteLigne(L"Partie en cours : %1 contre %2",
                  L"Game on: %1 against %2",
                  L"Partido en curso: %1 contra %2");
    // The first of four ways to tell the end of a game. %2 is the loser's name here and in the
    // text on giving up, but an explanation in the two rows between them, so the choice of row and
    // the choice of values go together.
    d.AjouteLigne(L"%1 gagne : toute la flottille de %2 est coulée",
                  L"%1 wins: the whole fleet of %2 is sunk",
                  L"%1 gana: toda la flotilla de %2 está hundida");
    // For an end brought about by answers that cannot all be true: the message of the check takes
    // the place of %2. That message has to be translated before it is put in, since this row
    // covers just the words around it.
    d.AjouteLigne(L"%1 gagne, mensonge découvert : %2",
                  L"%1 wins, a lie was caught: %2",
                  L"%1 gana, se descubrió una mentira: %2");
    d.AjouteLigne(L"%1 gagne : %2",
                  L"%1 wins: %2",
                  L"%1 gana: %2");
    // Here the loser stopped the game, so the text makes no claim about the fleet, which may still
    // be afloat.
    d.AjouteLigne(L"%1 gagne : %2 a abandonné la partie",
                  L"%1 wins: %2 gave up the game",
                  L"%1 gana: %2 abandonó el partido");
    // Explains the drawing that RevelerFlotte switches on: the computer's ships not yet hit, shown
    // on the human's picture of its fleet. %1 is the computer's name.
    d.AjouteLigne(L"Les bateaux de %1 que vous n'avez pas trouvés sont hachurés sur la grille de droite",
                  L"The ships of %1 you did not find are hatched on the right-hand grid",
                  L"Los barcos de %1 que no encontró aparecen rayados en la reja de la derecha");
    // Profile files that cannot be read or written, and why.
    d.AjouteLigne(L"Erreur: impossible d'enregistrer le fichier ",
                  L"Error: unable to save the file ",
                  L"Error: imposible guardar el archivo ");
    d.AjouteLigne(L"Enregistrement impossible",
                  L"Save failed",
                  L"No se pudo guardar");
    d.AjouteLigne(L"Fichier de profils illisible",
                  L"Unreadable profile file",
                  L"Archivo de perfiles ilegible");
    // The built-in players are Machine1 and Machine2, the two entries with which
    // PersonnalitesEnJeu.cpp completes a list that is too short.
    d.AjouteLigne(L"Le fichier est laissé tel quel : la partie continue avec les joueurs de base.",
                  L"The file is left as it is: the game goes on with the built-in players.",
                  L"El archivo se deja tal cual: el juego sigue con los jugadores predeterminados.");
    // Asked because the list in play does not come from this file: saving would write the built-in
    // players and what they have learned since over records that were not read.
    d.AjouteLigne(L"Ce fichier n'a pas pu être lu au démarrage : l'enregistrer remplacera tout ce qu'il contient. Continuer ?",
                  L"This file could not be read at start-up: saving will replace everything it holds. Go on?",
                  L"Este archivo no se pudo leer al arrancar: guardarlo reemplazará todo su contenido. ¿Continuar?");
    d.AjouteLigne(L"Remplacer le fichier ?",
                  L"Replace the file?",
                  L"¿Reemplazar el archivo?");
    // From here on come the reasons why a file could not be read or written. They start in lower
    // case in all three languages, as they complete a message and do not stand alone.
    d.AjouteLigne(L"permission refusée",
                  L"permission denied",
                  L"permiso denegado");
    d.AjouteLigne(L"disque plein",
                  L"disk full",
                  L"disco lleno");
    // Kept apart from "fichier absent": a save can create a missing file, but not when the folder
    // that should hold it is missing.
    d.AjouteLigne(L"dossier absent",
                  L"missing folder",
                  L"carpeta inexistente");
    d.AjouteLigne(L"fichier absent",
                  L"missing file",
                  L"archivo inexistente");
    // Concerns writing alone: a file on such a disk can still be read.
    d.AjouteLigne(L"disque en lecture seule",
                  L"read-only disk",
                  L"disco de solo lectura");
    d.AjouteLigne(L"c'est un dossier",
                  L"it is a folder",
                  L"es una carpeta");
    d.AjouteLigne(L"ce n'est pas un fichier ordinaire",
                  L"not a regular file",
                  L"no es un archivo normal");
    d.AjouteLigne(L"erreur de lecture sur le disque",
                  L"disk read error",
                  L"error de lectura del disco");
    d.AjouteLigne(L"erreur d'écriture sur le disque",
                  L"disk write error",
                  L"error de escritura en el disco");
    // The bound is spelled out in words, with no mark for a number, so another bound means new
    // texts here and in "plus d'un million de joueurs". The plain "fichier trop gros" at the end
    // of the reasons names no bound and is a key of its own.
    d.AjouteLigne(L"fichier trop gros (plus d'un million de joueurs)",
                  L"file too large (more than a million players)",
                  L"archivo demasiado grande (más de un millón de jugadores)");
    d.AjouteLigne(L"le fichier a changé pendant la lecture",
                  L"the file changed while it was read",
                  L"el archivo cambió durante la lectura");
    d.AjouteLigne(L"mémoire insuffisante",
                  L"not enough memory",
                  L"memoria insuficiente");
    // More reasons a file cannot be read or written, and the bound on players.
    d.AjouteLigne(L"le tube n'a rien donné",
                  L"the pipe gave nothing",
                  L"la tubería no dio nada");
    // Differs from the row above by the time limit: there the pipe gave nothing at all, here
    // nothing had come when the wait ended.
    d.AjouteLigne(L"le tube n'a rien donné à temps",
                  L"the pipe gave nothing in time",
                  L"la tubería no dio nada a tiempo");
    d.AjouteLigne(L"plus d'un million de joueurs",
                  L"more than a million players",
                  L"más de un millón de jugadores");
    // About the name of the file, as one of the reasons it cannot be read or written, and not
    // about a player's name.
    d.AjouteLigne(L"nom trop long",
                  L"name too long",
                  L"nombre demasiado largo");
    d.AjouteLigne(L"boucle de liens symboliques",
                  L"symbolic link loop",
                  L"bucle de enlaces simbólicos");
    d.AjouteLigne(L"fichier trop gros",
                  L"file too large",
                  L"archivo demasiado grande");
    // These two groups are filled from here and not from RemplitCatalogueAjouts, so the call to
    // this function must stay there for them to be present as well.
    RemplitCatalogueRecuperation(d);
    RemplitCatalogueEcrivains(d);
    // A profile of many players being read.
    d.AjouteLigne(L"Lecture des profils…",
                  L"Reading the profiles…",
                  L"Leyendo los perfiles…");
}
