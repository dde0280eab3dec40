// A picture kept by the display itself: on X, a pixmap of the server, so
// that copying it onto a window sends no pixels and waits for nothing.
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
    TImageAffichage() = default;
    explicit TImageAffichage(const wxBitmap& image) : m_image(image) {}
    // A picture of this size over this colour, drawn by a painter given at
    // each copy and called only when the display's picture is (re)made:
    // drawn there directly, it never sits in the program's memory nor
    // travels to the display as pixels.
    using TPeintre = std::function<void(wxDC&)>;
    TImageAffichage(const wxSize& taille, const wxColour& fond) : m_taille(taille), m_fond(fond) {}
    ~TImageAffichage();
    TImageAffichage(TImageAffichage&& autre) noexcept;
    TImageAffichage& operator=(TImageAffichage&& autre) noexcept;
    TImageAffichage(const TImageAffichage&) = delete;
    TImageAffichage& operator=(const TImageAffichage&) = delete;

    bool IsOk() const { return m_image.IsOk() || (m_taille.x > 0 && m_taille.y > 0); }
    // Its top-left corner at (x, y) of the context, within the context's
    // clipping; the pixels are the bitmap's, unchanged, or the painter's.
    void Dessine(wxGraphicsContext& gc, int x, int y, const TPeintre& peintre = {});

private:
    void Oublie();
    bool Peint(cairo_surface_t* cible, const TPeintre& peintre);
    wxBitmap m_image;
    wxSize m_taille;  // of a painted picture
    wxColour m_fond;
    cairo_surface_t* m_copie = nullptr;  // like the surface it was last drawn on
};
