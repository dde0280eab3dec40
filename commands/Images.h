// The pictures carried in the program: tool pictures, window icon and the
// About picture, all XPM images compiled in.
#pragma once
#include <wx/bitmap.h>
#include <wx/icon.h>

enum class Dessin {
    Ouvrir,        // an open folder
    Enregistrer,   // a sheet of paper with a pen
    Arrete,        // a black cross
    Lance,         // a grey cog wheel
    Francais,      // the French flag
    English,       // a stars-and-stripes flag
    Espagnol,      // the Spanish flag
    Personnalite,  // a small figure on a blue ground
    Aide,          // a question mark
    Quitter,       // a white figure on a green ground
    ReprendreFlotte,  // a small fleet on a grid, with a turning arrow
    FlotteHasard,     // a die
    Expert            // a target: the expert opponent
};

wxBitmap ImageOutil(Dessin dessin);  // 16 x 16
wxIcon IconeJeu();                   // 16 x 16, main and About windows
wxBitmap ImageAPropos();             // 100 x 96
