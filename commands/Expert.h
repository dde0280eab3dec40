// The "Adversaire expert" item of the Outils menu: the computer's level of
// play, off by default and kept between runs beside the profiles.
#pragma once

class wxMenu;
class wxMenuBar;
class wxToolBar;

// Appends the checkable item, checked as the last run left the level.
void AjouteArticleExpert(wxMenu* outils);
// Its toggle on the toolbar, beside the card's tool: the level in sight.
void AjouteOutilExpert(wxToolBar* barre);
// The item's help in the current language.
void RelabelleAideExpert(wxMenuBar* barre);
