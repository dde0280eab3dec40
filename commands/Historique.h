// The Outils menu's item that opens the History page.
#pragma once

class wxMenu;

void AjouteArticleHistorique(wxMenu* outils);
// The item's help, relabelled with the other items.
extern const wchar_t* const AideHistorique;
