// While a save writes its temporary file, a signal that would end the
// program (Ctrl-C, a logout, a kill) removes that file before it does. The
// guard holds from the file's creation on: the signals wait while it is
// made and named.
#pragma once
#include <string>

// One at a time: saves follow one another, never nest.
class TGardeProvisoire {
public:
    // Holds the stop signals back until Surveille. Takes them only where
    // they have their default action: a program that handles them itself
    // (the match runner) decides what they do, and calls
    // EnleveProvisoireEnCours before it ends on one.
    TGardeProvisoire();
    // The temporary file just created: a stop from now on removes it; the
    // signals held back come now.
    void Surveille(const std::string& provisoire);
    ~TGardeProvisoire();  // the old actions and mask come back
    TGardeProvisoire(const TGardeProvisoire&) = delete;
    TGardeProvisoire& operator=(const TGardeProvisoire&) = delete;
};

// Removes the temporary file a save is writing, if any. Safe in a signal
// handler: for the handlers of programs about to end on a signal.
void EnleveProvisoireEnCours();
// From a handler of `signal`: removes the save's temporary file, then lets
// the signal do what it would have done (its default action, on return
// from the handler, which blocks it meanwhile). Safe in a signal handler.
void FinitSurSignal(int signal);
