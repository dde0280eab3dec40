// The personality card: who plays as the second side, the two preference
// charts, and the commands to create, delete and erase players.
#pragma once
#include <memory>
#include <string>

#include <wx/frame.h>

struct TPersonnalite;
class TBoiteJoueurs;
class TLectureHistorique;
class Tgraphique;
class wxButton;
class wxStaticText;
class wxTextCtrl;

class FichePerso : public wxFrame {
public:
    FichePerso(wxWindow* parent, wxWindowID id, TPersonnalite* persoJoueur1,
               TPersonnalite* persoJoueur2);
    ~FichePerso() override;

    void RemplitListe();
    void Dispose();
    // Beside the charts: how to read them, and what the computer learned
    // about the chosen player, in the current language.
    void MontreAppris();

    void OnPaint(wxPaintEvent& event);
    void OnEffacePersonnalite(wxCommandEvent& event);
    void OnSupprimeJoueur(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnChoixJoueur(wxCommandEvent& event);
    void OnNouveauJoueur(wxCommandEvent& event);
    void OnHistorique(wxCommandEvent& event);
    // The History page follows the chosen player.
    void ActualiseHistorique();
    // What the history says the chosen player lays out, read again.
    void ActualiseDispositions();

    TBoiteJoueurs* m_choixJoueur = nullptr;
    Tgraphique* m_grapheJoueur = nullptr;
    Tgraphique* m_grapheAdversaire = nullptr;
    wxStaticText* m_texteScore = nullptr;
    wxStaticText* m_texteX = nullptr;
    wxStaticText* m_texteY = nullptr;
    wxStaticText* m_texteAxes = nullptr;  // the axes' names and directions, the legend
    wxTextCtrl* m_texteAppris = nullptr;  // the sentences on the chosen player
    wxButton* m_boutonEfface = nullptr;
    wxButton* m_boutonSupprime = nullptr;
    wxButton* m_boutonHistorique = nullptr;  // opens the History page
    int m_largeur = 200;  // the charts' column; the explanations stand to its right
    static constexpr int LargeurExplications = 240;

private:
    std::unique_ptr<TLectureHistorique> m_lecture;  // opened when first asked
    std::wstring m_dispositions;  // the history's sentence on the chosen player
    std::wstring m_axes;  // the axes' text as last set, before wrapping
    int m_largeurAxes = 0;
    wxDECLARE_EVENT_TABLE();
};
