#include "app/ChoixTraduits.h"

#include <initializer_list>

#include <wx/radiobox.h>

#include "i18n/Dictionnaire.h"

namespace {
void TraduitChoix(wxRadioBox* choix, const std::initializer_list<const wchar_t*>& textes) {
    if (!choix) return;
    // Setting a label, even to the same text, makes the toolkit repaint the
    // window, which would lay it out again: change only what differs.
    unsigned int i = 0;
    for (const wchar_t* texte : textes) {
        const wxString libelle(Traduit(texte));
        if (choix->GetString(i) != libelle) choix->SetString(i, libelle);
        ++i;
    }
}
}  // namespace

void TraduitChoixForme(wxRadioBox* choix) { TraduitChoix(choix, {L"traditionnelle", L"tordus", L"fumette"}); }

void TraduitChoixGrille(wxRadioBox* choix) { TraduitChoix(choix, {L"5  cases", L"10 cases", L"12 cases"}); }

void TraduitChoixRegles(wxRadioBox* forme, wxRadioBox* grille) {
    TraduitChoixForme(forme);
    TraduitChoixGrille(grille);
}
