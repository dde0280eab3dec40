// The identifiers of the game's commands. A menu item and its tool share one.
//
// They are compile-time constants: the static event tables read them while
// the program's static data is being set up, in an order C++ leaves open
// across files, so they must not wait for any initialiser. They sit above the
// toolkit's own range, and ReserveIdentifiants() tells the toolkit's
// generator to hand out only numbers beyond them.
#pragma once
#include <wx/defs.h>

enum IdentifiantCommande : int {
    ID_OUVRIR = wxID_HIGHEST + 1,
    ID_ENREGISTRER,
    ID_ENREGISTRER_SOUS,
    ID_QUITTER,
    ID_QUALITES,
    ID_LANCE,
    ID_ARRETE,
    ID_PERSONNALITE,
    ID_MODE_HOMME,
    ID_MODE_SERIE,
    ID_MODE_MACHINE,
    ID_FRANCAIS,
    ID_ENGLISH,
    ID_ESPAGNOL,
    ID_AVERTISSEMENT,
    ID_APROPOS,
    ID_AIDE,
    ID_BARRE_OUTILS,
    ID_FORME,
    ID_GRILLE,
    ID_EAU,
    ID_TOUCHE,
    ID_COULE,
    ID_ECHAP,
    ID_FERMER_APROPOS,
    ID_EXPERT,
    ID_REPRENDRE_FLOTTE,
    ID_FLOTTE_HASARD,
    ID_DEFAIRE,
    ID_REFAIRE,
    ID_HISTORIQUE,
    ID_DERNIER_RESERVE = ID_HISTORIQUE
};

// Keeps wxNewId from ever giving out one of the numbers above. Safe to call
// more than once; also done while the static data is set up.
void ReserveIdentifiants();
