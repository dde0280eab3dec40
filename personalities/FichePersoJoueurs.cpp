// The card's commands on the players: choose, create, delete, erase. The
// records themselves move through game/PersonnalitesEnJeu.h.
#include <wx/msgdlg.h>

#include "app/BoiteMessage.h"
#include "app/JoueurRetenu.h"
#include "app/MainFrame.h"
#include "commands/Identifiants.h"
#include "game/FenetreJeu.h"
#include "game/Joueur.h"
#include "game/PersonnalitesEnJeu.h"
#include "i18n/Dictionnaire.h"
#include "personalities/BoiteJoueurs.h"
#include "personalities/FichePerso.h"
#include "personalities/ListePersonnalites.h"
#include "personalities/NomJoueur.h"

namespace {
// The list entry that item `choix` of the box stands for, or -1 when there
// is none: nothing chosen (the house's entry 0 is never meant), or the list
// has changed since the box was filled.
int EntreeDuChoix(int choix) {
    const int i = choix + 1;
    return i >= 1 && i < TListePersonnalites::Instance().Taille() ? i : -1;
}

// "%s" of a catalogue text, in order, replaced by the names.
std::wstring AvecNoms(std::wstring texte, std::initializer_list<std::wstring> noms) {
    for (const std::wstring& nom : noms) {
        const size_t p = texte.find(L"%s");
        if (p == std::wstring::npos) break;
        texte.replace(p, 2, nom);
    }
    return texte;
}

// What was learned goes only when the player confirms, by the button that
// says what it does.
bool Confirme(wxWindow* parent, const std::wstring& question, const wchar_t* action) {
    wxMessageDialog dialogue(parent, question, Traduit(L"Personnalité"),
                             wxOK | wxCANCEL | wxCANCEL_DEFAULT | wxICON_WARNING | wxCENTRE);
    dialogue.SetOKCancelLabels(wxString(Traduit(action)), wxString(Traduit(L"Annuler")));
    return dialogue.ShowModal() == wxID_OK;
}

void Bienvenue() { EcritJournal(Traduit(L"Bienvenue") + L" " + Joueur2().nom); }

// The status line says it too: the log may be scrolled away.
void EtatJoueur(const std::wstring& texte) { Fenetre().AfficheEtat(texte); }
}  // namespace

void FichePerso::RemplitListe() {
    TListePersonnalites& liste = TListePersonnalites::Instance();
    // The box reads the names from the list itself: nothing is copied, a
    // file may hold a million players.
    m_choixJoueur->Actualise();
    if (liste.Taille() <= 1) {
        m_choixJoueur->SetSelection(-1);
        EcritJournal(L"Liste vide");
        return;
    }
    // Entry 0 is the house's own player: never offered.
    const int indice = liste.Indice(Joueur2().nom);
    m_choixJoueur->SetSelection(indice >= 1 ? indice - 1 : -1);
}

void FichePerso::OnChoixJoueur(wxCommandEvent&) {
    const int i = EntreeDuChoix(m_choixJoueur->GetSelection());
    if (i < 0) return;
    if (TListePersonnalites::Instance().Element(i).Nom() == Joueur2().nom) return;
    ChoisitJoueur2(i);
    Bienvenue();
    ActualiseHistorique();
    if (IsShown()) Refresh();
}

void FichePerso::OnNouveauJoueur(wxCommandEvent&) {
    TListePersonnalites& liste = TListePersonnalites::Instance();
    // The name as it is stored: blanks around it are no part of it.
    const std::wstring nom = wxString(m_choixJoueur->GetValue()).Trim(true).Trim(false).ToStdWstring();
    const TVerdictNom verdict = JugeNom(nom);
    if (verdict != TVerdictNom::Bon) {
        const std::wstring raison = Traduit(verdict == TVerdictNom::Vide
                                                ? L"Un joueur a besoin d'un nom : tapez-le avant Entrée."
                                                : L"Nom trop long : 14 caractères au plus.");
        EcritJournal(raison);
        EtatJoueur(raison);
        return;
    }
    // A name already there is that player: chosen, never made twice.
    int i = liste.Indice(nom);
    if (i < 0) {
        // One more would make a profile the game refuses to read back.
        if (liste.Taille() >= MaxJoueurs) {
            BoiteMessage(this, Traduit(L"Impossible de créer un joueur de plus : la liste en compte déjà un million, le maximum."),
                         Traduit(L"Personnalité"));
            return;
        }
        if (CreeJoueur(nom) != TAjoutJoueur::Ajoute) return;
        i = liste.Indice(nom);
        const std::wstring cree = AvecNoms(Traduit(L"Joueur %s créé"), {nom});
        EcritJournal(cree);
        EtatJoueur(cree);
    }
    if (i >= 1 && liste.Element(i).Nom() != Joueur2().nom) {
        ChoisitJoueur2(i);
        Bienvenue();
    }
    RemplitListe();
    ActualiseHistorique();
    if (IsShown()) Refresh();
}

void FichePerso::ActualiseHistorique() {
    // The next start gives the card back to this player.
    RetientJoueur(Joueur2().nom);
    if (auto* principale = dynamic_cast<MainFrame*>(GetParent())) principale->ActualiseHistorique();
}

void FichePerso::OnHistorique(wxCommandEvent&) {
    // The Outils menu's command, from the card.
    wxCommandEvent commande(wxEVT_MENU, ID_HISTORIQUE);
    if (GetParent()) GetParent()->GetEventHandler()->ProcessEvent(commande);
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
    const std::wstring question =
        AvecNoms(Traduit(L"Supprimer le joueur %s et tout ce qui a été appris sur lui ?"), {Joueur2().nom});
    if (!Confirme(this, question, L"Supprimer")) return;
    SupprimeJoueur(i);
    RemplitListe();
    Bienvenue();
    ActualiseHistorique();
    if (IsShown()) Refresh();
}

void FichePerso::OnEffacePersonnalite(wxCommandEvent&) {
    const std::wstring question = AvecNoms(Traduit(L"Effacer tout ce qui a été appris sur %s et %s ?"),
                                           {Joueur1().nom, Joueur2().nom});
    if (!Confirme(this, question, L"Effacer")) return;
    EffacePersonnalites();
    Refresh();
}
