// The start and the end every game shares, in both modes.
#include "game/EtatPartie.h"
#include "game/FenetreJeu.h"
#include "game/Joueur.h"
#include "game/Partie.h"
#include "game/PersonnalitesEnJeu.h"
#include "i18n/Dictionnaire.h"
#include "model/Hasard.h"
#include "model/VueGrille.h"

void NouvellePartie() {
    SemeHasard();
    Fenetre().ActiveChoixRegles(false);
    Fenetre().EffaceJournal();
    EcritJournal(Traduit(L"Nouvelle partie"));
    Joueur1().PlaceFlottille();
}

void FinDePartie(TJoueur& gagnant) {
    // No button and no grid takes input any more.
    ActiveReponses(false);
    if (TVueGrille* vue = Joueur2().adversaire.grille.vue) vue->FixeActif(false);

    AnnonceGagnant(gagnant);
    partieEnCours = false;
    partiePreparee = false;
    // Only a single machine game is announced in a box.
    if (!modeHumain && !modeSerie)
        Fenetre().Message(gagnant.nom + L" " + Traduit(L"gagne"), Traduit(L"Fin de partie"));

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

    Fenetre().RedessineFiche();
    Fenetre().DemandeMajLibelles();
    Fenetre().Redessine();
}

void AnnonceGagnant(const TJoueur& gagnant) {
    EcritJournal(gagnant.nom);
    EcritJournal(gagnant.nom + L" " + Traduit(L"gagne"));
}
