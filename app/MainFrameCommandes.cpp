// The main window's commands that hand over to the course of the game, and
// the two that show its auxiliary windows.
#include "app/MainFrame.h"
#include "commands/APropos.h"
#include "game/Joueur.h"
#include "game/Partie.h"
#include "i18n/Dictionnaire.h"
#include "model/Case.h"
#include "model/Tir.h"
#include "personalities/FichePerso.h"

void MainFrame::OnLance(wxCommandEvent&) {
    Lance();
    FermeSiDemande();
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
    ReponseHumain(Coule, CaseTouchee);
}

void MainFrame::OnQualites(wxCommandEvent&) {
    const TFlottille& flotte = Joueur2().luiMeme;
    EcritJournal(wxString(Traduit(L"jeu compact")) + "=" + wxString::Format("%3.4f", flotte.ValeurCompacte()));
    EcritJournal(wxString(Traduit(L"jeu marginal")) + "=" +
                 wxString::Format("%3.4f", flotte.ValeurMarginale()));
}

void MainFrame::OnPersonnalite(wxCommandEvent&) {
    FichePerso& fiche = Fiche();
    if (fiche.IsShown()) {
        fiche.Hide();
        return;
    }
    fiche.Show();
    fiche.RemplitListe();
    fiche.Refresh();
}

void MainFrame::OnAPropos(wxCommandEvent&) { FenetreAPropos().Show(); }
