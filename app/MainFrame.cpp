#include "app/MainFrame.h"

#include <wx/button.h>
#include <wx/event.h>
#include <wx/filefn.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <utility>

#include "app/Apparence.h"
#include "app/ChargeurAide.h"
#include "app/PourMille.h"
#include "app/Repertoires.h"
#include "app/TailleAvantAffichage.h"
#include "commands/Identifiants.h"
#include "commands/Images.h"
#include "game/EtatPartie.h"
#include "game/FlotteToutePrete.h"
#include "game/Joueur.h"
#include "game/LigneEtat.h"
#include "i18n/Dictionnaire.h"
#include "i18n/LangueSysteme.h"
#include "model/Dimensions.h"
#include "personalities/RecuperationFenetre.h"
#include "personalities/VerrouProfils.h"
#include "views/Tgraphique.h"

namespace {
MainFrame* fenetrePrincipale = nullptr;

wxWindowID IdentifiantFenetre() {
    ReserveIdentifiants();  // before the first number is handed out
    return wxNewId();
}
}  // namespace

MainFrame* FenetrePrincipale() { return fenetrePrincipale; }

MainFrame::MainFrame()
    : wxFrame(nullptr, IdentifiantFenetre(), "Bataille navale", wxPoint(800, 100),
              wxSize(100, 100), wxDEFAULT_FRAME_STYLE | wxFULL_REPAINT_ON_RESIZE, "frame") {
    m_pret = false;
    m_majLibelles = true;
    fenetrePrincipale = this;
    FixeFenetre(this);
    try {
        Construit();
    } catch (...) {
        // The destructor will not run for a half-built window.
        DetacheVues();
        fenetrePrincipale = nullptr;
        FixeFenetre(nullptr);
        DetruitAide(m_aide);
        throw;
    }
}

