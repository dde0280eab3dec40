#include "app/JoueurRetenu.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "app/Repertoires.h"

namespace {
wxString CheminJoueur() { return RepertoireProfils() + "/joueur"; }
}  // namespace

std::wstring JoueurRetenu() {
    // None kept yet is the usual case, said to nobody.
    if (!wxFileName::FileExists(CheminJoueur())) return std::wstring();
    wxLogNull silence;
    wxFFile f(CheminJoueur(), "rb");
    wxString texte;
    if (!f.IsOpened() || f.Length() > 256 || !f.ReadAll(&texte, wxConvUTF8)) return std::wstring();
    return texte.Trim().ToStdWstring();
}

void RetientJoueur(const std::wstring& nom) {
    if (JoueurRetenu() == nom) return;
    // A failure costs the next start's choice only: no box for it.
    wxLogNull silence;
    // Written aside, then put in place whole: never half a name.
    const wxString chemin = CheminJoueur();
    const wxString provisoire = wxFileName::CreateTempFileName(RepertoireProfils() + "/.joueur");
    if (provisoire.empty()) return;
    {
        wxFFile f(provisoire, "wb");
        if (!f.IsOpened() || !f.Write(wxString(nom), wxConvUTF8) || !f.Close()) {
            wxRemoveFile(provisoire);
            return;
        }
    }
    if (!wxRenameFile(provisoire, chemin, true)) wxRemoveFile(provisoire);
}
