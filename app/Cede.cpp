#include "app/Cede.h"

#include <wx/app.h>
#include <wx/evtloop.h>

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
    wxTheApp->Yield(true);
}
