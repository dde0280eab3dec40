#pragma once
class TDictionnaire;
// Adds the catalogue's rows to d: the game's 155 first rows, then the rows
// of the texts added since, kept apart so that the first table stays whole.
// `longueurSerie`: the games of a series, named in the series' row.
void RemplitCatalogue(TDictionnaire& d, int longueurSerie);
void RemplitCatalogueAjouts(TDictionnaire& d);
// Among the added rows: the texts of the status line and of the end of a game.
void RemplitCatalogueSuivi(TDictionnaire& d);
// Among the added rows: what the computer learned, in words (the card, the
// end of a game, the expert).
void RemplitCatalogueAppris(TDictionnaire& d);
// Among the added rows: the fleet laid out in one step, the Esc question.
void RemplitCatalogueFlotte(TDictionnaire& d);
// Among the added rows: the fleet built in gestures, undone and completed,
// and the answer keys.
void RemplitCatalogueConstruction(TDictionnaire& d);
// Among the added rows: the recovery of an unsaved session, Open's
// refusals, the bound on players.
void RemplitCatalogueRecuperation(TDictionnaire& d);
// One writer per profile, and the recoveries kept apart (CatalogueEcrivains.cpp).
void RemplitCatalogueEcrivains(TDictionnaire& d);
// Among the added rows: the texts of what the board shows at a game's end.
void RemplitCatalogueEcran(TDictionnaire& d);
// Among the added rows: a help that cannot be opened.
void RemplitCatalogueAide(TDictionnaire& d);
// Among the added rows: the history of games, when it cannot be kept.
void RemplitCatalogueHistorique(TDictionnaire& d);
// Among the added rows: the History page, its charts, list and export.
void RemplitCataloguePageHistorique(TDictionnaire& d);
// Among the added rows: the card's words, its player box, the level in sight.
void RemplitCatalogueFiche(TDictionnaire& d);
// Among the added rows: what the window says while a series runs.
void RemplitCatalogueSerie(TDictionnaire& d);
