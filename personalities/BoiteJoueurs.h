// The card's player box: a text field to type a name in, with a list that
// drops down beneath it showing the players whose names begin with what is
// typed. The list holds no names of its own: it draws the rows in sight
// straight from the players' list, so a million players open, filter and
// scroll as fast as a thousand. Item k of the box is list entry k + 1 (the
// house's entry 0 is never offered).
#pragma once
#include <vector>

#include <wx/combo.h>

class TListeJoueurs;

class TBoiteJoueurs : public wxComboCtrl {
public:
    TBoiteJoueurs(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& taille,
                  long style, const wxString& nom);

    using wxComboCtrl::GetSelection;
    using wxComboCtrl::SetSelection;
    // As a combo box's items, all players whatever is typed.
    unsigned GetCount() const;
    wxString GetString(unsigned k) const;
    // The player chosen, -1 for none; choosing shows the name in the field.
    int GetSelection() const { return m_selection; }
    void SetSelection(int k);
    // Item k picked in the list: chosen, and the card told as a combo box
    // tells it (wxEVT_COMBOBOX).
    void Choisit(int k);
    // The players' list changed: an open list follows it.
    void Actualise();

    // What the list offers for the text in the field, counted again now;
    // then each offered row's list entry, in list order.
    int Offre();
    int EntreeOfferte(int rang) const;

protected:
    // It keeps the size it is given.
    wxSize DoGetBestSize() const override;

private:
    void OnTexte(wxCommandEvent& evenement);
    void OnCaractere(wxKeyEvent& evenement);

    TListeJoueurs* m_liste = nullptr;
    int m_selection = -1;
};
