// Drawing views off screen: a view on a hidden frame of its own, painted
// into a memory bitmap filled first with the view's background.
#pragma once
#include <memory>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "views/Tgraphique.h"

struct TCadreVue {
    wxFrame* cadre = new wxFrame(nullptr, wxID_ANY, "vue");
    ~TCadreVue() { cadre->Destroy(); }

    Tgraphique* Grille(int cote, int largeur, int hauteur) {
        auto* vue = new Tgraphique(cadre, wxID_ANY, wxPoint(0, 0), wxSize(largeur, hauteur), cote,
                                   "vue");
        vue->SetSize(0, 0, largeur, hauteur);
        return vue;
    }
    Tgraphique* Graphe(TPersonnalite* p, int largeur, int hauteur) {
        auto* vue = new Tgraphique(cadre, wxID_ANY, wxPoint(0, 0), wxSize(largeur, hauteur), 5, p,
                                   "graphe");
        vue->SetSize(0, 0, largeur, hauteur);
        return vue;
    }
};

// The view as drawn, with the last-shot marks when `marques` is set, as its
// paint does.
inline wxImage Rendu(Tgraphique& vue, bool marques = false) {
    const wxSize taille = vue.GetClientSize();
    wxBitmap image(taille.x, taille.y, 24);
    {
        wxMemoryDC dc(image);
        dc.SetBackground(wxBrush(vue.GetBackgroundColour()));
        dc.Clear();
        vue.Dessine(dc);
        if (marques) vue.DessineMarques(dc);
    }
    return image.ConvertToImage();
}

inline wxColour Pixel(const wxImage& image, int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// Pixel of a board coordinate on a view of `taille` pixels: the board fills
// the view between 7 % and 93 %.
inline int PixelPlateau(double b, int taille) {
    return static_cast<int>((700 + 0.86 * b) / 10000 * taille + 0.5);
}
