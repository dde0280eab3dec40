/*
 * Makes toolkit bitmaps and an icon from XPM data compiled into the program, so no picture file is
 * read at run time. Every call builds a new object from the static data and returns it by value.
 */
#include "commands/Images.h"

#include "resources/xpm/aide.xpm"
#include "resources/xpm/apropos.xpm"
#include "resources/xpm/arrete.xpm"
#include "resources/xpm/english.xpm"
#include "resources/xpm/enregistrer.xpm"
#include "resources/xpm/espagnol.xpm"
#include "resources/xpm/expert.xpm"
#include "resources/xpm/flotte_hasard.xpm"
#include "resources/xpm/francais.xpm"
#include "resources/xpm/icone.xpm"
#include "resources/xpm/lance.xpm"
#include "resources/xpm/ouvrir.xpm"
#include "resources/xpm/personnalite.xpm"
#include "resources/xpm/quitter.xpm"
#include "resources/xpm/reprendre_flotte.xpm"

wxBitmap ImageOutil(Dessin dessin) {
    // There is no default case, so a compiler that checks enum switches can point out a Dessin
    // added without its picture.
    switch (dessin) {
        case Dessin::Ouvrir: return wxBitmap(ouvrir_xpm);
        case Dessin::Enregistrer: return wxBitmap(enregistrer_xpm);
        case Dessin::Arrete: return wxBitmap(arrete_xpm);
        case Dessin::Lance: return wxBitmap(lance_xpm);
        case Dessin::Francais: return wxBitmap(francais_xpm);
        case Dessin::English: return wxBitmap(english_xpm);
        case Dessin::Espagnol: return wxBitmap(espagnol_xpm);
        case Dessin::Personnalite: return wxBitmap(personnalite_xpm);
        case Dessin::Aide: return wxBitmap(aide_xpm);
        case Dessin::Quitter: return wxBitmap(quitter_xpm);
        case Dessin::ReprendreFlotte: return wxBitmap(reprendre_flotte_xpm);
        case Dessin::FlotteHasard: return wxBitmap(flotte_hasard_xpm);
        case Dessin::Expert: return wxBitmap(expert_xpm);
    }
    // Reached only by a value that matches no enumerator, such as a bad cast; the bitmap returned
    // is empty and its IsOk() is false.
    return wxBitmap();
}

wxIcon IconeJeu() { return wxIcon(icone_xpm); }

wxBitmap ImageAPropos() { return wxBitmap(apropos_xpm); }
