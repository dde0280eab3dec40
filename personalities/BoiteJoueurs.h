// The card's player box: the toolkit's drawn combo box, whose popup draws
// only the rows in sight (the system's own box takes seconds per thousand
// players). It keeps the size it is given: its best size would measure
// every name each time the list changes.
#pragma once
#include <wx/odcombo.h>

class TBoiteJoueurs : public wxOwnerDrawnComboBox {
public:
    using wxOwnerDrawnComboBox::wxOwnerDrawnComboBox;

protected:
    wxSize DoGetBestSize() const override {
        const wxSize taille = GetSize();
        return taille.x > 0 && taille.y > 0 ? taille : wxOwnerDrawnComboBox::DoGetBestSize();
    }
};
