#pragma once
class TDictionnaire;
// Adds the catalogue's rows to d.
void RemplitCatalogue(TDictionnaire& d);
// Adds the texts of the status line and of the end of a game.
void RemplitCatalogueSuivi(TDictionnaire& d);
