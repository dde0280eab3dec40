// The start and the end every game shares, in both modes.
#include "game/CoursPartie.h"
#include "game/EtatPartie.h"
#include "game/FenetreJeu.h"
#include "game/HistoriquePartie.h"
#include "game/Joueur.h"
#include "game/LeconPartie.h"
#include "game/LigneEtat.h"
#include "game/Marques.h"
#include "game/Partie.h"
#include "game/Serie.h"
#include "game/PersonnalitesEnJeu.h"
#include "i18n/Dictionnaire.h"
#include "model/Hasard.h"
#include "model/VueGrille.h"

void NouvellePartie() {
    SemeHasard();
    Fenetre().ActiveChoixRegles(false);
    Fenetre().EffaceJournal();
    EcritJournal(Traduit(L"Nouvelle partie"));
    SignaleEchecHistorique();
    DebutBilanPartie();
    EffaceMarques();
    Joueur1().PlaceFlottille();
}

void FinDePartie(TJoueur& gagnant, const std::wstring& erreur) {
    // No button and no grid takes input any more.
    ActiveReponses(false);
    if (TVueGrille* vue = Joueur2().adversaire.grille.vue) vue->FixeActif(false);

    AnnonceGagnant(gagnant);
    partieEnCours = false;
    partiePreparee = false;
    NoteFinPartie(gagnant);
    EtatFin(gagnant, erreur);
    // Against a human: who won and why, in one box, after the message of the
    // check that ended it if one did, and the computer's ships the human did
    // not find, until the next launch.
    if (modeHumain && !MachineEnJeu()) {
        // And what the game taught the computer about the human's layout.
        const bool humainGagne = gagnant.nom != Joueur1().nom;
        AjouteLeconEtat(humainGagne);
        Fenetre().AnnonceFin(AvecLecon(TexteBoiteFin(gagnant, erreur), humainGagne), Traduit(L"Fin de partie"));
        RevelerFlotte(true);
    }

    Joueur1().OublieCiblage();
    Joueur2().OublieCiblage();
    // Each fleet learns whether the layout it holds won; the pictures keep
    // their hit groups for it.
    const bool joueur1Gagne = gagnant.nom == Joueur1().nom;
    Joueur1().luiMeme.Apprend(joueur1Gagne);
    Joueur1().adversaire.Apprend(!joueur1Gagne);
    Joueur2().luiMeme.Apprend(!joueur1Gagne);
    Joueur2().adversaire.Apprend(joueur1Gagne);
    SauvePersonnalites();
    Fenetre().PartieApprise();
    NoteFinHistorique(gagnant, erreur);

    // Only a single machine game is announced in a box, at once: who won and
    // why on the status line, and the final position on the grids, are on
    // the screen before it opens over them. After the learning, kept by then:
    // the session may end while the box waits.
    if (!modeHumain && !modeSerie) {
        Fenetre().Redessine();
        Fenetre().Message(gagnant.nom + L" " + Traduit(L"gagne"), Traduit(L"Fin de partie"));
    }

    Fenetre().RedessineFiche();
    Fenetre().DemandeMajLibelles();
    Fenetre().Redessine();
}

void AnnonceGagnant(const TJoueur& gagnant) {
    EcritJournal(gagnant.nom);
    EcritJournal(gagnant.nom + L" " + Traduit(L"gagne"));
}
