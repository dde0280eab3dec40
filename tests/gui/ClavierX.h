#pragma once
// A key pressed and released through the X server's test extension, as a
// player's keyboard sends it. The toolkit's own simulator waits some forty
// milliseconds after each key; a game played at the keyboard takes hundreds
// of keys, and the tests wait for each key's own effect instead. The X
// functions are looked up at run time: the tests link no X library.
#include <dlfcn.h>
#include <wx/defs.h>

inline bool FrappeX(int codeWx, bool majuscule = false) {
    using Affichage = void* (*)();
    using VersCode = unsigned char (*)(void*, unsigned long);
    using Fausse = int (*)(void*, unsigned, int, unsigned long);
    using Envoie = int (*)(void*);
    static const auto affichage =
        reinterpret_cast<Affichage>(dlsym(RTLD_DEFAULT, "gdk_x11_get_default_xdisplay"));
    static const auto versCode = reinterpret_cast<VersCode>(dlsym(RTLD_DEFAULT, "XKeysymToKeycode"));
    static const auto fausse = reinterpret_cast<Fausse>(dlsym(RTLD_DEFAULT, "XTestFakeKeyEvent"));
    static const auto envoie = reinterpret_cast<Envoie>(dlsym(RTLD_DEFAULT, "XFlush"));
    if (!affichage || !versCode || !fausse || !envoie) return false;
    unsigned long symbole;
    switch (codeWx) {  // X's key symbols; the printable keys are their own
        case WXK_LEFT: symbole = 0xff51; break;
        case WXK_UP: symbole = 0xff52; break;
        case WXK_RIGHT: symbole = 0xff53; break;
        case WXK_DOWN: symbole = 0xff54; break;
        case WXK_TAB: symbole = 0xff09; break;
        case WXK_RETURN: symbole = 0xff0d; break;
        case WXK_ESCAPE: symbole = 0xff1b; break;
        default:
            if (codeWx < 0x20 || codeWx > 0x7e) return false;
            symbole = static_cast<unsigned long>(codeWx);
    }
    void* x = affichage();
    const unsigned code = versCode(x, symbole), maj = versCode(x, 0xffe1);  // Shift_L
    if (!x || !code || (majuscule && !maj)) return false;
    if (majuscule) fausse(x, maj, 1, 0);
    fausse(x, code, 1, 0);
    fausse(x, code, 0, 0);
    if (majuscule) fausse(x, maj, 0, 0);
    envoie(x);
    return true;
}
