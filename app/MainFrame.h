// The program's main window: four grid views, the answer buttons, the rule
// boxes, the log, the menus and the toolbar.
#pragma once
#include <chrono>
#include <memory>
#include <vector>

#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/string.h>

#include "game/FenetreJeu.h"
#include "personalities/JournalRecuperation.h"

class wxButton;
class wxIdleEvent;
class wxKeyEvent;
class wxMenuEvent;
class wxNavigationKeyEvent;
class wxHtmlHelpController;
class wxPanel;
class wxRadioBox;
class wxStaticText;
class wxTextCtrl;
class APropos;
class FenetreHistorique;
class FichePerso;
class Tgraphique;
struct TEchecProfils;
class TRecuperationFenetre;
class TVerrouProfils;
struct TPersonnalite;

class MainFrame : public wxFrame, public TFenetreJeu {
public:
    MainFrame();
    ~MainFrame() override;
    bool Show(bool montre = true) override;

    // Built the first time they are asked for, then kept.
    APropos& FenetreAPropos();
    FichePerso& Fiche();
    // The History page, built when first asked for.
    FenetreHistorique& Historique();
    // The help is null when its module cannot be loaded; `raison` says why.
    wxHtmlHelpController* Aide(std::wstring& raison);

    // Log
    void EcritJournal(const wxString& texte);

    // Profiles
    bool ChargeProfils(const wxString& chemin, TEchecProfils* echec = nullptr);
    bool EnregistreProfils();
    wxString CheminProfils() const;
    void ChargeProfilsAuDepart();  // the default file, created only when missing
    // The history of games beside the profiles (app/MainFrameHistorique.cpp).
    void DemarreHistorique();
    void TermineHistorique();
    std::string CheminProfil() override;
    // Open's work once a file is chosen: the file is read, the player asked
    // before unsaved learning gives way, then the list replaced. False when
    // it was not (a refusal told in a box, or the player's Cancel).
    bool OuvreProfils(const wxString& repertoire, const wxString& fichier);
    // Records read from `chemin` go into play and into the card.
    void PrendProfils(const wxString& chemin, std::vector<TPersonnalite> enregistrements);
    static wxString LigneEchecOuverture(const wxString& fichier, const TEchecProfils& echec);

    // Recovery: the learning not yet saved is kept in the game's data folder,
    // in a file of this window's own, after every game and when the session
    // is ended from outside (signals, logout, loss of the display), and
    // offered back at the next start.
    void EcritRecuperation(bool silencieux = false);  // silent: no window call at all
    void SupprimeRecuperation();  // this window's own only
    void OffreRecuperationAuDepart();
    void OffreRecuperation();
    TRecuperationFenetre& Recuperation();
    // The list now holds what the profile file holds: the recovery starts
    // again from that file (`empreinte`, unknown when none could be read).
    void NouvelleBase(const TEmpreinteFichier& empreinte);
    // One writer per profile: the lock on the profile file this window has.
    TVerrouProfils& Verrou();
    // Another window holds the profile: it is read here, never written.
    bool LectureSeule() const { return m_lectureSeule; }
    // Takes the lock on the profile just read; read-only when another holds it.
    void PrendVerrou();
    void PartieApprise() override {
        EcritRecuperation();
        ActualiseHistorique();
    }
    void ActualiseHistorique();  // the History page and the card read the games again, once written
    void LitHistorique();        // the same, now
    // The title names the profile file unless it is the default one, marked
    // while what was learned is not saved.
    void MajTitre();

    // Esc stops the play when meant for this window, the card or the About
    // window: one of them has the focus, and no menu, dropped-down list or
    // dialog of the program takes the key.
    bool EchapPourLaPartie(const wxKeyEvent& touche) const;

