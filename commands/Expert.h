// The "Adversaire expert" item of the Outils menu: the computer's level of
// play, off by default and kept between runs beside the profiles.
#pragma once

class wxMenu;
class wxToolBar;

// What the item changes, shown on the status line as the menu passes over
// it; relabelled with the other items.
extern const wchar_t* const AideExpert;

// Appends the checkable item, checked as the last run left the level.
void AjouteArticleExpert(wxMenu* outils);
// Its toggle on the toolbar, beside the card's tool: the level in sight.
void AjouteOutilExpert(wxToolBar* barre);
