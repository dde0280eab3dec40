// The course of a game: start and end, launch and stop, the machine loop,
// the human's fleet construction and the machine-against-human exchange.
#pragma once
#include <string>
#include <vector>

#include "model/Case.h"

class TJoueur;

// Start and end of every game
void NouvellePartie();
// `erreur`: the message of the computer's check that ended the game, if one did.
void FinDePartie(TJoueur& gagnant, const std::wstring& erreur = std::wstring());
bool SauvePersonnalites();

// Commands of the main window
void ModeHumain();
void ModeSerie();
void ModeMachine();
void Lance();     // "Lance une partie"
void Arrete();    // "Arrête" and Esc

// What a close request must do now.
enum class SuiteFermeture {
    Fermer,       // destroy the window now
    Rester,       // only the running machine play stops
    FermerApres   // a launch handler is on the stack: close once it returns
};
SuiteFermeture DemandeFermeture();

// Machine against machine
void PartieMachineMachine();
bool TirMachine(TJoueur& tireur, TJoueur& cible);
void TraiteReponse(const TCase& c, TJoueur& repondant, int code);

// The human's fleet
void ClicConstruction(int colonne, int ligne);
bool AfficheEtatFlottille();
std::vector<std::wstring> ListeConseils();
std::wstring ConseilSuivant();

// Machine against human
void DebutPartieHumain();
void TirHumain(const TCase& c);
void TourMachine();
void ReponseHumain(int code, int etat);