void MainFrame::Construit() {
    TDictionnaire::LangueCourante() = LangueSysteme();
    OublieDerniereFlotte();  // a new window, a new session
    // No window of the game asks for update events; sent to every tool and
    // menu at each idle time, they would cost a fair share of every yield
    // during machine play.
    wxUpdateUIEvent::SetMode(wxUPDATE_UI_PROCESS_SPECIFIED);

    SetBackgroundColour(CouleurFond());
    SetSize(RectangleParDefaut(), wxSIZE_AUTO);
    SetSizeHints(300, 200);
    AppliquePolicePetite(this);
    SetIcon(IconeJeu());

    // The computer's two grids first, then the human's.
    m_vueGrilleAdversaire = new Tgraphique(this, wxNewId(), wxDefaultPosition, wxDefaultSize,
                                           TailleGrille, "Grille de l'adversaire");
    m_vueGrilleAdversaire->AttacheGrille(Joueur1().luiMeme.grille);
    m_vueGrilleAdversaire->ConfigureGrille(true, true);
    m_vueVotreGrilleVue = new Tgraphique(this, wxNewId(), wxDefaultPosition, wxDefaultSize,
                                         TailleGrille, "Votre grille vue par l'adversaire");
    m_vueVotreGrilleVue->AttacheGrille(Joueur1().adversaire.grille);
    m_vueVotreGrilleVue->ConfigureGrille(true, false);
    m_vueVotreGrille = new Tgraphique(this, wxNewId(), wxDefaultPosition, wxDefaultSize,
                                      TailleGrille, "Votre grille");
    m_vueVotreGrille->AttacheGrille(Joueur2().luiMeme.grille);
    m_vueVotreGrille->ConfigureGrille(false, true);
    m_vueGrilleConnue = new Tgraphique(this, wxNewId(), wxDefaultPosition, wxDefaultSize,
                                       TailleGrille, L"Grille de l'adversaire connue à ce stade");
    m_vueGrilleConnue->AttacheGrille(Joueur2().adversaire.grille);
    m_vueGrilleConnue->ConfigureGrille(false, false);

    ConstruitMenus();
    ConstruitOutils();
    // Field 0 says what to do now or what just happened, field 1 how far a
    // series has gone. Menu helps stay out of it.
    CreateStatusBar(2);
    const int largeurs[] = {-1, LargeurProgression};
    SetStatusWidths(2, largeurs);
    SetStatusBarPane(-1);
    SetStatusText(TexteLigneEtat(), 0);

    m_texteEchap = new wxStaticText(this, ID_ECHAP, "Echap pour interrompre", wxDefaultPosition,
                                    wxDefaultSize, 0, "staticText");
    m_panneau = new wxPanel(this, wxNewId(), wxDefaultPosition, wxDefaultSize,
                            wxTAB_TRAVERSAL | wxBORDER_NONE, "panel");

    m_boutonEau = new wxButton(m_panneau, ID_EAU, "A l'eau!", wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, "button");
    m_boutonTouche = new wxButton(m_panneau, ID_TOUCHE, L"Touché!", wxDefaultPosition,
                                  wxDefaultSize, 0, wxDefaultValidator, "button");
    m_boutonCoule = new wxButton(m_panneau, ID_COULE, L"coulé", wxDefaultPosition, wxDefaultSize,
                                 0, wxDefaultValidator, "button");
    m_boutonEau->Disable();
    m_boutonTouche->Disable();
    m_boutonCoule->Disable();

    const wxString formes[] = {"traditionnelle", "tordus", "fumette"};
    m_choixForme = new wxRadioBox(m_panneau, ID_FORME, "Forme bateaux", wxDefaultPosition,
                                  wxDefaultSize, 3, formes, 1, wxRA_SPECIFY_COLS,
                                  wxDefaultValidator, "radioBox");
    const wxString tailles[] = {"5  cases", "10 cases", "12 cases"};
    m_choixGrille = new wxRadioBox(m_panneau, ID_GRILLE, "grille", wxDefaultPosition,
                                   wxDefaultSize, 3, tailles, 1, wxRA_SPECIFY_COLS,
                                   wxDefaultValidator, "radioBox");
    m_choixGrille->SetSelection(1);

    // Large enough for its scroll bars until the first layout sizes it.
    m_journal = new wxTextCtrl(m_panneau, wxNewId(), wxEmptyString, wxDefaultPosition,
                               wxSize(100, 60), wxTE_MULTILINE | wxTE_READONLY,
                               wxDefaultValidator, "text");
    // During a game nothing is laid out again when the window is resized:
    // the log still draws its lines anew over what the resize left.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        if (partieEnCours && m_journal) m_journal->Refresh();
    });

    m_vueVotreGrille->FixeVisible(true);
    m_vueGrilleConnue->FixeVisible(true);
    // Each grid's name under its board: a newcomer need not hover to know
    // which is theirs.
    for (Tgraphique* vue : {m_vueGrilleAdversaire, m_vueVotreGrilleVue, m_vueVotreGrille, m_vueGrilleConnue})
        vue->FixeLegende(true);

    m_repertoireRessources = RepertoireRessources();
    m_repertoire = RepertoireProfils();
    DemarreHistorique();

    // The About window, the card and the help are built on first use.

    m_fichier = "default.qelmor";
    m_cheminDefaut = CheminProfils();
    ChargeProfilsAuDepart();
    OffreRecuperationAuDepart();

    m_pret = true;
}

bool MainFrame::Show(bool montre) {
    if (montre) DonneTailleAvantAffichage(*this);
    return wxFrame::Show(montre);
}

MainFrame::~MainFrame() {
    // From here on the game talks to nobody: no log, no views.
    if (fenetrePrincipale == this) {
        fenetrePrincipale = nullptr;
        FixeFenetre(nullptr);
    }
    DetacheVues();
    TermineHistorique();
    DetruitAide(m_aide);  // closes its help window, a child of this one
}

void MainFrame::DetacheVues() {
    // The grids outlive the window: they must not keep pointing at its views.
    const std::pair<TGrille*, Tgraphique*> liens[] = {
        {&Joueur1().luiMeme.grille, m_vueGrilleAdversaire},
        {&Joueur1().adversaire.grille, m_vueVotreGrilleVue},
        {&Joueur2().luiMeme.grille, m_vueVotreGrille},
        {&Joueur2().adversaire.grille, m_vueGrilleConnue}};
    for (const auto& [grille, vue] : liens)
        if (vue && grille->vue == vue) grille->vue = nullptr;
}
