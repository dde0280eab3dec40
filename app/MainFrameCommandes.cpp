// The main window's commands that hand over to the course of the game, and
// the two that show its auxiliary windows.
#include <wx/display.h>
#include <wx/msgdlg.h>

#include <algorithm>

#include "app/JoueurRetenu.h"
#include "app/MainFrame.h"
#include "commands/APropos.h"
#include "game/CoursPartie.h"
#include "game/EtatPartie.h"
#include "game/Joueur.h"
#include "game/Partie.h"
#include "i18n/Dictionnaire.h"
#include "model/Case.h"
#include "model/Tir.h"
#include "game/PersonnalitesEnJeu.h"
#include "personalities/FichePerso.h"
#include "personalities/ListePersonnalites.h"
#include "personalities/PlaceFiche.h"

// Cancel in the question leaves before Lance(), so no game starts. FermeSiDemande() has to follow
// Lance(): a close asked for meanwhile is held back until the launch has returned.
void MainFrame::OnLance(wxCommandEvent&) {
    if (!QuiApprend()) return;
    Lance();
    FermeSiDemande();
}

// Yes switches the second side to Machine2 before play starts, No keeps the chosen player and
// changes nothing, and only Cancel returns false. No question is put in human mode, during a game
// or launch, or when Machine2 is already playing.
bool MainFrame::QuiApprend() {
    // Machine play teaches the second side's record: a player chosen on the
    // card is asked first, and may hand the games to the house's Machine2.
    if (modeHumain || partieEnCours || LancementEnCours()) return true;
    const std::wstring machine = L"Machine2";
    const std::wstring joueur = Joueur2().nom;
    if (joueur == machine) return true;
    wxMessageDialog question(
        this,
        TraduitAvec(L"Une partie entre machines apprend à la fiche du joueur choisi, %1. Jouer plutôt sous le nom de %2 ?",
                    {joueur, machine}),
        Traduit(L"Qui apprend ?"), wxYES_NO | wxCANCEL | wxYES_DEFAULT | wxICON_QUESTION | wxCENTRE);
    question.SetYesNoCancelLabels(wxString(TraduitAvec(L"Jouer sous %1", {machine})),
                                  wxString(TraduitAvec(L"Jouer sous %1", {joueur})),
                                  wxString(Traduit(L"Annuler")));
    const int reponse = question.ShowModal();
    if (reponse == wxID_CANCEL) return false;
    if (reponse == wxID_YES) {
        TListePersonnalites& liste = TListePersonnalites::Instance();
        // Created before the index is looked up, so that a list without Machine2 still yields its
        // entry.
        if (!liste.Contient(machine)) CreeJoueur(machine);
        const int i = liste.Indice(machine);
        // With an index below 1 the player stays as it was, and the machine play still goes ahead
        // under that name.
        if (i >= 1) {
            ChoisitJoueur2(i);
            EcritJournal(Traduit(L"Bienvenue") + L" " + Joueur2().nom);
            RetientJoueur(Joueur2().nom);
            // The pointer is tested instead of calling Fiche(), which would build the card just to
            // refresh it.
            if (m_fiche) {
                m_fiche->RemplitListe();
                if (m_fiche->IsShown()) m_fiche->Refresh();
            }
        }
    }
    return true;
}

void MainFrame::OnArrete(wxEvent&) { Arrete(); }

void MainFrame::OnModeHumain(wxCommandEvent&) { ModeHumain(); }
void MainFrame::OnModeSerie(wxCommandEvent&) { ModeSerie(); }
void MainFrame::OnModeMachine(wxCommandEvent&) { ModeMachine(); }

// An answer nobody waits for is not written either.
void MainFrame::OnAlEau(wxCommandEvent&) {
    if (!ReponseAttendue()) return;
    EcritJournal(Traduit(L"A l'eau!"));
    ReponseHumain(AlEau, CaseEau);
}

void MainFrame::OnTouche(wxCommandEvent&) {
    if (!ReponseAttendue()) return;
    EcritJournal(Traduit(L"Touché!"));
    ReponseHumain(Touche, CaseTouchee);
}

void MainFrame::OnCoule(wxCommandEvent&) {
    if (!ReponseAttendue()) return;
    // The button reads "coulé"; the log says "Coulé!".
    EcritJournal(Traduit(L"Coulé!"));
    // A sunk ship marks its square CaseTouchee, as a plain hit does; only the first argument tells
    // the two answers apart.
    ReponseHumain(Coule, CaseTouchee);
}

void MainFrame::OnQualites(wxCommandEvent&) {
    const TFlottille& flotte = Joueur2().luiMeme;
    // Four decimals at least: 0.5 is written 0.5000.
    EcritJournal(wxString(Traduit(L"jeu compact")) + "=" + wxString::Format("%3.4f", flotte.ValeurCompacte()));
    EcritJournal(wxString(Traduit(L"jeu marginal")) + "=" +
                 wxString::Format("%3.4f", flotte.ValeurMarginale()));
}

void MainFrame::OnPersonnalite(wxCommandEvent&) {
    // The first call builds the card hidden, so it goes on to be shown.
    FichePerso& fiche = Fiche();
    if (fiche.IsShown()) {
        fiche.Hide();
        return;
    }
    // Placed while still hidden, so that the card does not appear in one spot and then jump.
    PlaceLaFiche();
    fiche.Show();
    fiche.RemplitListe();
    fiche.ActualiseDispositions();
    fiche.Refresh();
}

void MainFrame::PlaceLaFiche() {
    FichePerso& fiche = Fiche();
    // GetFromWindow gives -1 when the window lies on no screen; max turns that into display 0.
    const wxRect ecran = wxDisplay(static_cast<unsigned>(std::max(0, wxDisplay::GetFromWindow(this)))).GetClientArea();
    const wxRect ici = GetScreenRect();
    const TPlaceFiche place = PlaceFiche({ici.x, ici.y, ici.width, ici.height}, fiche.GetSize().x,
                                         {ecran.x, ecran.y, ecran.width, ecran.height});
    // Both places come from the same rectangle, read before this move.
    if (place.principale.x != ici.x) Move(place.principale.x, place.principale.y);
    fiche.SetSize(place.fiche.x, place.fiche.y, place.fiche.largeur, place.fiche.hauteur);
}

void MainFrame::OnAPropos(wxCommandEvent&) { FenetreAPropos().Show(); }
