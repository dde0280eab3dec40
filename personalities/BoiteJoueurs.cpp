#include "personalities/BoiteJoueurs.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/settings.h>
#include <wx/textctrl.h>
#include <wx/vlbox.h>

#include "personalities/ListePersonnalites.h"
#include "personalities/NomJoueur.h"

namespace {
TListePersonnalites& Liste() { return TListePersonnalites::Instance(); }
constexpr int LignesVisibles = 12;
}  // namespace

// The drop-down list: a virtual list box whose rows are list entries.
class TListeJoueurs : public wxVListBox, public wxComboPopup {
public:
    bool Create(wxWindow* parent) override {
        if (!wxVListBox::Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE))
            return false;
        // Both the drawn rows and the popup's height come from this value, so they agree.
        m_hauteur = GetCharHeight() + 4;
        Bind(wxEVT_LEFT_UP, &TListeJoueurs::OnRelache, this);
        Bind(wxEVT_MOTION, &TListeJoueurs::OnSurvol, this);
        Bind(wxEVT_KEY_DOWN, &TListeJoueurs::OnTouche, this);
        Bind(wxEVT_CHAR, &TListeJoueurs::OnCaractere, this);
        return true;
    }
    wxWindow* GetControl() override { return this; }
    void SetStringValue(const wxString&) override {}
    wxString GetStringValue() const override { return GetComboCtrl()->GetValue(); }

    // The text or the players may have changed while the list was closed.
    void OnPopup() override { Filtre(); }

    wxSize GetAdjustedSize(int largeurMin, int, int hauteurMax) override {
        // Room is kept for at least one row, at most 12. Five entries at 20 pixels a row ask for
        // 102 pixels, unless hauteurMax is smaller.
        const int lignes = std::max(1, std::min(LignesVisibles, NombreOfferts()));
        return wxSize(largeurMin, std::min(hauteurMax, lignes * m_hauteur + 2));
    }

    // Keys typed while the focus stays in the text field.
    void OnComboKeyEvent(wxKeyEvent& evenement) override {
        // A key the list does not use goes on to the text field.
        if (!Deplace(evenement.GetKeyCode())) evenement.Skip();
    }

    // Which entries the list offers: all players while the field shows the
    // chosen one's name (or nothing), else those whose names begin with
    // the text typed. Nothing is highlighted: Enter then makes the typed
    // name a new player, as in the closed box.
    void Filtre() {
        const TBoiteJoueurs* boite = Boite();
        const wxString texte = boite->GetValue();
        const int choix = boite->GetSelection();
        // The index alone is not enough: typing over a chosen name does not reset m_selection, so
        // the text must still match too.
        m_tous = texte.empty() || (choix >= 0 && boite->GetString(static_cast<unsigned>(choix)) == texte);
        m_entrees.clear();
        if (!m_tous) m_entrees = Liste().Commencant(texte.ToStdWstring(), 1);
        // The rows are worked out even before the window exists, so that Offre can count them;
        // only the display needs the window.
        if (!IsCreated()) return;
        SetItemCount(static_cast<size_t>(NombreOfferts()));
        SetSelection(wxNOT_FOUND);
        // choix can serve as a row number only in the full list, where row k and box index k are
        // the same player.
        if (m_tous && choix >= 0 && choix < NombreOfferts()) ScrollToRow(static_cast<size_t>(choix));
        else ScrollToRow(0);
        Refresh();
    }

    int NombreOfferts() const {
        if (!m_tous) return static_cast<int>(m_entrees.size());
        // Entry 0 is left out of the offer, and an empty player list gives 0 rather than -1.
        return std::max(0, Liste().Taille() - 1);
    }
    // Row 0 of the full list is entry 1. In a filtered list rang must be below NombreOfferts(), as
    // it indexes m_entrees directly.
    int EntreeOfferte(int rang) const {
        return m_tous ? rang + 1 : m_entrees[static_cast<size_t>(rang)];
    }

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override {
        const int rang = static_cast<int>(n);
        // An entry number kept from the last filtering may lie past the end of a shortened player
        // list, so it is checked again before drawing.
        if (rang >= NombreOfferts() || EntreeOfferte(rang) >= Liste().Taille()) return;
        dc.SetFont(GetFont());
        dc.SetTextForeground(wxSystemSettings::GetColour(IsSelected(n) ? wxSYS_COLOUR_HIGHLIGHTTEXT
                                                                       : wxSYS_COLOUR_LISTBOXTEXT));
        dc.DrawText(wxString(Liste().Element(EntreeOfferte(rang)).Nom()), rect.x + 3, rect.y + 2);
    }
    wxCoord OnMeasureItem(size_t) const override { return m_hauteur; }

