#include "Arret.h"

#include <signal.h>

#include <cstring>
#include <initializer_list>

#include "personalities/GardeSignaux.h"

namespace {
constexpr int Signaux[] = {SIGINT, SIGTERM, SIGHUP};
volatile sig_atomic_t signalRecu = 0;

void SurSignal(int signal) {
    if (!signalRecu) {
        signalRecu = signal;
        return;
    }
    // The second stop ends the runner at once, but never leaves the save
    // it interrupts half-written beside the profile.
    FinitSurSignal(signal);
}
}  // namespace

void PrendSignauxArret() {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = SurSignal;
    // One handler at a time: two stops never race on the save's file.
    sigemptyset(&action.sa_mask);
    for (int s : Signaux) sigaddset(&action.sa_mask, s);
    for (int s : Signaux) ::sigaction(s, &action, nullptr);
}

int SignalArret() { return signalRecu; }
