/*
 * Shows one player's finished games in a window: a sentence, totals, charts and a list of games,
 * with an export to CSV. Actualise reads the history into m_donnees, and the list and charts are
 * given a pointer to that one object. m_choisie holds the index of the picked game; Actualise,
 * Choisit and a click in the list each change it and pass it on to the charts. Libelles rewrites
 * the texts from the data already read, so a change of language needs no new reading.
 */
#include "personalities/FenetreHistorique.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/Apparence.h"
#include "game/FenetreJeu.h"
#include "game/Joueur.h"
#include "i18n/Dictionnaire.h"
#include "personalities/EcrivainHistorique.h"
#include "views/GraphesHistorique.h"

namespace {
// The first value replaces %1, the second %2 and so on. As the marks are numbered, a translation
// may put them in another order.
wxString RemplaceHistorique(const std::wstring& cle, std::initializer_list<wxString> valeurs) {
    wxString texte(Traduit(cle));
    int k = 1;
    for (const wxString& v : valeurs) texte.Replace(wxString::Format("%%%d", k++), v);
    return texte;
}

// A value other than 1 or 2 gives the traditional rule.
const wchar_t* NomFormeHistorique(int forme) {
    return forme == 1 ? L"tordus" : forme == 2 ? L"fumette" : L"traditionnelle";
}
}  // namespace

// The list of games, newest first: it asks for the rows in sight only, so
// that a hundred thousand games open at once.
class TListeParties : public wxListCtrl {
public:
    // The columns are made without titles, which Libelles writes later and again at each change of
    // language. Numbers are aligned to the right: columns 0, 5 and 6.
    explicit TListeParties(wxWindow* parent)
        : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxSize(380, 160),
                     wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL, wxDefaultValidator, "parties") {
        for (int c = 0; c < 7; ++c) AppendColumn(wxEmptyString, c >= 5 || c == 0 ? wxLIST_FORMAT_RIGHT : wxLIST_FORMAT_LEFT);
    }
    void Libelles() {
        const wchar_t* titres[] = {L"#", L"Date (UTC)", L"Règles", L"Niveau", L"Gagnant", L"Tirs de l'ordinateur",
                                   L"Vos tirs"};
        const int largeurs[] = {56, 150, 125, 60, 95, 70, 60};
        for (int c = 0; c < 7; ++c) {
            wxListItem colonne;
            colonne.SetMask(wxLIST_MASK_TEXT);
            colonne.SetText(c == 0 ? wxString("#") : wxString(Traduit(titres[c])));
            SetColumn(c, colonne);
            SetColumnWidth(c, largeurs[c]);
        }
    }
    // Keeps the pointer, not a copy, so the history must outlive its use here. The refresh is
    // needed even when the count is unchanged, as the rows may then hold other games.
    void Montre(const THistoriqueJoueur* h, const std::wstring& joueur) {
        m_historique = h;
        m_joueur = joueur;
        SetItemCount(static_cast<long>(h->parties.size()));
        Refresh();
    }
    // Row r shows game n - 1 - r.
    int Partie(long rang) const {
        return m_historique ? static_cast<int>(m_historique->parties.size()) - 1 - static_cast<int>(rang) : -1;
    }
    // The inverse of Partie: with 5 games, game 4 (the newest) is at row 0 and game 0 at row 4.
    long Rang(int partie) const { return m_historique ? static_cast<long>(m_historique->parties.size()) - 1 - partie : -1; }

protected:
    wxString OnGetItemText(long rang, long colonne) const override {
        // Called for the rows being drawn. The bounds are checked against the history itself,
        // since its size may have changed after the row count was set.
        const int i = Partie(rang);
        if (!m_historique || i < 0 || i >= static_cast<int>(m_historique->parties.size())) return wxEmptyString;
        const TPartieLue& p = m_historique->parties[static_cast<size_t>(i)];
        switch (colonne) {
            // Numbered from the oldest game: with 5 games, the top row shows 5.
            case 0: return wxString::Format("%d", i + 1);
            case 1: return wxString::FromUTF8(p.quand);
            case 2: return wxString::Format("%d, ", p.taille) + wxString(Traduit(NomFormeHistorique(p.forme)));
            case 3: return Traduit(p.niveau == 1 ? L"expert" : L"normal");
            case 4: return p.gagnant == 2 ? wxString(m_joueur) : wxString(Traduit(L"l'ordinateur"));
            case 5: return wxString::Format("%d", p.tirs1);
            case 6: return wxString::Format("%d", p.tirs2);
            default: return wxEmptyString;
        }
    }

private:
    const THistoriqueJoueur* m_historique = nullptr;
    std::wstring m_joueur;
};