private:
    // The cast holds because the constructor of TBoiteJoueurs creates this popup and attaches it
    // to itself.
    TBoiteJoueurs* Boite() const { return static_cast<TBoiteJoueurs*>(GetComboCtrl()); }

    void Prend(int rang) {
        if (rang < 0 || rang >= NombreOfferts()) return;
        // Looked up before the list closes and the field changes, since a row number has a meaning
        // only under the current filter.
        const int entree = EntreeOfferte(rang);
        Dismiss();
        Boite()->Choisit(entree - 1);
    }

    // The arrows, pages and Enter move in the list or pick its row.
    bool Deplace(int touche) {
        const int nombre = NombreOfferts();
        // With no highlight this is -1: Down leads to row 0, Page Down to row 10, and Up gives -2,
        // which is brought back to row 0. The result tells the caller whether the key was used.
        const int ici = GetSelection();
        const int page = LignesVisibles - 1;
        int vers = ici;
        switch (touche) {
            case WXK_DOWN: vers = ici + 1; break;
            case WXK_UP: vers = ici - 1; break;
            case WXK_PAGEDOWN: vers = ici + page; break;
            case WXK_PAGEUP: vers = ici - page; break;
            case WXK_RETURN:
            case WXK_NUMPAD_ENTER:
                // Leaves Enter to the caller, so that the typed name is taken instead of a row.
                if (ici == wxNOT_FOUND) return false;
                Prend(ici);
                return true;
            case WXK_ESCAPE:
                Dismiss();
                return true;
            default: return false;
        }
        // With no rows the clamp below would select row 0, which does not exist.
        if (nombre == 0) return true;
        SetSelection(std::max(0, std::min(nombre - 1, vers)));
        return true;
    }

    void OnRelache(wxMouseEvent& evenement) {
        const int rang = VirtualHitTest(evenement.GetY());
        if (rang != wxNOT_FOUND) Prend(rang);
    }
    void OnSurvol(wxMouseEvent& evenement) {
        const int rang = VirtualHitTest(evenement.GetY());
        if (rang != wxNOT_FOUND && rang != GetSelection()) SetSelection(rang);
        evenement.Skip();
    }
    void OnTouche(wxKeyEvent& evenement) {
        if (Deplace(evenement.GetKeyCode())) return;
        // Enter with no row highlighted: the typed name, as the field gives it.
        if (evenement.GetKeyCode() == WXK_RETURN || evenement.GetKeyCode() == WXK_NUMPAD_ENTER) {
            Dismiss();
            wxCommandEvent entree(wxEVT_TEXT_ENTER, Boite()->GetId());
            entree.SetEventObject(Boite());
            entree.SetString(Boite()->GetValue());
            Boite()->GetEventHandler()->ProcessEvent(entree);
            return;
        }
        evenement.Skip();
    }
    // With the focus in the list, typing goes on in the text field.
    void OnCaractere(wxKeyEvent& evenement) {
        const wxChar c = evenement.GetUnicodeKey();
        wxString texte = Boite()->GetValue();
        if (evenement.GetKeyCode() == WXK_BACK) {
            if (!texte.empty()) texte.RemoveLast();
        } else if (c != WXK_NONE && c >= 32 && !evenement.HasModifiers()) {
            // No longer than a record holds, as in the field itself.
            if (static_cast<int>(texte.length()) >= LongueurNomMax) return;
            texte += c;
        } else {
            evenement.Skip();
            return;
        }
        Boite()->SetText(texte);
        if (Boite()->GetTextCtrl()) Boite()->GetTextCtrl()->SetInsertionPointEnd();
        Filtre();
    }

    // Entry numbers of the filtered rows, left empty while m_tous is true.
    std::vector<int> m_entrees;
    bool m_tous = true;
    int m_hauteur = 18;
};

