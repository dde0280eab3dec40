// What the player sees: the pixels the X server holds for a window now, read
// back as a screenshot reads them, never drawn again by the test.
#pragma once
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/window.h>

#include "tests/gui/VuesRendu.h"
#include "views/Tgraphique.h"

// The client area of the window, from the screen.
inline wxImage Ecran(wxWindow& fenetre) {
    const wxSize taille = fenetre.GetClientSize();
    const wxPoint coin = fenetre.ClientToScreen(wxPoint(0, 0));
    wxBitmap image(std::max(taille.x, 1), std::max(taille.y, 1), 24);
    {
        wxScreenDC ecran;
        wxMemoryDC dc(image);
        dc.Blit(0, 0, taille.x, taille.y, &ecran, coin.x, coin.y);
    }
    return image.ConvertToImage();
}

// Pixels of the colour inside square (c, l) of a grid view's screen image;
// with `dehors`, those outside it instead.
inline int PixelsCase(const wxImage& image, const Tgraphique& vue, int c, int l, const wxColour& couleur,
                      bool dehors = false) {
    const double s = 9600.0 / vue.m_cote;
    const int x0 = PixelPlateau(200 + c * s, image.GetWidth()), x1 = PixelPlateau(200 + (c + 1) * s, image.GetWidth());
    const int y0 = PixelPlateau(200 + l * s, image.GetHeight()),
              y1 = PixelPlateau(200 + (l + 1) * s, image.GetHeight());
    int n = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            const bool dedans = x >= x0 && x <= x1 && y >= y0 && y <= y1;
            if (dedans != dehors) n += Pixel(image, x, y) == couleur;
        }
    return n;
}

// Pixels of the colour anywhere in the image.
inline int PixelsDe(const wxImage& image, const wxColour& couleur) {
    int n = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) n += Pixel(image, x, y) == couleur;
    return n;
}
