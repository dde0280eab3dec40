// The Outils menu's item that opens the History page.
#pragma once

class wxMenu;

void AjouteArticleHistorique(wxMenu* outils);
