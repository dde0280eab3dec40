// The card's window: its controls, its layout and its event table.
#include "personalities/FichePerso.h"

#include <wx/button.h>
#include "personalities/BoiteJoueurs.h"
#include <wx/dcclient.h>
#include <wx/icon.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "ai/ResumeAppris.h"
#include "app/Repertoires.h"
#include "personalities/EcrivainHistorique.h"
#include "personalities/Historique.h"
#include "personalities/LectureHistorique.h"
#include "app/Apparence.h"
#include "app/PourMille.h"
#include "commands/Identifiants.h"
#include "game/Joueur.h"
#include "i18n/Dictionnaire.h"
#include "views/Tgraphique.h"

#if __has_include("resources/xpm/fiche.xpm")
#include "resources/xpm/fiche.xpm"
// The constructor tests this name before it uses the picture, so the card also builds, without an
// icon, when the picture is not there.
#define QUELMOR_ICONE_FICHE 1
#endif

namespace {
// Taken while the static data is set up: the event table below reads them.
wxWindowID NouvelIdentifiant() {
    // Asked for before every id drawn here: C++ does not fix which file's static data is set up
    // first, so this one cannot count on another having done it.
    ReserveIdentifiants();
    return wxNewId();
}
// These four must stay above the event table: within a file, static data is set up from top to
// bottom, and a table set up earlier would take ids still at zero.
const wxWindowID ID_CHOIX_JOUEUR = NouvelIdentifiant();
const wxWindowID ID_EFFACE_PERSONNALITE = NouvelIdentifiant();
const wxWindowID ID_SUPPRIME_JOUEUR = NouvelIdentifiant();
const wxWindowID ID_HISTORIQUE_FICHE = NouvelIdentifiant();
}  // namespace

// The player box sends two events under one id: a choice switches to a listed player, while Enter
// takes the typed name and may create that player.
wxBEGIN_EVENT_TABLE(FichePerso, wxFrame)
    EVT_PAINT(FichePerso::OnPaint)
    EVT_BUTTON(ID_EFFACE_PERSONNALITE, FichePerso::OnEffacePersonnalite)
    EVT_BUTTON(ID_SUPPRIME_JOUEUR, FichePerso::OnSupprimeJoueur)
    EVT_BUTTON(ID_HISTORIQUE_FICHE, FichePerso::OnHistorique)
    EVT_CLOSE(FichePerso::OnClose)
    EVT_COMBOBOX(ID_CHOIX_JOUEUR, FichePerso::OnChoixJoueur)
    EVT_TEXT_ENTER(ID_CHOIX_JOUEUR, FichePerso::OnNouveauJoueur)
wxEND_EVENT_TABLE()

