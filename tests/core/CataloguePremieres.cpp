// The game's first table of 155 rows, text by text, and the rows added since
// that must leave what it re-translates as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Serie.h"
#include "i18n/Catalogue.h"
#include "i18n/Dictionnaire.h"

namespace essais_catalogue_premieres {

// One expected row: the French text is the key, the English goes to column 1 and the Spanish to
// column 2. Texts are compared exactly, so double blanks, leading blanks and misspellings in the
// list below have to stay as they are. In "tratar\x0085!" the hex escape ends at the exclamation
// mark; a digit or a letter from a to f there would be read as part of the number. Several rows
// share a translation (&Save, bent, No way !), which is allowed, while a key may appear once.
struct LignePremiere {
    std::wstring francais, anglais, espagnol;
};

// Every blank, accent and odd spelling belongs to the game's texts.
const LignePremiere Premieres[] = {
    {L" contient ", L"  of  ", L" contiene "},
    {L" par ", L" by ", L" por "},
    {L" répond:", L" answers:", L" contesta:"},
    {L"&A propos", L"&About", L"&Acerca de"},
    {L"&Aide", L"&Help", L"&Ayuda"},
    {L"&Calcul", L"&Compute", L"&Calcula"},
    {L"&Enregistre", L"&Save", L"&Guarda"},
    {L"&Enregistrer", L"&Save", L"&Guardar"},
    {L"&Interrompt", L"&Cancel game", L"&Parar"},
    {L"&Lance une partie", L"&Start game", L"&Arrancar un partido"},
    {L"&Langage", L"&Language", L"&Idioma"},
    {L"&Machine<->Machine", L"P&C vs PC", L"&Máquina<->Máquina"},
    {L"&Mode", L"&Mode", L"&Modo"},
    {L"&Outils", L"&Tools", L"&Herramientas"},
    {L"&Ouvrir", L"&Open", L"&Abrir"},
    {L"&Personnalité", L"&Profile", L"&Perfil"},
    {L"&Qualités de la grille", L"&Grid's qualities", L"&Qualidad de la reja"},
    {L"&Quitter", L"&Exit", L"&Salir"},
    {L"&Rubriques d'aide", L"&help topics", L"&Ayuda"},
    {L"0<-- X jeu compact -->4", L"0<-- X packed grid -->4", L"0<-- X reja compacta -->4"},
    {L"10 cases", L"10 squares", L"10 casillas"},
    {L"12 cases", L"12 squares", L"12 casillas"},
    {L"5  cases", L"5  squares", L"5 casillas"},
    {L"A l'eau!", L"You missed!", L"¡Falló!"},
    {L"A propos", L"About", L"Acerca de"},
    {L"A vous de jouer ", L"Your turn ", L"Le toca a usted"},
    {L"Aide", L"Help", L"Ayuda"},
    {L"Ajoute", L"Add", L"Añade"},
    {L"Anglais", L"English", L"Inglés"},
    {L"Annule", L"Cancel", L"Cancela"},
    {L"Arrête", L"Stop", L"Para"},
    {L"Avertissement", L"Disclaimer", L"Advertencia"},
    {L"Bataille navale", L"Battleships", L"Batalla naval"},
    {L"Bien essayé !", L"Well ... you had to try !", L"¡Siempre mejor tratar\x0085!"},
    {L"Bienvenue", L"Welcome", L"Bienvenida"},
    {L"Bouton > pour lancer la partie", L"Press > button to start the game", L"Botón > para arrancar"},
    {L"C'est noté!", L"Got it!", L"¡Entendido!"},
    {L"Case interdite", L"Here? No way!", L"Casilla prophibida"},
    {L"Ce bateau est trop long", L"it's too large a boat", L"Este barco es demasiado largo"},
    {L"Ce bateau n'existe pas", L"no such boat in the fleet", L"Este barco no existe"},
    {L"Coulé!", L"She sinks!", L"¡Se hunde!"},
    {L"Cuirassé", L"Iron clad", L"Acorazado"},
    {L"Defaut", L"Default", L"Por defecto"},
    {L"Destroyer", L"Destroyer", L"Destructor"},
    {L"DisclaimimageFra.png", L"DisclaimimageEng.png", L"DisclaimimageEsp.png"},
    {L"Déjà occupée", L"yet selected", L"Ya ocupada"},
    {L"Echap pour interrompre", L"Esc Key to stop", L"Esc para parar"},
    {L"Efface personnalité", L"Erase personality", L"Borrar la personalidad"},
    {L"Effacement de la liste ?", L"Clear the list ?", L"¿Borrar la lista?"},
    {L"En cours: ", L"Checking: ", L"Probando:"},
    {L"Enregistrer &sous...", L"Save &as...", L"Guardar &como"},
    {L"Enregistrer les profiles actifs", L"Save current profiles", L"Almacenar los perfiles vigentes"},
    {L"Erreur: format de fichier incorrect", L"Error: invalid file type", L"Error: archivo invalido"},
    {L"Erreur: impossible d'ouvrir le fichier ", L"Error: unable to open the file ", L"Error: imposible abrir el archivo"},
    {L"Escorteur", L"Escort vessel", L"Fragata"},
    {L"Espagnol", L"Spanish", L"Español"},
    {L"F&ichier", L"F&iles", L"A&rchivo"},
    {L"Fermer", L"Close", L"Cerrar"},
    {L"Fichier d'aide non trouvé\n", L"Help file not found\n", L"Archivo de ayuda no encontrado\n"},
    {L"Fichiers", L"Files", L"Archivos"},
    {L"Fichiers quelmor", L"quelmor files", L"Archivos quelmor"},
    {L"Fin de partie", L"Game over", L"Fin de partido"},
    {L"Forme bateaux", L"boat's shape", L"Tipo de barcos"},
    {L"Français", L"French", L"Francés"},
    {L"Grille de l'adversaire", L"Challenger's grid", L"Tablero del retador"},
    {L"Grille de l'adversaire connue à ce stade", L"known grid of the challenger", L"Tablero del oponente ya conocido"},
    {L"Il est plus facile de construire la flottille des grands vers les petits bateaux", L"Easier to build the flotilla from the big units downward", L"Más fácil construir la flotilla desde los gran barcos hacia los pequeños"},
    {L"Il faut quand même  deux joueurs !", L"You need at least one challenger !", L"¡No valor sin un retador!"},
    {L"Il manque un bateau!", L"A boat is missing!", L"¡Falta un barco!"},
    {L"Il n'y a pas de solution", L"No available solution", L"No hay solución"},
    {L"Il y AVAIT quelque chose ici!", L"there WAS something here!", L"¡Había ALGO aquí!"},
    {L"Impossible !", L"No way !", L"¡Imposible!"},
    {L"Impossible de caser ce bateau", L"No way !", L"Colocar este baroc es imposible"},
    {L"Impossible de construire le bateau", L"Unable to build the boat", L"Construcción del barco imposible"},
    {L"Impossible de trouver une case", L"Unable to find a square", L"No se puede encontrar una casilla"},
    {L"Impossible! existe déjà!", L"Try again! already present", L"¡Imposible! Ya existe."},
    {L"Impression", L"Print", L"Impresión"},
    {L"Inconnu", L"Unknown", L"Desconocido"},
    {L"La structure attendue est récapitulée ci-contre", L"Present flotilla's structure is summarized beside", L"La structura de la flotilla vigente está al lado"},
    {L"Lance une partie", L"Start game", L"Arranca un partido"},
    {L"Langue", L"Language", L"Idioma"},
    {L"M&achine<->Machine auto", L"PC &vs PC auto", L"M&áquina <->Máquina auto"},
    {L"Machine <-> &homme", L"&PC vs player", L"Máquina <->Hombre"},
    {L"Machine <-> Machine", L"PC vs PC", L" Máquina <->Máquina"},
    {L"Machine <-> Machine (100 parties)", L"PC vs PC 100 games)", L"Máquina <->Máquina (100 partidos)"},
    {L"Machine <-> homme", L"PC vs player", L"Máquina <->Hombre"},
    {L"Mauvais!", L"Bad move!", L"¡Qué torpe!"},
    {L"Mode", L"Mode", L"Modo"},
    {L"Navire fragmenté", L"Broken ship", L"Barco roto"},
    {L"Non", L"No", L"No"},
    {L"Nouv. nom", L"New name", L"Nuev. nbre"},
    {L"Nouvelle forme des bateaux:", L"new shape for boats:", L"Nueva forma de barcos"},
    {L"Nouvelle grille", L"new grid size", L"Tipo de reja alterado"},
    {L"Nouvelle partie", L"New game", L"Partido nuevo"},
    {L"Nul! déjà jouée", L"Nonsense! previously played", L"Esp"},
    {L"Oui", L"Yes", L"Sí"},
    {L"Outils", L"Tools", L"Herramientas"},
    {L"Ouvrir un fichier de personnalités", L"Open a profiles' file", L"abrir un perfil"},
    {L"Partie interrompue", L"game cancelled", L"Partido interrumpido"},
    {L"Personnalité", L"Profile", L"Perfil"},
    {L"Pressez le bouton de validation pour confirmer les changements", L"Press the button to confirm changes", L"Cliqueen en el boton para confirmar los cambios"},
    {L"Précision", L"Accuracy", L"Precisión"},
    {L"Quelle idée se fait le joueur du type de grille de son adversaire", L"Challenger's farorite grid type as seen by the player", L"Tablero del retador tal como lo conoce el jugador"},
    {L"Quitter", L"Exit", L"Salir"},
    {L"Saisie incorrecte,essayez à nouveau", L"invalid answer, try again", L"Incorecto, trata de nuevo."},
    {L"Saisissez votre nom ci_dessous", L"Please, type your name below", L"Por favor, escriba su nombre abajo"},
    {L"Sauve le fichier en cours", L"Save the current file", L"Almacena el archivo vigente"},
    {L"Supprime le joueur", L"Delete the selected player", L"Suprime el jugador seleccionado"},
    {L"Tailles possibles pour la grille", L"Allowed sizes for the chessboard", L"Tamanos de tablero posibles"},
    {L"Touche Echap pour interrompre à la fin de la partie en cours", L"Esc key to cancel at he end of the ongoing game", L"Tecla Esc para el jruego al fin del partido en curso"},
    {L"Touché!", L"Hit!", L"¡Golpeado!"},
    {L"Tous fichiers", L"All files", L"Todos los archivos"},
    {L"Tricheur!", L"Cheater!", L"¡Fulero!"},
    {L"Type de grille de l'adversaire", L"Challenger's favorite grid type", L"Tipo de tableor del oponente"},
    {L"Type de grille préféré par le joueur", L"Player's favorite grid type", L"Tipo de tablero preferido del jugador"},
    {L"Un bien mauvais coup!", L"Nothing to be proud of!", L"Menos dicho de esto, mejor ..."},
    {L"Un second clic sur une case la supprime", L"Clicking on an existing square deletes it", L"Cliquear en una casilla la suprime"},
    {L"Valider", L"Confirm", L"Confirmar"},
    {L"Vedette", L"Torpedo boat", L"Torpedero"},
    {L"Votre grille", L"Your grid", L"Su reja"},
    {L"Votre grille vue par l'adversaire", L"Your grid as seen by your challenger", L"Su reja tal como la ve el retador"},
    {L"a joué", L"played", L"Ha tocado"},
    {L"attendus", L"expected", L"Esperado"},
    {L"cases", L"squares", L"Casillas"},
    {L"compacte", L"packed", L"Compacto"},
    {L"coulé", L"sinked", L"Hundido"},
    {L"coup suivant", L"next turn", L"Turno siguiente"},
    {L"décembre 2005 / octobre 2020", L"Dec 2005 / October 2020", L"Octubre 2020"},
    {L"déjà joué", L"previously tried", L"Ya lo tocó"},
    {L"déjà touché", L"double hit", L"Ya golpeada"},
    {L"flottille en construction", L"shipyard work...", L"Astillero ocupado"},
    {L"flottille terminée, maintenant on joue", L"fleet complete, let's play", L"Flotilla completa, ahora se juega"},
    {L"fumette", L"weird", L"raros"},
    {L"gagne", L"wins", L"gana"},
    {L"grille", L"grid", L"reja"},
    {L"inconnue", L"unknown", L"Desconocida"},
    {L"inutile", L"useless", L"Inútil"},
    {L"jeu compact", L"packed grid", L"Reja compacta"},
    {L"jeu de ", L"grid of ", L"Tablero de"},
    {L"jeu marginal", L"peripheral grid", L"Reja marginal"},
    {L"libre", L"free-style", L"libre"},
    {L"nb actuel", L"present", L"presente"},
    {L"nom", L"name", L"nombre"},
    {L"nouveau joueur", L"new player", L"Nuevo jugador"},
    {L"ou", L"or", L"o"},
    {L"purge la liste", L"clear players' list", L"Limpia la lista de jugadores"},
    {L"qelmorfra", L"qelmoreng", L"qelmoresp"},
    {L"réfléchit", L"thinking...", L"Pensando..."},
    {L"sans titre", L"untitled", L"sin título"},
    {L"taille", L"size", L"Tamaño"},
    {L"tordue", L"bent", L"torcido"},
    {L"tordus", L"bent", L"torcidos"},
    {L"traditionnelle", L"regular", L"Tradicional"},
    {L"valide changement", L"Confirm change", L"Confirma el cambio"},
    {L"vous devez construire votre flottille", L"you must build your fleet", L"Tiene que construir su flotilla"},
};

// The current language, put back after each test.
class CataloguePremieres : public ::testing::Test {
protected:
    // Takes a copy before the test body runs: LangueCourante() gives access to the shared value
    // itself, which the second test then overwrites.
    CataloguePremieres() : sauvee_(TDictionnaire::LangueCourante()) {}
    // Needed even when the second test passes, since it ends with French in force, which need not
    // be the language it began with.
    ~CataloguePremieres() override { TDictionnaire::LangueCourante() = sauvee_; }

private:
    TLangue sauvee_;
};

// A catalogue with the first rows alone must equal the list exactly. The shared catalogue also
// holds the added rows, so there each listed row is looked up instead.
TEST_F(CataloguePremieres, LesCentCinquanteCinqLignesTexteParTexte) {
    // nullptr gives a catalogue that starts without rows, so what it holds afterwards comes from
    // RemplitCatalogue alone.
    TDictionnaire d(nullptr);
    RemplitCatalogue(d, LongueurSerie);
    TDictionnaire::Table attendue;
    for (const LignePremiere& l : Premieres)
        attendue.emplace(l.francais, TDictionnaire::Ligne{{1, l.anglais}, {2, l.espagnol}});
    // emplace drops the second of two equal keys silently, so a key listed twice would leave 154
    // here. This checks the list itself before the catalogue is measured against it.
    ASSERT_EQ(attendue.size(), 155u);
    // Table equality covers the number of rows, each key and both texts with their column numbers:
    // a row too many fails as surely as a wrong accent.
    EXPECT_EQ(d.Lignes(), attendue);
    // The game's catalogue holds them unchanged.
    const TDictionnaire commun;
    const TDictionnaire::Table& jeu = commun.Lignes();
    // Walks the expected rows rather than the game's, so the keys added to the game's table are
    // not taken for errors.
    for (const auto& [cle, textes] : attendue) {
        auto ligne = jeu.find(cle);
        // Has to be an ASSERT: the check after it dereferences ligne, which end() does not allow.
        // The key is narrowed character by character for the message, so accented letters do not
        // come out as UTF-8.
        ASSERT_NE(ligne, jeu.end()) << std::string(cle.begin(), cle.end());
        EXPECT_EQ(ligne->second, textes);
    }
}

// An added row can change an old answer without touching an old row, because the last row in key
// order that holds a text wins. Were a new row sorting after "tordus" to have "bent" as its
// English, "bent" would no longer go back to "tordus" in French. The answers of the first table
// alone are therefore the measure for two complete catalogues, one answering from the index and
// one walking its rows.
TEST_F(CataloguePremieres, LesLignesAjouteesNeChangentPasCeQueRetraduitRepondPourLesPremieres) {
    // Its answers serve as the expected ones and are not written out here. This test shows that
    // the three catalogues agree; the table test of Retraduit in Catalogue.cpp pins some of the
    // answers themselves.
    TDictionnaire seules(nullptr);
    RemplitCatalogue(seules, LongueurSerie);
    // The game's shared catalogue, and one of its own that walks its rows.
    TDictionnaire commun;
    TDictionnaire parcouru(nullptr);
    RemplitCatalogue(parcouru, LongueurSerie);
    // Without these rows parcouru would hold the same as seules and could not show a change.
    RemplitCatalogueAjouts(parcouru);
    std::vector<std::wstring> textes;
    // Three texts per row make 465, repeats such as "No" included: a repeat is looked up again and
    // changes nothing. The French is asked for too, since a key can also be the translation held
    // by a later row.
    for (const LignePremiere& l : Premieres) textes.insert(textes.end(), {l.francais, l.anglais, l.espagnol});
    // The current language selects which text of the found row is given back, so one text has to
    // be asked for three times: "bent" gives "tordus", "bent" and "torcidos" in turn.
    for (TLangue langue : {TLangue::Francais, TLangue::Anglais, TLangue::Espagnol}) {
        TDictionnaire::LangueCourante() = langue;
        for (const std::wstring& texte : textes) {
            SCOPED_TRACE(testing::Message() << testing::PrintToString(texte) << " in " << static_cast<int>(langue));
            // Asked for after the language is set and again for each language, since seules reads
            // the same shared value as the other two.
            const std::wstring attendu = seules.Retraduit(texte);
            // Two separate checks help to place a failure: if both fail, an added row has probably
            // taken over an old text; if commun fails alone, its index and the walk part ways.
            EXPECT_EQ(commun.Retraduit(texte), attendu);
            EXPECT_EQ(parcouru.Retraduit(texte), attendu);
        }
    }
    // The cancel button of the added boxes says what the first row says.
    TDictionnaire::LangueCourante() = TLangue::Espagnol;
    // The first table's row Annule holds "Cancel" and "Cancela", and the added key Annuler sorts
    // after it, so Annuler would win any text the two shared. "Cancel" must still go to "Cancela",
    // not to "Cancelar".
    EXPECT_EQ(commun.Retraduit(L"Cancel"), L"Cancela");
    // Looked up by its key, the added row does answer, with a Spanish text of its own.
    EXPECT_EQ(commun.Traduit(L"Annuler"), L"Cancelar");
    TDictionnaire::LangueCourante() = TLangue::Francais;
    // In French the answer is the key of the row that was found, which shows directly that it is
    // Annule and not Annuler.
    EXPECT_EQ(commun.Retraduit(L"Cancel"), L"Annule");
}

}  // namespace essais_catalogue_premieres
