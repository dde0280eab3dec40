// "Flotte au hasard" on a fleet partly laid: the ships already there stay,
// the others are drawn at random around them.
#pragma once

// The human's fleet has ships but is not complete yet.
bool FlotteEntamee();
// Completes it and says so in the log and on the status line; when the
// ships still to lay find no room around those laid, says that instead and
// changes nothing. True when completed.
bool CompleteFlotteHumain();
