#include "personalities/GardeSignaux.h"

#include <signal.h>
#include <unistd.h>

#include <cstring>

namespace {
constexpr int Signaux[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int NbSignaux = sizeof Signaux / sizeof Signaux[0];

// Read by the handlers: fixed storage, no allocation, nothing but flags.
char provisoire[4096];
volatile sig_atomic_t garde = 0;
struct sigaction anciennes[NbSignaux];
bool posees[NbSignaux];
sigset_t masqueAncien;
bool retenus = false;

void Relache() {
    if (retenus) ::sigprocmask(SIG_SETMASK, &masqueAncien, nullptr);
    retenus = false;
}
}  // namespace

void EnleveProvisoireEnCours() {
    if (garde) ::unlink(provisoire);
    garde = 0;
}

TGardeProvisoire::TGardeProvisoire() {
    sigset_t arret;
    sigemptyset(&arret);
    for (int s : Signaux) sigaddset(&arret, s);
    retenus = ::sigprocmask(SIG_BLOCK, &arret, &masqueAncien) == 0;
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = FinitSurSignal;
    sigfillset(&action.sa_mask);  // one handler at a time
    for (int i = 0; i < NbSignaux; ++i) {
        posees[i] = false;
        struct sigaction actuelle;
        if (::sigaction(Signaux[i], nullptr, &actuelle) != 0) continue;
        if ((actuelle.sa_flags & SA_SIGINFO) || actuelle.sa_handler != SIG_DFL) continue;
        anciennes[i] = actuelle;
        posees[i] = ::sigaction(Signaux[i], &action, nullptr) == 0;
    }
}

void TGardeProvisoire::Surveille(const std::string& chemin) {
    // A name too long to keep is left to the next save's clean-up.
    if (chemin.size() < sizeof provisoire) {
        std::memcpy(provisoire, chemin.c_str(), chemin.size() + 1);
        garde = 1;
    }
    Relache();
}

TGardeProvisoire::~TGardeProvisoire() {
    garde = 0;
    for (int i = 0; i < NbSignaux; ++i)
        if (posees[i]) ::sigaction(Signaux[i], &anciennes[i], nullptr);
    Relache();
}

void FinitSurSignal(int signal) {
    EnleveProvisoireEnCours();
    // Blocked while the handler runs: it comes again, with its default
    // action, on return.
    struct sigaction defaut;
    std::memset(&defaut, 0, sizeof defaut);
    defaut.sa_handler = SIG_DFL;
    sigemptyset(&defaut.sa_mask);
    ::sigaction(signal, &defaut, nullptr);
    ::raise(signal);
}
