// The mode, launch and stop commands and the machine-against-machine loop.
#include "game/Lancement.h"

#include "game/CoursPartie.h"
#include "game/Erreur.h"
#include "game/EtatPartie.h"
#include "game/FenetreJeu.h"
#include "game/HistoriquePartie.h"
#include "game/Joueur.h"
#include "game/LigneEtat.h"
#include "game/Marques.h"
#include "game/Partie.h"
#include "game/Serie.h"
#include "i18n/Dictionnaire.h"
#include "model/Composition.h"
#include "model/Tir.h"
#include "model/VueGrille.h"

namespace {
void ParLeHumain() {
    EcritJournal(Traduit(L"Partie interrompue") + Traduit(L" par ") + Joueur2().nom);
}
}  // namespace

void ModeHumain() {
    modeHumain = true;
    modeSerie = false;
}

void ModeSerie() {
    modeHumain = false;
    modeSerie = true;
}

void ModeMachine() {
    modeHumain = false;
    modeSerie = false;
}

void Lance() { LanceParties(modeSerie ? LongueurSerie : 1); }

void PrepareCamps() {
    // Each side models the player it faces now, whatever changed since.
    Joueur1().adversaire.nom = Joueur2().nom;
    Joueur2().adversaire.nom = Joueur1().nom;
    if (!partiePreparee) {
        Joueur1().Reinitialise();
        Joueur2().Reinitialise();
        DonnePersonnalitesAuxCamps();
        ResumeHabitudesAdversaire();
        partiePreparee = true;
    }
}

void LanceParties(int nombre) {
    // Never nested: a run, or the computer laying out its fleet, is going on.
    if (partieEnCours || LancementEnCours()) return;
    // Known to the handlers that run while it yields.
    TLancementEnCours lancement;
    // The last game's fleet and last shots stay shown until now.
    RevelerFlotte(false);
    EffaceMarques();
    partieEnCours = true;
    interruption = false;

    PrepareCamps();
    Fenetre().DemandeMajLibelles();
    Fenetre().Redessine();
    // The human never sees the computer's fleet.
    if (TVueGrille* vue = Joueur1().luiMeme.grille.vue) vue->FixeVisible(!modeHumain);
    // Esc stops machine play, a single game as a series.
    Fenetre().ActiveTexteEchap(!modeHumain);
    Fenetre().Redessine();

    if (modeHumain) {
        DebutSerie(1);  // no series: its progress goes
        if (AfficheEtatFlottille()) DebutPartieHumain();
        else partieEnCours = false;  // the log asks the human to build the fleet
    } else {
        // The human's construction grid takes no clicks during machine play.
        if (TVueGrille* vue = Joueur2().luiMeme.grille.vue) vue->FixeActif(false);
        TBoucleMachine boucle;
        DebutSerie(nombre);
        for (int i = 0; i < nombre; ++i) {
            partieEnCours = true;
            // The end of the last game laid the window out and freed the rule
            // boxes; the next game yields before it starts.
            Fenetre().ActiveChoixRegles(false);
            Fenetre().FocusJournal();
            DebutPartieSerie(i + 1);
            PartieMachineMachine();
            Joueur1().Reinitialise();
            Joueur2().Reinitialise();
            // The shots' frames go with the squares they framed.
            EffaceMarques();
            if (interruption) break;
        }
        FinSerie();
    }

    Fenetre().ActiveTexteEchap(false);
    Fenetre().DemandeMajLibelles();
    Fenetre().Redessine();
}

void PartieMachineMachine() {
    try {
        // Said before the first yield: the fleets' placement yields too.
        EtatPartieMachine();
        Fenetre().Cede();
        NouvellePartie();
        Joueur2().PlaceFlottille();
        Fenetre().Redessine();
        tourJoueur1 = PileOuFace();
        for (;;) {
            TJoueur& tireur = tourJoueur1 ? Joueur1() : Joueur2();
            const bool fini = TirMachine(tireur, Autre(tireur));
            // Ended inside TraiteReponse: a complete fleet, or a failure caught there.
            if (fini || !partieEnCours) return;
            if (interruption) {
                FinDePartie(tireur);
                return;
            }
            tourJoueur1 = !tourJoueur1;
            Fenetre().Cede();
        }
    } catch (const TErreur_qelmor& erreur) {
        if (partieEnCours) FinDePartie(erreur.gagnant ? *erreur.gagnant : Joueur1(), Traduit(erreur.message));
    }
}

bool TirMachine(TJoueur& tireur, TJoueur& cible) {
    const TCase c = tireur.Reflechit();
    // The target is a computer: the program answers for it.
    const int32_t code = ResoudTir(c.colonne, c.ligne, cible.luiMeme, tireur.adversaire);
    TraiteReponse(c, cible, code);
    return FlotteComplete(tireur.adversaire.bateaux);
}

bool ArretAbandonnePartie() {
    // The same cases as the stop command's below.
    if (MachineEnJeu()) return false;
    return LancementEnCours() || partieEnCours || (modeHumain && partiePreparee);
}

void Arrete() {
    // By what is actually running: the mode flags may have changed since.
    if (MachineEnJeu()) {
        interruption = true;
        EcritJournal(Traduit(L"Partie interrompue"));
        return;
    }
    if (LancementEnCours()) {
        // The computer is laying out its fleet for a human game: the launch
        // ends that game once the placement returns.
        ParLeHumain();
        DemandeAbandon();
        return;
    }
    if (partieEnCours) {
        ParLeHumain();
        FinDePartie(Joueur1());  // the human gives up
        return;
    }
    if (modeHumain) {
        ParLeHumain();
        // Only a fleet being built makes a game to give up; otherwise the last
        // game's fleets were learned already: the winner is announced all the
        // same, without learning that game twice.
        if (partiePreparee) FinDePartie(Joueur1());
        else AnnonceGagnant(Joueur1());
        return;
    }
    interruption = true;
    EcritJournal(Traduit(L"Partie interrompue"));
}
