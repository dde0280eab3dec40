// Where a tool of a toolbar stands, and whether it shows pressed, read from
// the screen. GTK's toolbar tells no tool's place to the toolkit: its items
// are asked for their own, through functions looked up at run time (the
// tests link no GTK).
#pragma once
#include <dlfcn.h>

#include <wx/toolbar.h>

#include "tests/gui/Ecran.h"

// The tool's rectangle in the toolbar's client pixels; empty when unknown.
inline wxRect RectangleOutil(wxToolBar& barre, int identifiant) {
    using Enieme = void* (*)(void*, int);
    using Traduit = int (*)(void*, void*, int, int, int*, int*);
    using Mesure = int (*)(void*);
    using Enfant = void* (*)(void*);
    static const auto enieme = reinterpret_cast<Enieme>(dlsym(RTLD_DEFAULT, "gtk_toolbar_get_nth_item"));
    static const auto traduit =
        reinterpret_cast<Traduit>(dlsym(RTLD_DEFAULT, "gtk_widget_translate_coordinates"));
    static const auto largeur = reinterpret_cast<Mesure>(dlsym(RTLD_DEFAULT, "gtk_widget_get_allocated_width"));
    static const auto hauteur = reinterpret_cast<Mesure>(dlsym(RTLD_DEFAULT, "gtk_widget_get_allocated_height"));
    static const auto enfant = reinterpret_cast<Enfant>(dlsym(RTLD_DEFAULT, "gtk_bin_get_child"));
    const int position = barre.GetToolPos(identifiant);
    if (!enieme || !traduit || !largeur || !hauteur || !enfant || position < 0) return wxRect();
    // The toolkit's window is a box around GTK's toolbar.
    void* outil = enieme(enfant(barre.GetHandle()), position);
    int x = 0, y = 0;
    if (!outil || !traduit(outil, barre.GetHandle(), 0, 0, &x, &y)) return wxRect();
    return wxRect(x, y, largeur(outil), hauteur(outil)).Intersect(wxRect(barre.GetClientSize()));
}

// The share of a tool's pixels that show the toolbar's own background: a
// tool that shows pressed has a background of its own behind its picture.
inline double PartFondOutil(wxToolBar& barre, int identifiant) {
    const wxImage image = Ecran(barre);
    const wxRect r = RectangleOutil(barre, identifiant);
    if (!image.IsOk() || r.IsEmpty()) return -1;
    // Right of the last tool, the bar shows nothing but its background.
    const wxColour fond = Pixel(image, image.GetWidth() - 3, image.GetHeight() / 2);
    int n = 0;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x) n += Pixel(image, x, y) == fond;
    return static_cast<double>(n) / (r.width * r.height);
}

// Pixels dark enough to be an enabled control's text (a disabled one's is grey).
inline int PixelsEncre(const wxImage& image, const wxRect& zone = wxRect()) {
    if (!image.IsOk()) return 0;
    const wxRect r = zone.IsEmpty() ? wxRect(image.GetSize()) : zone.Intersect(wxRect(image.GetSize()));
    int n = 0;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x)
            n += image.GetRed(x, y) < 100 && image.GetGreen(x, y) < 100 && image.GetBlue(x, y) < 100;
    return n;
}
