#pragma once
class TDictionnaire;
// Adds the catalogue's rows to d.
void RemplitCatalogue(TDictionnaire& d);
