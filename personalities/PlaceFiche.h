// Where the card stands when it is shown: at the main window's left, never
// over it where the screen has room for both side by side.
#pragma once

struct TRectangle {
    int x = 0, y = 0, largeur = 0, hauteur = 0;
    bool Coupe(const TRectangle& r) const {
        return x < r.x + r.largeur && r.x < x + largeur && y < r.y + r.hauteur && r.y < y + hauteur;
    }
};

struct TPlaceFiche {
    TRectangle fiche;
    TRectangle principale;  // moved right only when the card needs the room
};

// `principale` and `ecran` as the screen has them (outer rectangles); the
// card keeps its width and takes the main window's top and height. On a
// screen too narrow for both the card stands at the screen's left edge.
TPlaceFiche PlaceFiche(const TRectangle& principale, int largeurFiche, const TRectangle& ecran);
