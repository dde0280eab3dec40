#pragma once
// The pointer and modified keys through the X server's test extension, as a
// player's mouse and keyboard send them (see ClavierX.h for plain keys). The
// X functions are looked up at run time: the tests link no X library.
#include <dlfcn.h>

namespace souris_x {
using Affichage = void* (*)();
inline void* AffichageX() {
    static const auto affichage = reinterpret_cast<Affichage>(dlsym(RTLD_DEFAULT, "gdk_x11_get_default_xdisplay"));
    return affichage ? affichage() : nullptr;
}
inline bool EnvoieX(void* x) {
    using Envoie = int (*)(void*);
    static const auto envoie = reinterpret_cast<Envoie>(dlsym(RTLD_DEFAULT, "XFlush"));
    if (!envoie || !x) return false;
    envoie(x);
    return true;
}
}  // namespace souris_x

// The pointer to (x, y) of the screen.
inline bool PointeX(int x, int y) {
    using Mouvement = int (*)(void*, int, int, int, unsigned long);
    static const auto mouvement = reinterpret_cast<Mouvement>(dlsym(RTLD_DEFAULT, "XTestFakeMotionEvent"));
    void* x11 = souris_x::AffichageX();
    if (!mouvement || !x11) return false;
    mouvement(x11, -1, x, y, 0);
    return souris_x::EnvoieX(x11);
}

// Button 1 (left), 3 (right) pressed or released where the pointer is.
inline bool BoutonX(unsigned bouton, bool appui) {
    using Bouton = int (*)(void*, unsigned, int, unsigned long);
    static const auto fausse = reinterpret_cast<Bouton>(dlsym(RTLD_DEFAULT, "XTestFakeButtonEvent"));
    void* x11 = souris_x::AffichageX();
    if (!fausse || !x11) return false;
    fausse(x11, bouton, appui ? 1 : 0, 0);
    return souris_x::EnvoieX(x11);
}

// A key given by its X symbol (0x7a for z, 0xff0d Return, 0xff53 Right...),
// with Control and Shift held if asked.
inline bool TapeX(unsigned long symbole, bool controle = false, bool majuscule = false) {
    using VersCode = unsigned char (*)(void*, unsigned long);
    using Fausse = int (*)(void*, unsigned, int, unsigned long);
    static const auto versCode = reinterpret_cast<VersCode>(dlsym(RTLD_DEFAULT, "XKeysymToKeycode"));
    static const auto fausse = reinterpret_cast<Fausse>(dlsym(RTLD_DEFAULT, "XTestFakeKeyEvent"));
    void* x = souris_x::AffichageX();
    if (!versCode || !fausse || !x) return false;
    const unsigned code = versCode(x, symbole), ctrl = versCode(x, 0xffe3), maj = versCode(x, 0xffe1);
    if (!code || (controle && !ctrl) || (majuscule && !maj)) return false;
    if (controle) fausse(x, ctrl, 1, 0);
    if (majuscule) fausse(x, maj, 1, 0);
    fausse(x, code, 1, 0);
    fausse(x, code, 0, 0);
    if (majuscule) fausse(x, maj, 0, 0);
    if (controle) fausse(x, ctrl, 0, 0);
    return souris_x::EnvoieX(x);
}