// The child windows are created with this frame as parent, so wxWidgets destroys them with it. The
// sizers share out spare height 3, 2 and 3 between the curve, the band of wins and the bottom row;
// the texts and the button keep their own height.
FenetreHistorique::FenetreHistorique(wxWindow* parent, const std::string& chemin)
    : wxFrame(parent, wxID_ANY, L"Historique", wxDefaultPosition, wxSize(900, 720),
              wxDEFAULT_FRAME_STYLE, "historique"),
      m_lecture(chemin) {
    SetBackgroundColour(CouleurFond());
    m_phrase = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, "phrase");
    wxFont gras = m_phrase->GetFont();
    gras.MakeBold();
    m_phrase->SetFont(gras);
    m_bilan = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, "bilan");
    m_courbe = new TCourbeTirs(this);
    m_victoires = new TBandeVictoires(this);
    m_classes = new TCarteClasses(this, false);
    m_attendues = new TCarteClasses(this, true);
    m_parties = new TListeParties(this);
    m_liste = m_parties;
    m_boutonCsv = new wxButton(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, "csv");

    auto* colonne = new wxBoxSizer(wxVERTICAL);
    colonne->Add(m_phrase, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    colonne->Add(m_bilan, 0, wxEXPAND | wxALL, 8);
    colonne->Add(m_courbe, 3, wxEXPAND | wxLEFT | wxRIGHT, 8);
    colonne->Add(m_victoires, 2, wxEXPAND | wxALL, 8);
    auto* bas = new wxBoxSizer(wxHORIZONTAL);
    bas->Add(m_classes, 0, wxEXPAND | wxRIGHT, 6);
    bas->Add(m_attendues, 0, wxEXPAND | wxRIGHT, 6);
    bas->Add(m_parties, 1, wxEXPAND);
    colonne->Add(bas, 3, wxEXPAND | wxLEFT | wxRIGHT, 8);
    colonne->Add(m_boutonCsv, 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizer(colonne);

    Bind(wxEVT_CLOSE_WINDOW, &FenetreHistorique::OnClose, this);
    Bind(wxEVT_ACTIVATE, &FenetreHistorique::OnActive, this);
    Bind(wxEVT_IDLE, &FenetreHistorique::OnRepos, this);

    m_boutonCsv->Bind(wxEVT_BUTTON, &FenetreHistorique::OnExporte, this);
    m_parties->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& e) {
        const int partie = m_parties->Partie(e.GetIndex());
        // Selecting a row from code can raise this event too. Actualise sets m_choisie before it
        // selects, so the charts are not told a second time.
        if (partie == m_choisie) return;
        m_choisie = partie;
        for (TGrapheHistorique* g : std::initializer_list<TGrapheHistorique*>{m_courbe, m_victoires, m_classes,
                                                                              m_attendues})
            g->Montre(&m_donnees, m_choisie);
    });
    // Comes last, because it writes into the controls created above.
    Libelles();
}

FenetreHistorique::~FenetreHistorique() = default;

void FenetreHistorique::Libelles() {
    // Remembered so that OnRepos can tell when the language has changed.
    m_langue = TDictionnaire::LangueCourante();
    m_libelles = true;
    SetTitle(RemplaceHistorique(L"Historique de %1", {wxString(Joueur2().nom)}));
    m_boutonCsv->SetLabel(Traduit(L"Exporter en CSV..."));
    m_parties->Libelles();
    const THistoriqueJoueur& h = m_donnees;
    m_phrase->SetLabel(PhraseHistorique(h));
    const int n = static_cast<int>(h.parties.size());
    wxString bilan;
    if (n > 0) {
        bilan = RemplaceHistorique(L"Parties : %1 ; gagnées par le joueur : %2 ; perdues : %3.",
                         {wxString::Format("%d", n), wxString::Format("%d", h.victoires),
                          wxString::Format("%d", n - h.victoires)});
        if (h.attenduesConnues > 0)
            bilan += " " + RemplaceHistorique(L"L'ordinateur attendait la classe de votre flotte dans %1 parties sur %2.",
                                    {wxString::Format("%d", h.attenduesJustes),
                                     wxString::Format("%d", h.attenduesConnues)});
    }
    m_bilan->SetLabel(bilan);
    // 16 is the border of 8 on both sides: a client width of 900 leaves 884 for the text. The
    // floor of 100 keeps a usable width when the window is very narrow.
    const int largeur = std::max(100, GetClientSize().x - 16);
    // Wrap puts line breaks into the label itself, so it must follow SetLabel, which brings back
    // the unbroken text. Layout comes after, as the number of lines may have changed.
    m_phrase->Wrap(largeur);
    m_bilan->Wrap(largeur);
    Layout();
    for (wxWindow* w : std::initializer_list<wxWindow*>{m_courbe, m_victoires, m_classes, m_attendues, m_parties})
        w->Refresh();
}

