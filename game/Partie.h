// The course of a game: start and end, launch and stop, the machine loop,
// the human's fleet construction and the machine-against-human exchange.
#pragma once
#include <string>
#include <vector>

#include "game/CoursPartie.h"
#include "game/PersonnalitesEnJeu.h"
#include "model/Case.h"

class TJoueur;

// Start and end of every game
void NouvellePartie();
// `erreur`: the message of the computer's check that ended the game, if one did.
void FinDePartie(TJoueur& gagnant, const std::wstring& erreur = std::wstring());

// Commands of the main window
void ModeHumain();
void ModeSerie();
void ModeMachine();
void Lance();     // "Lance une partie"
void Arrete();    // "Arrête" and Esc
// The stop command would now end a game against the human, counted and
// learned: Esc asks first then. Machine play stops without a question.
bool ArretAbandonnePartie();

// Announces the winner, as every end of game does: its name, then its name and "gagne".
void AnnonceGagnant(const TJoueur& gagnant);

// Machine against machine
void PartieMachineMachine();
bool TirMachine(TJoueur& tireur, TJoueur& cible);

// The answer `code` of `repondant` to the shot at c, in both modes (game/Reponse.cpp).
void TraiteReponse(const TCase& c, TJoueur& repondant, int code);

// The human's fleet
void ClicConstruction(int colonne, int ligne);
bool AfficheEtatFlottille();
// The table of the ships present and expected, alone.
void EcritTableauFlottille();
// After a command that may lay many ships at once (a fleet in one step, a
// ship drawn or moved, undo): AfficheEtatFlottille, the table first when
// the fleet is complete.
bool AfficheFlottilleApresCommande();
std::vector<std::wstring> ListeConseils();
std::wstring ConseilSuivant();

// Machine against human
void DebutPartieHumain();
void TirHumain(const TCase& c);
void TourMachine();
void ReponseHumain(int code, int etat);
// The computer's shot waits for the human's answer; any other answer is ignored.
bool ReponseAttendue();
