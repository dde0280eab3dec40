/*
 * Puts the card in the gap left of the main window, or at the screen's left edge when that gap is
 * too narrow.
 */
#include "personalities/PlaceFiche.h"

#include <algorithm>

TPlaceFiche PlaceFiche(const TRectangle& principale, int largeurFiche, const TRectangle& ecran) {
    TPlaceFiche place{{0, principale.y, largeurFiche, principale.hauteur}, principale};
    if (principale.x - ecran.x >= largeurFiche) {
        place.fiche.x = principale.x - largeurFiche;
    } else if (largeurFiche + principale.largeur <= ecran.largeur) {
        // Room for both: the main window steps right just enough.
        place.fiche.x = ecran.x;
        // Screen 1000 wide at 0, card 200, window 700 at 50: the window moves to 200.
        place.principale.x = ecran.x + largeurFiche;
    } else {
        place.fiche.x = ecran.x;
    }
    place.fiche.y = std::max(place.fiche.y, ecran.y);
    return place;
}