TBoiteJoueurs::TBoiteJoueurs(wxWindow* parent, wxWindowID id, const wxPoint& position,
                             const wxSize& taille, long style, const wxString& nom)
    : wxComboCtrl(parent, id, wxEmptyString, position, taille, style, wxDefaultValidator, nom) {
    // Typing goes on after the list opens: the text is not selected then.
    Customize(wxCC_NO_TEXT_AUTO_SELECT);
    // A record holds 14 characters: the field takes no more.
    if (GetTextCtrl()) GetTextCtrl()->SetMaxLength(LongueurNomMax);
    m_liste = new TListeJoueurs();
    SetPopupControl(m_liste);
    Bind(wxEVT_TEXT, &TBoiteJoueurs::OnTexte, this);
    if (GetTextCtrl()) GetTextCtrl()->Bind(wxEVT_CHAR, &TBoiteJoueurs::OnCaractere, this);
}

unsigned TBoiteJoueurs::GetCount() const {
    return static_cast<unsigned>(std::max(0, Liste().Taille() - 1));
}

wxString TBoiteJoueurs::GetString(unsigned k) const {
    // Box index 0 is list entry 1; an index past the end gives an empty string.
    return k < GetCount() ? wxString(Liste().Element(static_cast<int>(k) + 1).Nom()) : wxString();
}

// An index out of range clears both the selection and the field. Unlike Choisit, this does not
// send wxEVT_COMBOBOX.
void TBoiteJoueurs::SetSelection(int k) {
    m_selection = k >= 0 && static_cast<unsigned>(k) < GetCount() ? k : -1;
    SetText(m_selection >= 0 ? GetString(static_cast<unsigned>(m_selection)) : wxString());
}

void TBoiteJoueurs::Choisit(int k) {
    SetSelection(k);
    wxCommandEvent evenement(wxEVT_COMBOBOX, GetId());
    evenement.SetEventObject(this);
    // m_selection is sent rather than k, so an index out of range reaches handlers as -1.
    evenement.SetInt(m_selection);
    evenement.SetString(GetValue());
    GetEventHandler()->ProcessEvent(evenement);
}

void TBoiteJoueurs::Actualise() {
    // A selection past the end of a shortened list is dropped, while the text in the field stays.
    if (m_selection >= 0 && static_cast<unsigned>(m_selection) >= GetCount()) m_selection = -1;
    if (IsPopupShown()) m_liste->Filtre();
}

// Filters afresh, open or closed, so the ranks given to EntreeOfferte match the current text.
int TBoiteJoueurs::Offre() {
    m_liste->Filtre();
    return m_liste->NombreOfferts();
}

int TBoiteJoueurs::EntreeOfferte(int rang) const { return m_liste->EntreeOfferte(rang); }

wxSize TBoiteJoueurs::DoGetBestSize() const {
    const wxSize taille = GetSize();
    // Once the box has a size, that size is reported as the best one, so a layout that asks keeps
    // it.
    return taille.x > 0 && taille.y > 0 ? taille : wxComboCtrl::DoGetBestSize();
}

void TBoiteJoueurs::OnTexte(wxCommandEvent& evenement) {
    // Typed in the field: an open list follows the text.
    if (IsPopupShown()) m_liste->Filtre();
    evenement.Skip();
}

void TBoiteJoueurs::OnCaractere(wxKeyEvent& evenement) {
    // Skipped first, so that the field still receives the key on every return path.
    evenement.Skip();
    // A name being typed: the players it may be drop down, once the key
    // has reached the field.
    const int touche = evenement.GetKeyCode();
    if (touche == WXK_RETURN || touche == WXK_NUMPAD_ENTER || touche == WXK_ESCAPE || touche == WXK_TAB) return;
    // Ctrl+A, Ctrl+C and the like edit the field: no list for them.
    if (evenement.ControlDown() || evenement.AltDown() || (touche > 0 && touche < 32 && touche != WXK_BACK))
        return;
    // Runs after the current event, when the field's text includes the new character. Offre
    // filters before Popup, so a list with no matching player does not open.
    CallAfter([this] {
        if (!IsPopupShown() && !GetValue().empty() && Offre() > 0) Popup();
    });
}
