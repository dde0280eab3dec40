// The "Adversaire expert" item of the Outils menu: the computer's level of
// play, off by default and kept between runs beside the profiles.
#pragma once

class wxMenu;
class wxMenuBar;

// Appends the checkable item, checked as the last run left the level.
void AjouteArticleExpert(wxMenu* outils);
// The item's help in the current language.
void RelabelleAideExpert(wxMenuBar* barre);
