/*
 * Turns thousandths of a client area into pixels. The overloads taking a window read its client
 * size and pass it to the ones taking plain numbers; positions are truncated, sizes rounded.
 */
#include "app/PourMille.h"

#include <cmath>

#include <wx/window.h>

wxPoint PositionPourMille(int a, int b, int largeur, int hauteur) {
    return wxPoint(static_cast<int>(a * largeur / 1000.0), static_cast<int>(b * hauteur / 1000.0));
}

wxSize TaillePourMille(int a, int b, int largeur, int hauteur) {
    // With largeur 500 the unit is 0.5, so 333 gives 166.5 and rounds to 167, where the position
    // above gives 166.
    const float unX = static_cast<float>(largeur / 1000.0);
    const float unY = static_cast<float>(hauteur / 1000.0);
    // Only the unit is single precision; the product is not rounded again.
    return wxSize(static_cast<int>(std::round(a * static_cast<double>(unX))),
                  static_cast<int>(std::round(b * static_cast<double>(unY))));
}

wxPoint PositionPourMille(int a, int b, const wxWindow* fenetre) {
    const wxSize client = fenetre->GetClientSize();
    return PositionPourMille(a, b, client.x, client.y);
}

wxSize TaillePourMille(int a, int b, const wxWindow* fenetre) {
    const wxSize client = fenetre->GetClientSize();
    return TaillePourMille(a, b, client.x, client.y);
}

const wxRect& RectangleParDefaut() {
    static const wxRect rectangle(250, 50, 750, 470);
    return rectangle;
}
