#include "app/CochesSansSvg.h"

#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <glib.h>
#include <wx/display.h>

namespace {
// The toolkit is there already, loaded with the window library; its
// functions are looked up rather than linked, so that the build needs no
// GTK headers.
template <typename F>
F Fonction(const char* nom) {
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, nom));
}

const char* const Dossier = "/org/gtk/libgtk/theme/Adwaita/assets/";
// The theme's own rules for the marks of radio buttons and of the menus'
// check and radio items, the PNG picture in place of the SVG one; the
// toolbar's radio tools hide their marks, but their style is worked out all
// the same. The theme draws all of them at 14 pixels, the PNG pictures' size.
const char* const Marques[][2] = {
    {"radiobutton radio:checked, toolbar radio:checked, menu menuitem radio:checked", "bullet"},
    {"radiobutton radio:indeterminate, toolbar radio:indeterminate, menu menuitem radio:indeterminate, "
     "menu menuitem check:indeterminate", "dash"},
    {"menu menuitem check:checked", "check"}};

bool ThemeParDefaut(void* reglages) {
    if (const char* impose = std::getenv("GTK_THEME"))
        if (std::strncmp(impose, "Adwaita", 7) != 0 || (impose[7] && impose[7] != ':'))
            return false;
    auto lit = Fonction<void (*)(void*, const char*, ...)>("g_object_get");
    if (!lit || !reglages) return false;
    gchar* nom = nullptr;
    lit(reglages, "gtk-theme-name", &nom, nullptr);
    const bool adwaita =
        nom && (std::strcmp(nom, "Adwaita") == 0 || std::strcmp(nom, "Adwaita-dark") == 0);
    g_free(nom);
    return adwaita;
}

bool EchelleUn() {
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i)
        if (wxDisplay(i).GetScaleFactor() != 1.0) return false;
    return true;
}
}  // namespace

bool CochesSansSvg() {
    auto reglages = Fonction<void* (*)()>("gtk_settings_get_default");
    auto ecran = Fonction<void* (*)()>("gdk_screen_get_default");
    auto nouveau = Fonction<void* (*)()>("gtk_css_provider_new");
    auto charge =
        Fonction<int (*)(void*, const char*, gssize, void**)>("gtk_css_provider_load_from_data");
    auto ajoute =
        Fonction<void (*)(void*, void*, unsigned)>("gtk_style_context_add_provider_for_screen");
    auto lache = Fonction<void (*)(void*)>("g_object_unref");
    auto existe =
        Fonction<int (*)(const char*, int, gsize*, guint32*, void**)>("g_resources_get_info");
    if (!reglages || !ecran || !nouveau || !charge || !ajoute || !lache || !existe) return false;
    if (!ecran() || !ThemeParDefaut(reglages()) || !EchelleUn()) return false;

    GString* regles = g_string_new(nullptr);
    bool completes = true;
    for (const auto& [selecteur, image] : Marques) {
        gchar* chemin = g_strconcat(Dossier, image, "-symbolic.symbolic.png", nullptr);
        gsize taille = 0;
        guint32 drapeaux = 0;
        completes = completes && existe(chemin, 0, &taille, &drapeaux, nullptr);
        g_string_append_printf(regles,
                               "%s { -gtk-icon-source: -gtk-recolor(url(\"resource://%s\")); }\n",
                               selecteur, chemin);
        g_free(chemin);
    }
    bool posees = false;
    if (completes) {
        void* fournisseur = nouveau();
        if (fournisseur && charge(fournisseur, regles->str, -1, nullptr)) {
            const unsigned prioriteApplication = 600;  // above the theme, below the player's own
            ajoute(ecran(), fournisseur, prioriteApplication);
            posees = true;
        }
        if (fournisseur) lache(fournisseur);
    }
    g_string_free(regles, TRUE);
    return posees;
}
