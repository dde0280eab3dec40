#include "game/PersonnalitesEnJeu.h"

#include <cstring>
#include <vector>

#include "game/ChangementsListe.h"
#include "game/FenetreJeu.h"
#include "game/Joueur.h"
#include "model/Case.h"
#include "personalities/GrandesPages.h"
#include "personalities/ListePersonnalites.h"
#include "personalities/RechercheNom.h"

namespace {
TListePersonnalites& Liste() { return TListePersonnalites::Instance(); }

// The list as last loaded or saved; a fresh list holds the two built-in
// players, which a save would write as they are.
std::vector<TPersonnalite>& Enregistree() {
    static std::vector<TPersonnalite> entrees = {TPersonnalite(L"Machine1"),
                                                 TPersonnalite(L"Machine2")};
    return entrees;
}

// Entry i becomes the human's side: its name and record, an empty fleet.
void PrendJoueur(int i) {
    const TPersonnalite& entree = Liste().Element(i);
    TJoueur& j2 = Joueur2();
    j2.nom = entree.Nom();
    j2.luiMeme.Vide(CaseVide);
    j2.luiMeme.personnalite = entree;
}
}  // namespace

bool TJoueur::ReprendPersonnalites() {
    TListePersonnalites& liste = Liste();
    bool trouve = false;
    const TRechercheNom propre(nom), autre(adversaire.nom);
    // Every entry is looked at: with duplicate names the last one wins.
    for (int i = 0; i < liste.Taille(); ++i) {
        const TPersonnalite& entree = liste.Element(i);
        if (propre.Egal(entree)) {
            luiMeme.personnalite = entree;
            trouve = true;
        }
        if (autre.Egal(entree)) adversaire.personnalite = entree;
    }
    return trouve;
}

void DonnePersonnalitesAuxCamps() {
    Joueur1().ReprendPersonnalites();
    Joueur2().ReprendPersonnalites();
}

void DonneProfilsAuxJoueurs() {
    TListePersonnalites& liste = Liste();
    // The second entry names the human's side: a file of fewer records gets
    // the built-in ones it lacks.
    const TPersonnalite parDefaut[] = {TPersonnalite(L"Machine1"), TPersonnalite(L"Machine2")};
    while (liste.Taille() < 2) liste.Ajoute(parDefaut[liste.Taille()]);

    TJoueur& j1 = Joueur1();
    TJoueur& j2 = Joueur2();
    j2.nom = liste.Element(1).Nom();
    j1.adversaire.nom = j2.nom;
    j1.ReprendPersonnalites();
    j2.adversaire.nom = L"Machine1";
    j2.ReprendPersonnalites();
    MarquePersonnalitesEnregistrees();
}

void RestaurePersonnalites(std::vector<TPersonnalite> enregistrements) {
    const std::vector<TPersonnalite> fichier = Enregistree();
    Liste().Remplace(std::move(enregistrements));
    DonneProfilsAuxJoueurs();
    // What differs from the file is unsaved, and so for the recovery to keep.
    const std::vector<TPersonnalite>& entrees = Liste().Entrees();
    for (std::size_t i = 0; i < entrees.size(); ++i)
        if (i >= fichier.size() || std::memcmp(&entrees[i], &fichier[i], sizeof(TPersonnalite)) != 0)
            NoteEntreeChangee(static_cast<int>(i));
    Enregistree() = fichier;
    Fenetre().PersonnalitesChangees();
}

bool SauvePersonnalites() {
    TListePersonnalites& liste = Liste();
    const int i1 = liste.Indice(Joueur1().nom);
    if (i1 >= 0) {
        liste.Element(i1) = Joueur1().luiMeme.personnalite;
        liste.Element(i1).FixeNom(Joueur1().nom);
        NoteEntreeChangee(i1);
    }
    const int i2 = liste.Indice(Joueur2().nom);
    if (i2 >= 0) {
        // The other way round: the entry keeps the record's own name.
        liste.Element(i2).FixeNom(Joueur2().nom);
        liste.Element(i2) = Joueur2().luiMeme.personnalite;
        NoteEntreeChangee(i2);
    }
    Fenetre().PersonnalitesChangees();
    return i1 >= 0 && i2 >= 0;
}

void ChoisitJoueur2(int indice) { PrendJoueur(indice); }

TAjoutJoueur CreeJoueur(const std::wstring& nom) {
    if (Liste().Contient(nom)) return TAjoutJoueur::DejaLa;
    if (!Liste().Ajoute(TPersonnalite(nom))) return TAjoutJoueur::ListePleine;
    NoteEntreeChangee(Liste().Taille() - 1);
    Fenetre().PersonnalitesChangees();
    return TAjoutJoueur::Ajoute;
}

bool AjouteJoueur(const std::wstring& nom) { return CreeJoueur(nom) == TAjoutJoueur::Ajoute; }

void SupprimeJoueur(int indice) {
    Liste().Retire(indice);
    NoteEntreesDepuis(indice);
    PrendJoueur(1);
    Fenetre().PersonnalitesChangees();
}

void EffacePersonnalites() {
    for (TJoueur* j : {&Joueur1(), &Joueur2()}) {
        j->luiMeme.personnalite.Efface();
        j->adversaire.personnalite.Efface();
    }
    SauvePersonnalites();
}

void ModifiePreference(TJoueur& cote, int compact, int marginal, float delta) {
    float& cellule = cote.luiMeme.personnalite.preference[compact][marginal];
    cellule += delta;
    // A side without an entry keeps the change to itself.
    const int i = Liste().Indice(cote.nom);
    if (i >= 0) Liste().Element(i).preference[compact][marginal] = cellule;
    NoteEntreeChangee(i);
    Fenetre().PersonnalitesChangees();
}

bool PersonnalitesModifiees() {
    const std::vector<TPersonnalite>& entrees = Liste().Entrees();
    const std::vector<TPersonnalite>& enregistree = Enregistree();
    if (entrees.size() != enregistree.size()) return true;
    // Byte for byte, as the file holds them, in one go: the title asks at
    // every change.
    return !entrees.empty() &&
           std::memcmp(entrees.data(), enregistree.data(), entrees.size() * sizeof(TPersonnalite)) != 0;
}

void MarquePersonnalitesEnregistrees() {
    // One copy of the whole list, not a record at a time.
    const std::vector<TPersonnalite>& entrees = Liste().Entrees();
    std::vector<TPersonnalite>& enregistree = Enregistree();
    enregistree.clear();
    ReserveGrand(enregistree, entrees.size());
    enregistree.assign(entrees.begin(), entrees.end());
    OublieChangements();
    Fenetre().PersonnalitesChangees();
}
