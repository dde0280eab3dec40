// The card's commands on the players: choose, create, delete, erase.
#include <wx/arrstr.h>
#include <wx/odcombo.h>

#include "game/FenetreJeu.h"
#include "game/Joueur.h"
#include "game/Partie.h"
#include "i18n/Dictionnaire.h"
#include "model/Case.h"
#include "personalities/FichePerso.h"
#include "personalities/ListePersonnalites.h"

namespace {
// The list entry that item `choix` of the box stands for, or -1 when there
// is none: nothing chosen (the house's entry 0 is never meant), or the list
// has changed since the box was filled.
int EntreeDuChoix(int choix) {
    const int i = choix + 1;
    return i >= 1 && i < TListePersonnalites::Instance().Taille() ? i : -1;
}

// Entry i becomes the human's side: its name and record, an empty fleet.
void PrendJoueur(int i) {
    TPersonnalite& entree = TListePersonnalites::Instance().Element(i);
    TJoueur& j2 = Joueur2();
    j2.nom = entree.Nom();
    j2.luiMeme.Vide(CaseVide);
    j2.luiMeme.personnalite = entree;
}

void Bienvenue() { EcritJournal(Traduit(L"Bienvenue") + L" " + Joueur2().nom); }
}  // namespace

void FichePerso::RemplitListe() {
    TListePersonnalites& liste = TListePersonnalites::Instance();
    if (liste.Taille() <= 1) {
        m_choixJoueur->Clear();
        EcritJournal(L"Liste vide");
        return;
    }
    // Entry 0 is the house's own player: never offered. All names go in at
    // once: a file may hold many thousands of players.
    wxArrayString noms;
    noms.reserve(static_cast<size_t>(liste.Taille() - 1));
    for (int i = 1; i < liste.Taille(); ++i) noms.push_back(liste.Element(i).Nom());
    m_choixJoueur->Clear();
    // The popup list takes them in one go; item by item, each would ask the
    // text field for its value.
    if (auto* popup = dynamic_cast<wxVListBoxComboPopup*>(m_choixJoueur->GetPopupControl())) {
        popup->Populate(noms);
        if (popup->IsCreated()) popup->wxVListBox::SetItemCount(noms.size());
    } else {
        m_choixJoueur->Append(noms);
    }
    const int indice = liste.Indice(Joueur2().nom);
    if (indice >= 1) m_choixJoueur->SetSelection(indice - 1);
}

void FichePerso::OnChoixJoueur(wxCommandEvent&) {
    const int i = EntreeDuChoix(m_choixJoueur->GetSelection());
    if (i < 0) return;
    if (TListePersonnalites::Instance().Element(i).Nom() == Joueur2().nom) return;
    PrendJoueur(i);
    Bienvenue();
    if (IsShown()) Refresh();
}

void FichePerso::OnNouveauJoueur(wxCommandEvent&) {
    const std::wstring texte = m_choixJoueur->GetValue().ToStdWstring();
    TListePersonnalites& liste = TListePersonnalites::Instance();
    if (!liste.Contient(texte)) liste.Ajoute(TPersonnalite(texte));
    RemplitListe();
}

void FichePerso::OnSupprimeJoueur(wxCommandEvent&) {
    TListePersonnalites& liste = TListePersonnalites::Instance();
    const int i = EntreeDuChoix(m_choixJoueur->GetSelection());
    if (i < 0) return;
    // Only the current player can be deleted.
    if (liste.Element(i).Nom() != Joueur2().nom) return;
    if (liste.Taille() < 3) {
        EcritJournal(Traduit(L"Il faut quand même  deux joueurs !"));
        return;
    }
    liste.Retire(i);
    PrendJoueur(1);
    RemplitListe();
    Bienvenue();
    if (IsShown()) Refresh();
}

void FichePerso::OnEffacePersonnalite(wxCommandEvent&) {
    Joueur1().luiMeme.personnalite.Efface();
    Joueur1().adversaire.personnalite.Efface();
    Joueur2().luiMeme.personnalite.Efface();
    Joueur2().adversaire.personnalite.Efface();
    SauvePersonnalites();
    Refresh();
}
