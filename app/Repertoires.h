// Where the game finds its help books and pictures, and where it keeps the
// players' profiles.
#pragma once
#include <wx/string.h>

// The program's own folder when the help books lie beside it (the build tree,
// or a copy run from anywhere), otherwise the installed data folder.
wxString RepertoireRessources(const wxString& dossierProgramme, const wxString& dossierDonnees);
wxString RepertoireRessources();

// $XDG_DATA_HOME/quelmor, or ~/.local/share/quelmor when that is unset or not
// absolute: the installed data folder is not writable by the player.
wxString RepertoireProfils(const wxString& xdgDataHome, const wxString& maison);
// The same for this process; the folder is created when missing.
wxString RepertoireProfils();
