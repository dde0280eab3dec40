// The History page: the chosen player's games as curves, class maps, one
// sentence and a list, with their export as CSV. Created when first opened,
// from the card or the Outils menu; closing it only hides it.
#pragma once
#include <memory>
#include <string>

#include <wx/frame.h>

#include "i18n/Langue.h"
#include "personalities/LectureHistorique.h"

class TBandeVictoires;
class TCarteClasses;
class TCourbeTirs;
class TListeParties;
class wxButton;
class wxListCtrl;
class wxStaticText;

class FenetreHistorique : public wxFrame {
public:
    FenetreHistorique(wxWindow* parent, const std::string& chemin);
    ~FenetreHistorique() override;

    // Reads the chosen player's games again and shows them.
    void Actualise();
    // The game chosen in the list (0 the first game), -1 for none.
    int Choisie() const { return m_choisie; }
    void Choisit(int partie);
    // Writes the games as CSV to `chemin`; the log says where, or why not.
    bool Exporte(const wxString& chemin);

    const THistoriqueJoueur& Donnees() const { return m_donnees; }

    wxStaticText* m_phrase = nullptr;
    wxStaticText* m_bilan = nullptr;
    TCourbeTirs* m_courbe = nullptr;
    TBandeVictoires* m_victoires = nullptr;
    TCarteClasses* m_classes = nullptr;
    TCarteClasses* m_attendues = nullptr;
    wxListCtrl* m_liste = nullptr;  // the games, newest first
    wxButton* m_boutonCsv = nullptr;

private:
    void Libelles();
    void OnClose(wxCloseEvent& evenement);
    void OnExporte(wxCommandEvent& evenement);
    void OnActive(wxActivateEvent& evenement);
    void OnRepos(wxIdleEvent& evenement);

    TListeParties* m_parties = nullptr;  // m_liste, as the page fills it
    TLectureHistorique m_lecture;
    THistoriqueJoueur m_donnees;
    std::wstring m_joueur;
    int m_choisie = -1;
    TLangue m_langue = TLangue::Francais;
    bool m_libelles = false;
};
