// Machine against human: the human shoots by clicking, the computer answers
// at once and shoots back, the human answers with the three buttons.
#include "game/CoursPartie.h"
#include "game/Erreur.h"
#include "game/EtatPartie.h"
#include "game/FenetreJeu.h"
#include "game/Joueur.h"
#include "game/LigneEtat.h"
#include "game/Marques.h"
#include "game/Partie.h"
#include "i18n/Dictionnaire.h"
#include "model/Tir.h"

namespace {
// The computer's shot waits for the human's answer: one answer only.
bool reponseAttendue = false;

// `reponse`: the human's answer that ends the computer's turn, -1 at the start.
void AVousDeJouer(int reponse = -1) {
    Fenetre().AjouteJournal(Traduit(L"A vous de jouer ") + Joueur2().nom + L"\n");
    ActiveReponses(false);
    EtatAVousDeJouer(reponse);
}

// Every failure of the computer player ends the game the same way.
void FinSurErreur(const TErreur_qelmor& erreur) {
    const std::wstring message = Traduit(erreur.message);
    // Within a game, the end box gives the message first: one box only.
    if (!partieEnCours) Fenetre().Message(message, L"Message");
    Fenetre().AjouteJournal(message + L"\n");
    // The box let the window run: a stop may have ended the game meanwhile.
    if (partieEnCours) FinDePartie(erreur.gagnant ? *erreur.gagnant : Joueur1(), message);
}

// The human asked to stop while the computer laid out its fleet.
bool AbandonPendantPlacement() {
    if (!PrendAbandonDemande()) return false;
    if (partieEnCours) FinDePartie(Joueur1());
    return true;
}

bool DansLaGrille(const TCase& c) {
    return c.colonne >= 0 && c.colonne < LargeurGrille && c.ligne >= 0 && c.ligne < HauteurGrille;
}
}  // namespace

void DebutPartieHumain() {
    try {
        NouvellePartie();
    } catch (const TErreur_qelmor& erreur) {
        if (AbandonPendantPlacement()) return;
        FinSurErreur(erreur);
        return;
    }
    if (AbandonPendantPlacement()) return;
    // Ended by someone else while the placement let the window run.
    if (!partieEnCours) return;
    reponseAttendue = false;

    Joueur1().adversaire.nom = Joueur2().nom;
    Fenetre().Redessine();
    tourJoueur1 = PileOuFace();
    if (tourJoueur1) TourMachine();
    else AVousDeJouer();
}

void TirHumain(const TCase& c) {
    if (!partieEnCours || !DansLaGrille(c)) return;
    const int32_t code = ResoudTir(c.colonne, c.ligne, Joueur1().luiMeme, Joueur2().adversaire);
    NoteTirHumain(c, code);
    TraiteReponse(c, Joueur1(), code);
    if (partieEnCours) TourMachine();
}

void TourMachine() {
    TJoueur& machine = Joueur1();
    try {
        const TCase c = machine.Reflechit();
        Joueur2().tirEnAttente = c;
        reponseAttendue = true;
        MarqueTir(machine, c);
        Fenetre().AjouteJournal(machine.nom + L" " + Traduit(L"a joué") + L" " +
                                static_cast<wchar_t>(L'a' + c.colonne) + L" " +
                                static_cast<wchar_t>(L'0' + c.ligne) + L"\n");
        ActiveReponses(true);
        EtatTirMachine(c);
        // The game waits for the answer: the shot is framed on the screen now.
        Fenetre().Redessine();
    } catch (const TErreur_qelmor& erreur) {
        FinSurErreur(erreur);
    }
}

bool ReponseAttendue() { return partieEnCours && reponseAttendue; }

void ReponseHumain(int code, int etat) {
    // A late answer (a second click, a game ended meanwhile) changes nothing.
    if (!ReponseAttendue()) return;
    reponseAttendue = false;
    TJoueur& humain = Joueur2();
    const TCase c = humain.tirEnAttente;
    if (!DansLaGrille(c)) return;
    // The answer is written onto the fleet the human built, whatever it held.
    humain.luiMeme.grille.Case(c.colonne, c.ligne).etat = etat;
    TraiteReponse(c, humain, code);
    if (partieEnCours) AVousDeJouer(code);
}
