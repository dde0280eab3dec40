#include "commands/LangueBoiteAOutils.h"

#include <wx/intl.h>
#include <wx/translation.h>

void ChoisitLangueBoiteAOutils(TLangue langue) {
    static int actuelle = -1;
    if (Colonne(langue) == actuelle) return;
    actuelle = Colonne(langue);
    auto* traductions = new wxTranslations;
    traductions->SetLanguage(langue == TLangue::Francais   ? wxLANGUAGE_FRENCH
                             : langue == TLangue::Espagnol ? wxLANGUAGE_SPANISH
                                                           : wxLANGUAGE_ENGLISH_US);
    // The toolkit's texts are English already.
    if (langue != TLangue::Anglais) traductions->AddStdCatalog();
    wxTranslations::Set(traductions);  // owns it from now on, and drops the last one
}
