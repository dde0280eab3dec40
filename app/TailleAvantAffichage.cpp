#include "app/TailleAvantAffichage.h"

#include <wx/toplevel.h>

#ifdef __WXGTK__
#include <dlfcn.h>
#endif

void DonneTailleAvantAffichage(wxTopLevelWindow& fenetre) {
#ifdef __WXGTK__
    // Under a window manager that tells the size of its frames, the toolkit
    // shows a window only once that size is known. Meanwhile it builds the
    // window with a placeholder size of 2 x 1 pixels when GTK holds none for
    // it yet; GTK then lays out the menu bar and the toolbar at that width
    // once, and prints a critical and a warning at every start. Given the
    // window's own size first, that first layout is the real one.
    // GTK's functions are looked up at run time: the program links no GTK.
    struct Allocation {
        int x, y, largeur, hauteur;
    };
    using Lit = void (*)(void*, Allocation*);
    using Fixe = void (*)(void*, const Allocation*);
    static const auto lit = reinterpret_cast<Lit>(dlsym(RTLD_DEFAULT, "gtk_widget_get_allocation"));
    static const auto fixe = reinterpret_cast<Fixe>(dlsym(RTLD_DEFAULT, "gtk_widget_set_allocation"));
    void* widget = fenetre.GetHandle();
    if (!lit || !fixe || !widget || fenetre.IsShown()) return;
    Allocation allocation{};
    lit(widget, &allocation);
    if (allocation.largeur > 1) return;  // laid out already
    const wxSize taille = fenetre.GetSize();
    allocation = {0, 0, taille.x, taille.y};
    fixe(widget, &allocation);
#else
    (void)fenetre;
#endif
}
