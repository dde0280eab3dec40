// The status line: at every moment it says what the player is to do now, or
// what just happened. It keeps how its text is made, not the text itself, so
// that a language change can make it again in the new language.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>

#include "model/Case.h"

class TJoueur;

void FixeLigneEtat(std::function<std::wstring()> compose);
std::wstring TexteLigneEtat();  // in the current language
// One more sentence on the status line, before the hint to start a game
// when it ends with it.
void AjouteALigneEtat(std::function<std::wstring()> suite);

// The translated model with "%1", "%2"... replaced by the values, in order.
std::wstring Compose(const std::wstring& modele, std::initializer_list<std::wstring> valeurs);
// "c4": the column letter and the row character, as the log and the grid labels write them.
std::wstring NomCase(int colonne, int ligne);

// What the last click on the construction grid did, when it did not simply
// add a square.
enum class TRefus { Aucun, DeuxBateaux, SansProlonger, TropLong, TropDeType, Coupe, Retiree };

// The French key of the hint that names the start command.
const wchar_t* ConseilLancement();

// Nothing running: how to start a game.
void EtatAttente();
// The human builds the fleet: the ships still to place, after what the last
// click did (`taille`: the ship size a TropDeType refusal is about).
void EtatConstruction(TRefus refus = TRefus::Aucun, int colonne = 0, int ligne = 0, int taille = 0);
void EtatFlotteTerminee();
// Machine against human.
void NoteTirHumain(const TCase& c, int code);  // what the computer answered to the human's shot
void EtatAVousDeJouer(int reponse = -1);  // the human's answer to the computer's last shot, or -1
void EtatTirMachine(const TCase& c);
// The answer that is true for the fleet the human built (the game itself never
// reads it): AlEau, Touche or Coule.
int ReponseAttendue(const TCase& c);
// The label of the answer button for AlEau, Touche or Coule, translated.
std::wstring LibelleReponse(int code);
// Machine against machine: the game going on, or, in a series, where the
// series stands, during its games and between them.
void EtatPartieMachine();
void EtatSerie();
void EtatFinSerie();  // played out or stopped: the count, then how to start again
// The expert switched on or off, before what the line said.
void EtatExpert(bool actif);
// End of a game: who won and why. `erreur` is the message of the computer's
// check that ended it, empty when none did.
std::wstring TexteFin(const TJoueur& gagnant, const std::wstring& erreur);
void EtatFin(const TJoueur& gagnant, const std::wstring& erreur);
// The end box of a game against a human: the check's message first when one
// ended it, then who won and why, then the answer it refused, if any.
std::wstring TexteBoiteFin(const TJoueur& gagnant, const std::wstring& erreur);
