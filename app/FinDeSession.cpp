#include "app/FinDeSession.h"

#include <wx/app.h>

#include <csignal>
#include <cstdlib>
#include <glib-unix.h>
#include <unistd.h>
#include <X11/Xlib.h>

#include "app/MainFrame.h"

namespace {
// The default end: the signal's own, so that whoever sent it sees it did
// its work; the end of a session is a normal exit.
void SortieSysteme(int signal) {
    if (signal > 0) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
    std::_Exit(signal > 0 ? 128 + signal : 0);
}

void Recupere(bool silencieux) {
    if (MainFrame* fenetre = FenetrePrincipale()) fenetre->EcritRecuperation(silencieux);
}

gboolean SurSignal(gpointer donnee) {
    const int signal = static_cast<int>(reinterpret_cast<intptr_t>(donnee));
    Recupere(false);
    SortieDeSession()(signal);
    return G_SOURCE_CONTINUE;
}

// The display is gone: no call may reach it any more, and the toolkit could
// not go on, so the program ends here.
int AffichagePerdu(Display*) {
    Recupere(true);
    ::_exit(1);
}

void SurFinDeSession(wxCloseEvent& evenement) {
    Recupere(false);
    // Asked first: the session may end, nothing is lost any more.
    if (evenement.GetEventType() == wxEVT_QUERY_END_SESSION) evenement.Skip();
    else SortieDeSession()(0);
}
}  // namespace

std::function<void(int)>& SortieDeSession() {
    static std::function<void(int)> sortie = SortieSysteme;
    return sortie;
}

void InstalleFinDeSession(wxApp& application) {
    for (int signal : {SIGTERM, SIGHUP})
        g_unix_signal_add(signal, SurSignal, reinterpret_cast<gpointer>(static_cast<intptr_t>(signal)));
    XSetIOErrorHandler(AffichagePerdu);
    application.Bind(wxEVT_QUERY_END_SESSION, SurFinDeSession);
    application.Bind(wxEVT_END_SESSION, SurFinDeSession);
}