FichePerso::FichePerso(wxWindow* parent, wxWindowID id, TPersonnalite* persoJoueur1,
                       TPersonnalite* persoJoueur2)
    : wxFrame(parent, id, L"Personnalité", wxPoint(300, 100), wxSize(100, 100),
              wxDEFAULT_FRAME_STYLE | wxFULL_REPAINT_ON_RESIZE, "frame") {
    AppliquePolicePetite(this);

    // The player box keeps this place: the layout never moves it.
    m_choixJoueur = new TBoiteJoueurs(this, ID_CHOIX_JOUEUR, wxPoint(5, 5), wxSize(190, 25),
                                      wxTE_PROCESS_ENTER, "comboBox");
    // Needs the box just made. It selects the second player's entry, one lower than in the list
    // because entry 0 is not offered: list entry 3 is item 2 of the box.
    RemplitListe();

    // The charts cross over: the player's own shows the second side's record, the opponent's the
    // first side's. Places and sizes given here are provisional, since Dispose sets them at each
    // paint.
    m_grapheJoueur = new Tgraphique(this, wxNewId(), wxPoint(100, 100), wxSize(100, 100), 5,
                                    persoJoueur2, L"Type de grille préféré par le joueur");
    m_grapheJoueur->ConfigureGraphe(false, true);
    m_grapheAdversaire = new Tgraphique(this, wxNewId(), wxPoint(100, 100), wxSize(100, 100), 5,
                                        persoJoueur1, L"Type de grille de l'adversaire");
    m_grapheAdversaire->ConfigureGraphe(true, true);

    // This label and the next two hold passing texts: the first layout replaces them with the
    // score and the two chart titles.
    m_texteScore = new wxStaticText(this, wxNewId(), "Score", wxDefaultPosition, wxDefaultSize, 0,
                                    "staticText");
    m_texteX = new wxStaticText(this, wxNewId(), "0<-- X jeu compact -->4", wxDefaultPosition,
                                wxDefaultSize, 0, "staticText");
    m_texteY = new wxStaticText(this, wxNewId(), "Y Marginal", wxDefaultPosition, wxDefaultSize,
                                0, "staticText");
    // Left empty: m_axes starts empty too, so the first MontreAppris sees a difference and fills
    // it.
    m_texteAxes = new wxStaticText(this, wxNewId(), wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                   "axes");
    m_texteAppris = new wxTextCtrl(this, wxNewId(), wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                   wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP, wxDefaultValidator,
                                   "appris");

    m_boutonEfface = new wxButton(this, ID_EFFACE_PERSONNALITE, L"Efface personnalité",
                                  wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                  "button");
    m_boutonSupprime = new wxButton(this, ID_SUPPRIME_JOUEUR, "Supprime le joueur",
                                    wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                    "button");

    m_boutonHistorique = new wxButton(this, ID_HISTORIQUE_FICHE, L"Historique", wxDefaultPosition,
                                      wxDefaultSize, 0, wxDefaultValidator, "button");

    SetBackgroundColour(CouleurFond());

    // Just left of the main window's place at start, as far as the screen
    // lets it with the explanations' column.
    m_largeur = 200;
    const wxRect& defaut = RectangleParDefaut();
    const int largeur = m_largeur + LargeurExplications;
    // The card is 200 + 240 = 440 wide. With the main window at x = 500 it starts at 60; at x =
    // 300 it would start at -140, so it is held at 0 and reaches under the main window's place.
    SetSize(std::max(0, defaut.x - largeur), defaut.y, largeur, defaut.height, wxSIZE_AUTO);

#ifdef QUELMOR_ICONE_FICHE
    SetIcon(wxIcon(fiche_xpm));
#endif
}

// Without Skip(), wxFrame's own handler, which would destroy the window, does not run.
void FichePerso::OnClose(wxCloseEvent&) {
    // The card lives as long as the main window: closing only hides it.
    Show(false);
}

void FichePerso::OnPaint(wxPaintEvent&) {
    // Never drawn on, but wxWidgets wants a wxPaintDC in every paint handler: without it the area
    // may stay marked as damaged and be painted again without end.
    wxPaintDC dc(this);
    Dispose();
}

void FichePerso::Dispose() {
    // The charts' column: thousandths of its own width and of the card's height.
    const wxSize client = GetClientSize();
    // Held at 1 or more, so that a window narrower than the explanations never gives a zero or
    // negative width.
    const int colonne = std::max(1, client.x - LargeurExplications);
    const auto place = [this, &client, colonne](wxWindow* controle, int x, int y, int largeur, int hauteur) {
        const wxPoint position = PositionPourMille(x, y, colonne, client.y);
        const wxSize taille = TaillePourMille(largeur, hauteur, colonne, client.y);
        controle->SetSize(position.x, position.y, taille.x, taille.y, wxSIZE_AUTO);
    };
    // In a column 200 wide and a card 600 high, this is x 20, y 108, 160 by 207. The first chart
    // ends at 525 thousandths, where the second title starts, and the second at 895, where the
    // erase button starts.
    place(m_grapheJoueur, 100, 180, 800, 345);
    place(m_grapheAdversaire, 100, 550, 800, 345);
    place(m_boutonEfface, 50, 895, 900, 50);
    place(m_boutonSupprime, 50, 950, 900, 50);

    // The score is the second player's: 12 games won out of 30 reads "score=  12/ 30", padded by
    // the formats.
    const TPersonnalite& perso = Joueur2().luiMeme.personnalite;
    const wxString score = "score=" + wxString::Format("%4i", static_cast<int>(perso.nbGagnees)) +
                           "/" + wxString::Format("%3i", static_cast<int>(perso.nbParties));
    // Only a new text: setting the same one again would make the label flicker.
    if (m_texteScore->GetLabel() != score) m_texteScore->SetLabel(score);

    place(m_texteScore, 100, 100, 800, 50);
    place(m_texteX, 100, 150, 800, 50);
    place(m_texteY, 100, 525, 800, 50);
    // The captions above the charts are their titles, in the player's
    // language: the axes are named beside them, one name a measure.
    for (auto [texte, titre] : {std::pair<wxStaticText*, const wchar_t*>{m_texteX, L"Type de grille préféré par le joueur"},
                                {m_texteY, L"Type de grille de l'adversaire"}}) {
        // Translated again at each layout, so a change of language shows at the next paint.
        const wxString libelle = Traduit(titre);
        if (texte->GetLabel() != libelle) texte->SetLabel(libelle);
    }

    // The explanations' column.
    const int x = colonne + 4, largeur = std::max(1, client.x - x - 6);
    m_texteAxes->SetSize(x, 6, largeur, std::max(1, client.y * 42 / 100), wxSIZE_AUTO);
    const int bouton = m_boutonHistorique->GetBestSize().y;
    // Takes what the legend and the button leave. With 600 of height and a button of 30, the
    // legend runs from 6 to 258, this text from 264 to 560 and the button from 566 to 596.
    m_texteAppris->SetSize(x, client.y * 44 / 100, largeur, std::max(1, client.y * 56 / 100 - bouton - 10),
                           wxSIZE_AUTO);
    m_boutonHistorique->SetSize(x, client.y - bouton - 4, largeur, bouton, wxSIZE_AUTO);
    // Comes after the sizes are set, because the legend is wrapped to the width it has just been
    // given.
    MontreAppris();
}

