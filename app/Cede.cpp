#include "app/Cede.h"

#include <algorithm>
#include <vector>

#include <wx/app.h>
#include <wx/evtloop.h>

#ifdef __WXGTK__
#include <glib.h>

namespace {
// GDK's priority for laying out and painting windows.
constexpr gint PrioriteDessin = G_PRIORITY_HIGH_IDLE + 20;
// A source that stays ready must not keep the game waiting.
constexpr int ToursMax = 100;

// One turn of the main loop, as the toolkit's own, but only for the sources
// at or above the given priority; false when none of them was ready.
//
// GLib's check dispatches the sources of lower priority too when none of
// higher priority is ready: it is only called when one of those is, from the
// preparation (timers, events already read) or from the poll (input).
bool UnTour(GMainContext* contexte, gint plafond) {
    if (!g_main_context_acquire(contexte)) return false;
    static std::vector<GPollFD> descripteurs(16);
    gint priorite = G_MAXINT;
    const bool pretAvant = g_main_context_prepare(contexte, &priorite) && priorite <= plafond;
    const gint limite = pretAvant ? priorite : plafond;
    gint attente = 0;
    gint n = 0;
    for (;;) {
        n = g_main_context_query(contexte, limite, &attente, descripteurs.data(),
                                 static_cast<gint>(descripteurs.size()));
        if (n <= static_cast<gint>(descripteurs.size())) break;
        descripteurs.resize(static_cast<size_t>(n));
    }
    if (n > 0) g_main_context_get_poll_func(contexte)(descripteurs.data(), static_cast<guint>(n), 0);
    const bool entree = std::any_of(descripteurs.begin(), descripteurs.begin() + n,
                                    [](const GPollFD& d) { return d.revents != 0; });
    const bool pret = (pretAvant || entree) && g_main_context_check(contexte, limite, descripteurs.data(), n);
    if (pret) g_main_context_dispatch(contexte);
    g_main_context_release(contexte);
    return pret;
}
}  // namespace
#endif

void CedeUneFois() {
    // Also guards the case where no loop runs yet: the toolkit then yields
    // through a temporary loop of its own, which knows nothing of ours.
    static bool enCours = false;
    if (enCours || !wxTheApp) return;
    const wxEventLoopBase* boucle = wxEventLoopBase::GetActive();
    if (boucle && boucle->IsYielding()) return;
    struct Garde {
        Garde() { enCours = true; }
        ~Garde() { enCours = false; }
    } garde;
#ifdef __WXGTK__
    if (boucle) {
        // Input, timers, layout and painting, then the toolkit's own pending
        // events and idle time, as its yield does; the work GTK leaves for
        // idle time waits for the game to let the loop run: the log's text
        // view would otherwise lay out every line of a game that the next
        // game's start clears (it lays out the lines it shows as it paints).
        GMainContext* contexte = g_main_context_default();
        for (int tour = 0; tour < ToursMax && UnTour(contexte, PrioriteDessin); ++tour) {
        }
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        return;
    }
#endif
    wxTheApp->Yield(true);
}
