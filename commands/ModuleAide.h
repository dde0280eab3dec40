// The help's reader is a module of its own, loaded at the first F1: the
// toolkit's HTML library, which only the help needs, is then read by the
// players who ask for help and by no one else. The program looks up these
// three functions in it by name.
#pragma once

class wxHtmlHelpController;
class wxString;
class wxWindow;

extern "C" {
// The help controller of `parent`, its three books read from `dossier`;
// null when they cannot be read.
using TCreeAide = wxHtmlHelpController* (*)(wxWindow* parent, const wxString& dossier);
// Opens the help window at the book `livre`, its title made from `titre`
// (a format holding %s for the page's title).
using TMontreAide = void (*)(wxHtmlHelpController* aide, const wxString& titre, const wxString& livre);
// Deletes the controller and its window: the program knows nothing of its
// class (not even its type, which a sanitized build would look up).
using TDetruitAide = void (*)(wxHtmlHelpController* aide);
}

inline constexpr const char* NomCreeAide = "quelmor_cree_aide";
inline constexpr const char* NomMontreAide = "quelmor_montre_aide";
inline constexpr const char* NomDetruitAide = "quelmor_detruit_aide";
// The module's file name, beside the program in the build tree.
inline constexpr const char* FichierModuleAide = "quelmor-aide.so";