// Defined here and not in the header, which only declares TLectureHistorique: the unique_ptr needs
// the whole type to delete it.
FichePerso::~FichePerso() = default;

void FichePerso::ActualiseDispositions() {
    // Where the game writes it; beside the profiles before the first game.
    std::string chemin = EcrivainHistorique().Chemin();
    if (chemin.empty()) chemin = (RepertoireProfils() + "/" + FichierHistorique).ToStdString(wxConvFile);
    if (!m_lecture) m_lecture = std::make_unique<TLectureHistorique>(chemin);
    // The reader is made once but the path may change between calls, from the fallback to the one
    // the game writes.
    m_lecture->FixeChemin(chemin);
    int classes[NbNiveaux][NbNiveaux];
    const int total = m_lecture->Dispositions(Joueur2().nom, classes);
    // Kept as a sentence, so that repaints do not read the history again. After a change of player
    // this method must be called for it to follow.
    m_dispositions = PhraseDispositions(classes, total);
    if (IsShown()) Refresh();
}

void FichePerso::MontreAppris() {
    const std::wstring axes = Traduit(L"compacité →") + L" " + Traduit(L"0 espacée … 4 serrée") + L"\n" +
                              Traduit(L"marginalité ↓") + L" " + Traduit(L"0 loin du bord … 4 le long du bord") +
                              L"\n\n" +
                              Traduit(L"Chaque case : victoires moins défaites de ce joueur avec une flotte de cette "
                                      L"classe. Clic gauche +1, clic droit −1. Gris : le moins attendu ; rouge : le "
                                      L"plus attendu.");
    // Set only when it differs: the card is laid out at every repaint.
    const int largeur = std::max(1, m_texteAxes->GetSize().x);
    // Compared with the text as it was before wrapping: Wrap puts line breaks into the label, so
    // the label itself would seldom match. The width counts too, as the same text breaks elsewhere
    // in another column.
    if (m_axes != axes || m_largeurAxes != largeur) {
        m_axes = axes;
        m_largeurAxes = largeur;
        // The whole text goes back before wrapping, or a wider column would keep the old line
        // breaks.
        m_texteAxes->SetLabel(axes);
        m_texteAxes->Wrap(largeur);
    }
    const TPersonnalite& perso = Joueur2().luiMeme.personnalite;
    // Read here only while there is no sentence yet, which spares the file until the card is first
    // laid out.
    if (m_dispositions.empty()) ActualiseDispositions();
    // Both halves of what the computer knows: what wins for the player, and
    // what they lay out.
    const std::wstring appris = Traduit(L"Type de grille préféré par le joueur") + L" (" + perso.Nom() + L")\n" +
                                Traduit(L"Ce qui gagne pour ce joueur (sa fiche) :") + L" " +
                                ResumeApprentissage(perso) + L"\n" + Traduit(L"Ce qu'il dispose (l'historique) :") +
                                L" " + m_dispositions;
    // ChangeValue, unlike SetValue, sends no text event. Leaving an equal text alone also keeps
    // the reader's scroll position through repaints.
    if (m_texteAppris->GetValue() != appris) m_texteAppris->ChangeValue(appris);
}
