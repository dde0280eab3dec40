// Ctrl-C, a logout or a kill stop a run the way Esc stops the window's
// series: the game in play ends, what was learned is saved, then the runner
// exits. A second signal stops it at once (a save then in progress leaves
// no temporary file behind).
#pragma once

void PrendSignauxArret();
// The signal that asked for the stop, 0 if none came.
int SignalArret();
