// The start and the end every game shares, in both modes.
#include "game/EtatPartie.h"
#include "game/FenetreJeu.h"
#include "game/Joueur.h"
#include "game/Partie.h"
#include "game/Serie.h"
#include "i18n/Dictionnaire.h"
#include "model/Hasard.h"
#include "model/VueGrille.h"
#include "personalities/ListePersonnalites.h"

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

    const std::wstring annonce = gagnant.nom + L" " + Traduit(L"gagne");
    EcritJournal(gagnant.nom);
    EcritJournal(annonce);
    partieEnCours = false;
    partiePreparee = false;
    NoteFinPartie(gagnant);
    // Only a single machine game is announced in a box.
    if (!modeHumain && !modeSerie) Fenetre().Message(annonce, Traduit(L"Fin de partie"));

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

bool SauvePersonnalites() {
    TListePersonnalites& liste = TListePersonnalites::Instance();
    const int i1 = liste.Indice(Joueur1().nom);
    if (i1 >= 0) {
        liste.Element(i1) = Joueur1().luiMeme.personnalite;
        liste.Element(i1).FixeNom(Joueur1().nom);
    }
    const int i2 = liste.Indice(Joueur2().nom);
    if (i2 >= 0) {
        // The other way round: the entry keeps the record's own name.
        liste.Element(i2).FixeNom(Joueur2().nom);
        liste.Element(i2) = Joueur2().luiMeme.personnalite;
    }
    return i1 >= 0 && i2 >= 0;
}
