// The rule boxes' items in the current language: their French texts are
// the catalogue's keys.
#pragma once

class wxRadioBox;

void TraduitChoixForme(wxRadioBox* choix);   // "traditionnelle", "tordus", "fumette"
void TraduitChoixGrille(wxRadioBox* choix);  // "5  cases", "10 cases", "12 cases"
void TraduitChoixRegles(wxRadioBox* forme, wxRadioBox* grille);
