// A picture kept by the display itself: on X, a pixmap of the server, drawn
// there directly, so that it never sits in the program's memory, travels to
// the display as pixels, nor waits for anything when copied onto a window.
// A grid view copies its background and its squares' pictures at every
// repaint; uploading each one every time cost more than the game's shots.
#pragma once
#include <functional>

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/graphics.h>

typedef struct _cairo_surface cairo_surface_t;

class TImageAffichage {
public:
    // Drawn by a painter given at each copy, called only when the display's
    // picture is (re)made.
    using TPeintre = std::function<void(wxDC&)>;

    TImageAffichage() = default;
    // A picture of this size over this colour.
    TImageAffichage(const wxSize& taille, const wxColour& fond) : m_taille(taille), m_fond(fond) {}
    ~TImageAffichage();
    TImageAffichage(TImageAffichage&& autre) noexcept;
    TImageAffichage& operator=(TImageAffichage&& autre) noexcept;
    TImageAffichage(const TImageAffichage&) = delete;
    TImageAffichage& operator=(const TImageAffichage&) = delete;

    bool IsOk() const { return m_taille.x > 0 && m_taille.y > 0; }
    // Its top-left corner at (x, y) of the context, within the context's
    // clipping.
    void Dessine(wxGraphicsContext& gc, int x, int y, const TPeintre& peintre);

private:
    void Oublie();
    wxSize m_taille;
    wxColour m_fond;
    cairo_surface_t* m_copie = nullptr;  // like the surface it was last drawn on
    wxBitmap m_image;                    // only for a context without cairo
};
