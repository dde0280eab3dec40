#include "Arret.h"

#include <signal.h>

#include <cstring>
#include <initializer_list>

namespace {
volatile sig_atomic_t signalRecu = 0;

void SurSignal(int signal) { signalRecu = signal; }
}  // namespace

void PrendSignauxArret() {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = SurSignal;
    sigemptyset(&action.sa_mask);
    // Once only: the next signal has its default action.
    action.sa_flags = SA_RESETHAND;
    for (int s : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(s, &action, nullptr);
}

int SignalArret() { return signalRecu; }
