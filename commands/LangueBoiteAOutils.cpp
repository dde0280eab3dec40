#include "commands/LangueBoiteAOutils.h"

#include <wx/intl.h>
#include <wx/translation.h>

void ChoisitLangueBoiteAOutils(int langue) {
    static int actuelle = -1;
    if (langue == actuelle) return;
    actuelle = langue;
    auto* traductions = new wxTranslations;
    traductions->SetLanguage(langue == 0   ? wxLANGUAGE_FRENCH
                             : langue == 2 ? wxLANGUAGE_SPANISH
                                           : wxLANGUAGE_ENGLISH_US);
    // The toolkit's texts are English already.
    if (langue != 1) traductions->AddStdCatalog();
    wxTranslations::Set(traductions);  // owns it from now on, and drops the last one
}
