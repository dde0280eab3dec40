// The answer to a shot, in both modes: logged, written into the shooter's
// picture of the opponent, checked there, and the end of the game when the
// picture holds a whole fleet or the answers cannot all be true.
#include "ai/Reponses.h"
#include "game/CoursPartie.h"
#include "game/Erreur.h"
#include "game/EtatPartie.h"
#include "game/FenetreJeu.h"
#include "game/HistoriquePartie.h"
#include "game/Joueur.h"
#include "game/Marques.h"
#include "game/Partie.h"
#include "i18n/Dictionnaire.h"
#include "model/Composition.h"
#include "model/Tir.h"

void TraiteReponse(const TCase& c, TJoueur& repondant, int code) {
    TJoueur& tireur = Autre(repondant);
    NoteTirBilan(tireur, code);
    Fenetre().AjouteJournal(repondant.nom + Traduit(L" répond:") + NomResultat(code) + L"\n");
    MarqueTir(tireur, c);
    try {
        const TRemarque remarque = EnregistreReponse(tireur, c, code);
        Fenetre().Redessine();
        if (!remarque.Vide()) {
            Fenetre().Message(remarque.Texte(), L"Message");
            Fenetre().AjouteJournal(remarque.Texte() + L"\n");
        }
        if (FlotteComplete(tireur.adversaire.bateaux)) FinDePartie(tireur);
    } catch (const TErreur_qelmor& erreur) {
        // Against a human, the end box gives the check's message first: one
        // box, which names the answer that cannot be true and whose square
        // stays marked on the human's grid.
        const bool contreHumain = modeHumain && !MachineEnJeu();
        if (contreHumain && &repondant == &Joueur2()) MarqueContredite(c, code);
        FinDePartie(erreur.gagnant ? *erreur.gagnant : tireur, Traduit(erreur.message));
        if (!contreHumain) Fenetre().Message(erreur.message, L"Message");
    }
}
