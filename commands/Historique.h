// The Outils menu's item that opens the History page.
#pragma once

class wxMenu;
class wxMenuBar;

void AjouteArticleHistorique(wxMenu* outils);
// Its help in the current language, as its label.
void RelabelleAideHistorique(wxMenuBar* barre);
