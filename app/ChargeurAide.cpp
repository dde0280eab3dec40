#include "app/ChargeurAide.h"

#include <vector>

#include <wx/dynload.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

namespace {
// Beside the program in the build tree, then where it is installed: under
// the program's own prefix, or the one it was built for; last, where the
// build made it (the tests' programs live in a folder of their own).
std::vector<wxString> Emplacements() {
    const wxString programme = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
    return {programme + "/" + FichierModuleAide,
            programme + "/../" + QUELMOR_LIBDIR + "/quelmor/" + FichierModuleAide,
            wxString(QUELMOR_MODULEDIR) + "/" + FichierModuleAide, QUELMOR_MODULE_CONSTRUIT};
}
}  // namespace

const TModuleAide* ModuleAide(std::wstring& raison) {
    static TModuleAide module;
    static std::wstring echec;
    static bool essaye = false;
    if (!essaye) {
        essaye = true;
        const std::vector<wxString> emplacements = Emplacements();
        echec = (FichierModuleAide + wxString(" not found")).ToStdWstring();
        for (const wxString& chemin : emplacements) {
            if (!wxFileExists(chemin)) continue;
            // The toolkit's plugin loader also starts the modules of the
            // HTML library it brings in, as the program's own were at start.
            wxLogNull silence;
            wxPluginLibrary* bibliotheque = wxPluginManager::LoadLibrary(chemin, wxDL_NOW | wxDL_VERBATIM);
            if (!bibliotheque) {
                echec = (chemin + " cannot be loaded").ToStdWstring();
                break;
            }
            module.cree = reinterpret_cast<TCreeAide>(bibliotheque->GetSymbol(NomCreeAide));
            module.montre = reinterpret_cast<TMontreAide>(bibliotheque->GetSymbol(NomMontreAide));
            module.detruit = reinterpret_cast<TDetruitAide>(bibliotheque->GetSymbol(NomDetruitAide));
            if (!module.cree || !module.montre || !module.detruit) {
                module = {};
                echec = (chemin + " is not the game's help module").ToStdWstring();
            }
            break;
        }
    }
    if (module.cree) return &module;
    raison = echec;
    return nullptr;
}

void DetruitAide(wxHtmlHelpController*& aide) {
    std::wstring raison;
    // A controller exists only once the module is loaded.
    if (aide) {
        if (const TModuleAide* module = ModuleAide(raison)) module->detruit(aide);
    }
    aide = nullptr;
}