    // Commands and events
    void OnPaint(wxPaintEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnQuit(wxCommandEvent& event);
    void OnFermeture(wxCommandEvent& event);
    void OnOuvrir(wxCommandEvent& event);
    void OnEnregistrer(wxCommandEvent& event);
    void OnEnregistrerSous(wxCommandEvent& event);
    void OnAvertissement(wxCommandEvent& event);
    void OnAPropos(wxCommandEvent& event);
    void OnAide(wxCommandEvent& event);
    void OnQualites(wxCommandEvent& event);
    void OnLance(wxCommandEvent& event);
    bool QuiApprend();  // false: the player cancelled the machine play
    void OnArrete(wxEvent& event);
    void OnArreteCommande(wxCommandEvent& event) { OnArrete(event); }
    void OnPersonnalite(wxCommandEvent& event);
    void PlaceLaFiche();  // at this window's left, beside it where the screen allows
    void OnHistorique(wxCommandEvent& event);  // shows the History page of the chosen player
    void OnExpert(wxCommandEvent& event);  // "Adversaire expert", kept between runs
    // The human's fleet in one step, and whether either command may run now.
    void OnReprendreFlotte(wxCommandEvent& event);
    void OnFlotteHasard(wxCommandEvent& event);
    void OnRepos(wxIdleEvent& event);
    void MajFlotteToutePrete();
    // Undo and redo of the construction, and whether either may run now.
    void OnDefaire(wxCommandEvent& event);
    void OnRefaire(wxCommandEvent& event);
    void MajAnnulation();
    // The answer keys (game/TouchesReponse.h); Return answers nothing.
    void OnToucheFenetre(wxKeyEvent& event);
    void MajBullesReponses();
    // Esc meant for the play: a game against the computer is given up only
    // once the player says so; machine play stops at once.
    void OnEchap(wxEvent& event);
    bool ConfirmeAbandon();
    void OnFrancais(wxCommandEvent& event);
    void OnEnglish(wxCommandEvent& event);
    void OnEspagnol(wxCommandEvent& event);
    void OnModeHumain(wxCommandEvent& event);
    void OnModeMachine(wxCommandEvent& event);
    void OnModeSerie(wxCommandEvent& event);
    void OnAlEau(wxCommandEvent& event);
    void OnTouche(wxCommandEvent& event);
    void OnCoule(wxCommandEvent& event);
    void OnForme(wxCommandEvent& event);
    void OnGrille(wxCommandEvent& event);
    void OnMenuOuvert(wxMenuEvent& event);
    void OnMenuFerme(wxMenuEvent& event);

    // TFenetreJeu
    void AjouteJournal(const std::wstring& texte) override;
    void EffaceJournal() override;
    void FocusJournal() override;
    void Message(const std::wstring& texte, const std::wstring& titre) override;
    void ActiveBoutonsReponse(bool actif) override;
    void ActiveChoixRegles(bool actif) override;
    void ActiveTexteEchap(bool actif) override;
    void DemandeMajLibelles() override { m_majLibelles = true; }
    void Redessine() override;
    void RedessineFiche() override;
    void Cede() override;
    void AfficheProgression(const std::wstring& texte) override;
    wxStatusBar* OnCreateStatusBar(int champs, long style, wxWindowID id, const wxString& nom) override;
    void PersonnalitesChangees() override { MajTitre(); }
    void AfficheEtat(const std::wstring& texte) override;
    void AnnonceFin(const std::wstring& texte, const std::wstring& titre) override;

    // The keyboard: Tab goes round the grids and the panel's controls, and
    // the focus follows the input the game opens (a grid, or the answers).
    void OnNavigation(wxNavigationKeyEvent& event);
    void PlaceFocus();
    void MontreFin();  // the end box waiting, unless another box is open

    // Fields, in declaration order of the game's main window
    bool m_pret = false;
    bool m_majLibelles = true;
    wxHtmlHelpController* m_aide = nullptr;
    wxPanel* m_panneau = nullptr;
    wxTextCtrl* m_journal = nullptr;
    wxButton* m_boutonEau = nullptr;
    wxButton* m_boutonTouche = nullptr;
    wxButton* m_boutonCoule = nullptr;
    wxStaticText* m_texteEchap = nullptr;
    wxRadioBox* m_choixForme = nullptr;
    wxRadioBox* m_choixGrille = nullptr;
    Tgraphique* m_vueGrilleAdversaire = nullptr;
    Tgraphique* m_vueVotreGrilleVue = nullptr;
    Tgraphique* m_vueVotreGrille = nullptr;
    Tgraphique* m_vueGrilleConnue = nullptr;
    FichePerso* m_fiche = nullptr;
    FenetreHistorique* m_historique = nullptr;
    std::unique_ptr<wxTimer> m_attenteHistorique;  // until the writer has written the last games
    wxString m_fichier;
    wxString m_repertoireRessources;
    wxString m_repertoire;
    wxString m_cheminDefaut;  // the default profile file, loaded at start
    APropos* m_apropos = nullptr;
    // A profile file that was there at start but could not be read: Save
    // asks before it replaces what it may still hold.
    wxString m_cheminIllisible;
    int m_menusOuverts = 0;  // menus of the menu bar open now (submenus included)

private:
    void Construit();     // everything after the frame itself, in order
    void DetacheVues();   // the grids forget this window's views
    void Relabelle();     // the relabelling half of the repaint
    void Dispose();       // the layout half of the repaint
    void ConstruitMenus();
    void ConstruitOutils();
    void FermeSiDemande();  // a close asked during a launch takes effect once it returns
    void RafraichitVues();  // each grid view repaints the squares that changed
    void VideJournal();     // the log's waiting lines are appended

    std::wstring m_journalEnAttente;  // lines written during machine play, not shown yet

    // During machine play the grids are repainted at most once a frame.
    static constexpr std::chrono::milliseconds Image{16};
    std::chrono::steady_clock::time_point m_dernierDessin;
    static constexpr std::chrono::milliseconds ImageJournal{100};
    std::chrono::steady_clock::time_point m_dernierJournal;
    std::chrono::steady_clock::duration m_intervalle = Image;
    // The status bar's series field: its width with no series, and the room
    // its text needs beside the text itself (borders, the size grip).
    static constexpr int LargeurProgression = 120;
    static constexpr int MargeProgression = 40;
    // Asks before unsaved learning is lost; false: the player chose to stay.
    bool GardeLesPersonnalites(const wchar_t* titre);  // the question's title, a catalogue text
    bool m_focusPrevu = false;  // a PlaceFocus is queued
    int m_boitesOuvertes = 0;   // message boxes being shown
    bool m_finEnAttente = false;
    wxString m_texteFin, m_titreFin;
    std::unique_ptr<TRecuperationFenetre> m_recuperation;
    std::unique_ptr<TVerrouProfils> m_verrou;
    bool m_lectureSeule = false;
    // The profile file as last read or saved, to see whether another
    // program wrote it since.
    TEmpreinteFichier m_empreinte;
    wxString m_cheminEmpreinte;
    // Save's checks: another window holds the file, or another program wrote it.
    bool PeutEcrireProfil();
    void OublieRecuperationsDuProfil();  // a save of the profile makes them useless

    wxDECLARE_EVENT_TABLE();
};

// The main window, or nullptr when there is none (before it is built, after it is gone).
MainFrame* FenetrePrincipale();
