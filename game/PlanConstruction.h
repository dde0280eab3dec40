// The human's fleet as squares while it is built: read as a plan, and laid
// again from one, as the clicks would have left it.
#pragma once
#include "model/FlotteTiree.h"

// Construction is open: the human lays the fleet of a game to come.
bool ConstructionOuverte();

// Each ship of the human's fleet, its squares in the order they were added.
TPlanFlotte PlanFlotteHumain();
// The human's fleet becomes the plan (any ships, complete or not, that the
// clicks could have left): the grid emptied, the ships laid, the water
// around them forbidden once the fleet is complete, then the log's table or
// its closing lines, and the view repainted.
void PosePlanHumain(const TPlanFlotte& plan);
