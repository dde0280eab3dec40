// The answer to a shot, in both modes: logged, written into the shooter's
// picture of the opponent, checked there, and the end of the game when the
// picture holds a whole fleet or the answers cannot all be true.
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
        std::wstring message = L"RAS";
        switch (code) {
            case AlEau:
                message = tireur.NoteEau(c);
                break;
            case DejaTouche:
            case DejaJoue:
                message = Traduit(L"Nul! déjà jouée");
                break;
            case Inutile:
                tireur.NoteEau(c);
                message = Traduit(L"Un bien mauvais coup!");
                break;
            case Touche:
                message = tireur.NoteTouche(c, false);
                break;
            case Coule:
                message = tireur.NoteCoule(c);
                break;
            default:
                // Anything above the known results counts as water.
                if (code > Coule) message = tireur.NoteEau(c);
                break;
        }
        Fenetre().Redessine();
        if (message != L"RAS") {
            Fenetre().Message(message, L"Message");
            Fenetre().AjouteJournal(message + L"\n");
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
