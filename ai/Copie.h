// Copies of fleets and sides that point into their own grids.
#pragma once

class TFlottille;

// The ships and the squares of f into g, without the personality record:
// g keeps its name and its record.
void CopieBateauxEtCases(const TFlottille& f, TFlottille& g);
