#include "app/Repertoires.h"

#include "app/CheminsOctets.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

wxString RepertoireRessources(const wxString& dossierProgramme, const wxString& dossierDonnees) {
    if (wxFileExists(dossierProgramme + "/quelmorfrahlp.zip")) return dossierProgramme;
    return dossierDonnees;
}

wxString RepertoireRessources() {
    const wxFileName programme(wxStandardPaths::Get().GetExecutablePath());
    const wxString dossier = RepertoireRessources(programme.GetPath(), QUELMOR_DATADIR);
    if (wxFileExists(dossier + "/quelmorfrahlp.zip")) return dossier;
    // Installed under another prefix than the one it was built for:
    // <prefix>/bin/quelmor reads <prefix>/share/quelmor.
    const wxString voisin = programme.GetPath() + "/../share/quelmor";
    return wxFileExists(voisin + "/quelmorfrahlp.zip") ? voisin : dossier;
}

wxString RepertoireProfils(const wxString& xdgDataHome, const wxString& maison) {
    if (!xdgDataHome.empty() && wxFileName(xdgDataHome).IsAbsolute())
        return xdgDataHome + "/quelmor";
    return maison + "/.local/share/quelmor";
}

wxString RepertoireProfils() {
    // As bytes: a folder named in another encoding is still the player's.
    const wxString maison = CheminEnvironnement("HOME");
    const wxString dossier =
        RepertoireProfils(CheminEnvironnement("XDG_DATA_HOME"), maison.empty() ? wxGetHomeDir() : maison);
    if (!wxDirExists(dossier)) {
        // A folder that cannot be made shows up as the profile file's own
        // error line in the log; no toolkit message box on top of it.
        wxLogNull silence;
        wxFileName::Mkdir(dossier, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
    return dossier;
}
