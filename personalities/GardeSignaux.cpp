#include "personalities/GardeSignaux.h"

#include <signal.h>
#include <unistd.h>

#include <cstring>

namespace {
constexpr int Signaux[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int NbSignaux = sizeof Signaux / sizeof Signaux[0];

// Read by the handler: fixed storage, no allocation, nothing but flags.
char provisoire[4096];
volatile sig_atomic_t garde = 0;
struct sigaction anciennes[NbSignaux];
bool posees[NbSignaux];

void SurSignal(int signal) {
    if (garde) ::unlink(provisoire);
    garde = 0;
    // Then the signal does what it would have done: it is blocked while
    // this runs, so it arrives again, with its default action, on return.
    struct sigaction defaut;
    std::memset(&defaut, 0, sizeof defaut);
    defaut.sa_handler = SIG_DFL;
    sigemptyset(&defaut.sa_mask);
    ::sigaction(signal, &defaut, nullptr);
    ::raise(signal);
}
}  // namespace

TGardeProvisoire::TGardeProvisoire(const std::string& chemin) {
    for (bool& posee : posees) posee = false;
    if (chemin.size() >= sizeof provisoire) return;  // then the next save cleans it up
    std::memcpy(provisoire, chemin.c_str(), chemin.size() + 1);
    garde = 1;
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = SurSignal;
    sigfillset(&action.sa_mask);  // one handler at a time
    for (int i = 0; i < NbSignaux; ++i) {
        struct sigaction actuelle;
        if (::sigaction(Signaux[i], nullptr, &actuelle) != 0) continue;
        if ((actuelle.sa_flags & SA_SIGINFO) || actuelle.sa_handler != SIG_DFL) continue;
        anciennes[i] = actuelle;
        posees[i] = ::sigaction(Signaux[i], &action, nullptr) == 0;
    }
}

TGardeProvisoire::~TGardeProvisoire() {
    for (int i = 0; i < NbSignaux; ++i)
        if (posees[i]) ::sigaction(Signaux[i], &anciennes[i], nullptr);
    garde = 0;
}
