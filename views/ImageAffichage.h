// A picture kept by the display itself: on X, a pixmap of the server, so
// that copying it onto a window sends no pixels and waits for nothing.
// A grid view copies its background and its squares' pictures at every
// repaint; uploading each one every time cost more than the game's shots.
#pragma once
#include <wx/bitmap.h>
#include <wx/graphics.h>

typedef struct _cairo_surface cairo_surface_t;

class TImageAffichage {
public:
    TImageAffichage() = default;
    explicit TImageAffichage(const wxBitmap& image) : m_image(image) {}
    ~TImageAffichage();
    TImageAffichage(TImageAffichage&& autre) noexcept;
    TImageAffichage& operator=(TImageAffichage&& autre) noexcept;
    TImageAffichage(const TImageAffichage&) = delete;
    TImageAffichage& operator=(const TImageAffichage&) = delete;

    bool IsOk() const { return m_image.IsOk(); }
    // Its top-left corner at (x, y) of the context, within the context's
    // clipping; the pixels are the bitmap's, unchanged.
    void Dessine(wxGraphicsContext& gc, int x, int y);

private:
    void Oublie();
    wxBitmap m_image;
    cairo_surface_t* m_copie = nullptr;  // like the surface it was last drawn on
};
