/*
 * Keeps the tally of one series at a time in two shared variables. DebutSerie resets it, then a
 * game goes through DebutPartieSerie and NoteFinPartie, and FinSerie closes it; outside a series
 * those three do nothing. The tally outlives the end, so the texts can still be built.
 */
#include "game/Serie.h"

#include "game/FenetreJeu.h"
#include "game/Joueur.h"
#include "game/LigneEtat.h"
#include "i18n/Dictionnaire.h"

namespace {
TBilanSerie bilan;
bool enCours = false;

std::wstring Victoires() {
    return Traduit(L"victoires : ") + Joueur1().nom + L" " + std::to_wstring(bilan.victoires[0]) + L", " +
           Joueur2().nom + L" " + std::to_wstring(bilan.victoires[1]);
}

std::wstring SurLongueur(int n) { return std::to_wstring(n) + L"/" + std::to_wstring(bilan.longueur); }
}  // namespace

const TBilanSerie& BilanSerie() { return bilan; }

bool SerieEnCours() { return enCours; }

void DebutSerie(int longueur) {
    bilan = TBilanSerie();
    // With a length of 1 or less bilan.longueur stays 0, and TexteProgression then gives an empty
    // text.
    enCours = longueur > 1;
    if (enCours) bilan.longueur = longueur;
    else Fenetre().AfficheProgression(L"");
}

void DebutPartieSerie(int partie) {
    if (!enCours) return;
    bilan.partie = partie;
    Fenetre().AfficheProgression(TexteProgression());
    EtatSerie();
}

void NoteFinPartie(const TJoueur& gagnant) {
    if (!enCours) return;
    ++bilan.jouees;
    // The winner is told by address: an object that is not Joueur1 counts for Joueur2.
    ++bilan.victoires[&gagnant == &Joueur1() ? 0 : 1];
}

void FinSerie() {
    if (!enCours) return;
    enCours = false;
    Fenetre().AfficheProgression(TexteProgression());
    EcritJournal(LigneFinSerie());
    EtatFinSerie();
}

std::wstring TexteProgression() {
    if (bilan.longueur == 0) return L"";
    return Traduit(L"Partie") + L" " + SurLongueur(bilan.partie) + L" — " + Victoires();
}

std::wstring TexteEtatSerie() {
    return Compose(L"Série en cours : partie %1 sur %2",
                   {std::to_wstring(bilan.partie), std::to_wstring(bilan.longueur)}) +
           L" — " + Victoires();
}

std::wstring LigneFinSerie() {
    // Stopped after 36 of 100 games, 36 < 100 chooses the interrupted text.
    const bool interrompue = bilan.jouees < bilan.longueur;
    return Traduit(interrompue ? L"Série interrompue" : L"Série terminée") + L" — " +
           Traduit(L"parties jouées : ") + SurLongueur(bilan.jouees) + L" — " + Victoires();
}
