// The help module itself (see ModuleAide.h).
#include "commands/ModuleAide.h"

#include <wx/filename.h>
#include <wx/html/helpctrl.h>

#include "commands/ControleurAide.h"

// Keeps the three functions in the module's symbol table even when it is built with hidden
// visibility; with extern "C" leaving their names unmangled, a lookup by name finds them.
#define QUELMOR_EXPORTE __attribute__((visibility("default")))

extern "C" QUELMOR_EXPORTE wxHtmlHelpController* quelmor_cree_aide(wxWindow* parent, const wxString& dossier) {
    auto* aide = new TControleurAide(wxHF_DEFAULT_STYLE, parent);
    aide->Initialize(dossier + "/" + "quelmorfrahlp.zip");
    aide->AddBook(wxFileName(dossier + "/" + "quelmorenghlp.zip"), false);
    aide->AddBook(wxFileName(dossier + "/" + "quelmoresphlp.zip"), false);
    return aide;
}

extern "C" QUELMOR_EXPORTE void quelmor_montre_aide(wxHtmlHelpController* aide, const wxString& titre,
                                                    const wxString& livre) {
    // The title format is set before the window opens, so the first title already uses it. The
    // contents come up first, then Display turns to the requested book.
    aide->SetTitleFormat(titre);
    aide->DisplayContents();
    aide->Display(livre);
}

extern "C" QUELMOR_EXPORTE void quelmor_detruit_aide(wxHtmlHelpController* aide) { delete aide; }

// The types the program looks them up with.
[[maybe_unused]] static constexpr TCreeAide VerifieCree = &quelmor_cree_aide;
// A function whose signature drifts from its type in the header stops the build here; a lookup by
// name would not notice.
[[maybe_unused]] static constexpr TMontreAide VerifieMontre = &quelmor_montre_aide;
[[maybe_unused]] static constexpr TDetruitAide VerifieDetruit = &quelmor_detruit_aide;
