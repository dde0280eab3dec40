/*
 * Keeps the two sides as function-local statics, each built on its first call and living until the
 * program ends, with the resets that empty a side's grids and targeting memory.
 */
#include "game/Joueur.h"

#include "ai/Tireur.h"
#include "game/FenetreJeu.h"
#include "model/Hasard.h"
#include "model/VueGrille.h"

TJoueur::TJoueur(const std::wstring& n) : TJoueur(n, TireurDuJeu()) {}

TJoueur::TJoueur(const std::wstring& n, TTireur& t)
    : nom(n), luiMeme(L"Lui même", CaseVide), adversaire(L"adversaire", CaseVide), tireur(&t) {}

TJoueur& Joueur1() {
    // The computer: it shoots at the level the player chose.
    static TJoueur joueur(L"Machine1", TireurSelonNiveau());
    return joueur;
}

TJoueur& Joueur2() {
    static TJoueur joueur(L"Machine2");
    return joueur;
}

// Told apart by address, not by name: whatever is not Joueur1() itself gives Joueur1().
TJoueur& Autre(TJoueur& j) { return &j == &Joueur1() ? Joueur2() : Joueur1(); }

void TJoueur::OublieCiblage() {
    candidats.clear();
    coules.clear();
    enChasse = false;
}

void TJoueur::Reinitialise() {
    luiMeme.Vide(CaseVide);
    adversaire.Vide(CaseVide);
    OublieCiblage();
}

bool PileOuFace() { return EntierAuHasard(1, 1001) > 500; }

void ActiveReponses(bool b) {
    Fenetre().ActiveBoutonsReponse(b);
    // The shooting grid may have no view attached, hence the test.
    if (TVueGrille* vue = Joueur2().adversaire.grille.vue) vue->FixeActif(!b);
}