void FenetreHistorique::Actualise() {
    // Where the game writes it (the profiles' folder of the start).
    const std::string ecrit = EcrivainHistorique().Chemin();
    // An empty path means that no history is being written; the path already in use is then kept.
    if (!ecrit.empty()) m_lecture.FixeChemin(ecrit);
    m_joueur = Joueur2().nom;
    m_donnees = m_lecture.Lit(m_joueur);
    // The newest game is last in the data and first in the list: with 5 games m_choisie is 4,
    // shown at row 0. It is -1 when there are none.
    m_choisie = m_donnees.parties.empty() ? -1 : static_cast<int>(m_donnees.parties.size()) - 1;
    m_parties->Montre(&m_donnees, m_joueur);
    for (TGrapheHistorique* g :
         std::initializer_list<TGrapheHistorique*>{m_courbe, m_victoires, m_classes, m_attendues})
        g->Montre(&m_donnees, m_choisie);
    if (m_choisie >= 0) {
        m_parties->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                              wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        m_parties->EnsureVisible(0);
    }
    Libelles();
}

// Indexes out of range are ignored: with 5 games, 7 gives row -3 and -1 gives row 5, both refused.
void FenetreHistorique::Choisit(int partie) {
    const long rang = m_parties->Rang(partie);
    if (rang < 0 || rang >= m_parties->GetItemCount()) return;
    m_parties->SetItemState(rang, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                          wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    m_parties->EnsureVisible(rang);
    m_choisie = partie;
    for (TGrapheHistorique* g :
         std::initializer_list<TGrapheHistorique*>{m_courbe, m_victoires, m_classes, m_attendues})
        g->Montre(&m_donnees, m_choisie);
}

bool FenetreHistorique::Exporte(const wxString& chemin) {
    // Kept in a local so that the converted name lives until fopen has used it. The conversion may
    // give no name, hence the test on data().
    const auto octets = chemin.fn_str();
    std::FILE* f = octets.data() ? std::fopen(octets.data(), "wb") : nullptr;
    std::string erreur;
    bool bon = f != nullptr;
    if (!f) erreur = std::strerror(errno);
    if (f) {
        // Before the first Actualise m_joueur is empty, and the current player's name is used
        // instead.
        bon = m_lecture.ExporteCsv(m_joueur.empty() ? Joueur2().nom : m_joueur, f, erreur);
        // fclose writes out what is still buffered, so a full disk may show only here. It runs
        // whether or not the export succeeded, but an earlier error keeps its own message.
        if (std::fclose(f) != 0 && bon) {
            bon = false;
            erreur = std::strerror(errno);
        }
    }
    const std::wstring joueur = m_joueur.empty() ? Joueur2().nom : m_joueur;
    EcritJournal((bon ? RemplaceHistorique(L"Parties de %1 exportées dans %2", {wxString(joueur), chemin})
                      : RemplaceHistorique(L"Export impossible vers %1 : %2", {chemin, wxString::FromUTF8(erreur)}))
                     .ToStdWstring());
    return bon;
}

void FenetreHistorique::OnExporte(wxCommandEvent&) {
    wxFileDialog dialogue(this, Traduit(L"Exporter en CSV..."), wxEmptyString,
                          "historique-" + wxString(Joueur2().nom).Trim() + ".csv", "CSV (*.csv)|*.csv",
                          wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition, wxDefaultSize, "filedlg");
    if (dialogue.ShowModal() != wxID_OK) return;
    // The toolkit's chooser may know the file only by its folder and name.
    const wxString chemin = dialogue.GetPath();
    Exporte(chemin.empty() ? wxFileName(dialogue.GetDirectory(), dialogue.GetFilename()).GetFullPath() : chemin);
}

// Without Skip the default handler doesn't run, and that one would destroy the frame. The window
// is only hidden and can be shown again with its data.
void FenetreHistorique::OnClose(wxCloseEvent&) { Hide(); }

// The reading is put off with CallAfter until the activation event has been handled. Losing the
// focus, or being hidden, starts none.
void FenetreHistorique::OnActive(wxActivateEvent& evenement) {
    // Games finished while the page stood behind are shown when it comes back.
    if (evenement.GetActive() && IsShown()) CallAfter([this] {
            Actualise();
        });
    evenement.Skip();
}

void FenetreHistorique::OnRepos(wxIdleEvent& evenement) {
    // Idle events come often, but Libelles updates m_langue, so the texts are rewritten once per
    // change of language.
    if (m_libelles && m_langue != TDictionnaire::LangueCourante()) Libelles();
    evenement.Skip();
}
