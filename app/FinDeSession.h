// The session ended from outside: SIGTERM and SIGHUP (a logout, a kill, a
// closed terminal), the toolkit's end-of-session events and the loss of the
// display. Each writes the recovery of unsaved learning, then the program
// ends.
#pragma once
#include <functional>

class wxApp;

// Watches them from the toolkit's main loop: a signal only wakes the loop,
// the work is done there, never in the signal handler.
void InstalleFinDeSession(wxApp& application);
// How the program ends once the recovery is written: `signal` is the signal
// that ended it, 0 for the end of the session. Tests put their own in place.
std::function<void(int signal)>& SortieDeSession();
