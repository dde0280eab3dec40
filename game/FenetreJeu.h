// The one way the course of the game reaches the main window. The main window
// implements it; tests and the match runner implement it headlessly.
#pragma once
#include <string>

class TFenetreJeu {
public:
    virtual ~TFenetreJeu() = default;
    virtual void AjouteJournal(const std::wstring& texte) = 0;  // no line break added
    virtual void EffaceJournal() = 0;
    virtual void FocusJournal() = 0;
    virtual void Message(const std::wstring& texte, const std::wstring& titre) = 0;
    virtual void ActiveBoutonsReponse(bool actif) = 0;
    virtual void ActiveChoixRegles(bool actif) = 0;
    virtual void ActiveTexteEchap(bool actif) = 0;
    virtual void DemandeMajLibelles() = 0;   // relabel at the next repaint
    virtual void Redessine() = 0;            // repaint the main window at once
    virtual void RedessineFiche() = 0;       // repaint the personality card if shown
    virtual void Cede() = 0;                 // let the event loop run once (never nested)
    // Where a series of machine games stands (empty: no series); only a
    // window shows it.
    virtual void AfficheProgression(const std::wstring&) {}
    // The records in play changed (game/PersonnalitesEnJeu.h): the window may
    // show whether they are saved.
    virtual void PersonnalitesChangees() {}
    // A game ended and its learning went into the list: a window keeps it
    // safe from a crash until the player saves.
    virtual void PartieApprise() {}

    // The profile file in play, as an absolute path ("" when none): the
    // history names it in each game's row.
    virtual std::string CheminProfil() { return {}; }

    // Silent unless a window shows them.
    virtual void AfficheEtat(const std::wstring&) {}  // the status line: what to do, what happened
    // The box that ends a game against a human, shown once the current
    // handler is done (after any message of the checks that ended it).
    virtual void AnnonceFin(const std::wstring&, const std::wstring&) {}
};

// The main window, or a silent stand-in when there is none (yet, or any more).
TFenetreJeu& Fenetre();
void FixeFenetre(TFenetreJeu* f);  // nullptr: no window
bool FenetrePresente();

// Appends the text and a line break to the log.
void EcritJournal(const std::wstring& texte);
