// What the player sees: the pixels the X server holds for a window now, read
// back as a screenshot reads them, never drawn again by the test.
#pragma once
#include <algorithm>

#include <dlfcn.h>

#include <wx/image.h>
#include <wx/window.h>

#include "tests/gui/VuesRendu.h"
#include "views/Tgraphique.h"

// The client area of the window, read from the X server's root window at
// each call (the toolkit's screen device keeps what it read first). The
// toolkit's functions are looked up at run time: the tests link no GTK.
inline wxImage Ecran(wxWindow& fenetre) {
    using Racine = void* (*)();
    using Capture = void* (*)(void*, int, int, int, int);
    using Pixels = unsigned char* (*)(void*);
    using Entier = int (*)(void*);
    using Libere = void (*)(void*);
    static const auto racine = reinterpret_cast<Racine>(dlsym(RTLD_DEFAULT, "gdk_get_default_root_window"));
    static const auto capture = reinterpret_cast<Capture>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_from_window"));
    static const auto octets = reinterpret_cast<Pixels>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_pixels"));
    static const auto pas = reinterpret_cast<Entier>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_rowstride"));
    static const auto canaux = reinterpret_cast<Entier>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_n_channels"));
    static const auto libere = reinterpret_cast<Libere>(dlsym(RTLD_DEFAULT, "g_object_unref"));
    const wxSize taille = fenetre.GetClientSize();
    const wxPoint coin = fenetre.ClientToScreen(wxPoint(0, 0));
    wxImage image(std::max(taille.x, 1), std::max(taille.y, 1));
    if (!racine || !capture || !octets || !pas || !canaux || !libere) return wxImage();
    void* pixbuf = capture(racine(), coin.x, coin.y, image.GetWidth(), image.GetHeight());
    if (!pixbuf) return wxImage();
    const unsigned char* source = octets(pixbuf);
    const int ligne = pas(pixbuf), n = canaux(pixbuf);
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            const unsigned char* p = source + y * ligne + x * n;
            image.SetRGB(x, y, p[0], p[1], p[2]);
        }
    libere(pixbuf);
    return image;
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
