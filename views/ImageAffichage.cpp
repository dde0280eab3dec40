/*
 * Keeps a painted picture as a cairo surface similar to the one it is drawn on, and copies it at
 * each call. The painter runs only when no suitable copy exists; a context without cairo gets a
 * bitmap instead, also painted once. A painter whose result changes therefore needs a new object.
 */
#include "views/ImageAffichage.h"

#include <utility>

#include <cairo.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>

TImageAffichage::~TImageAffichage() { Oublie(); }

// Taking the surface and leaving null behind keeps a single owner, so it is destroyed once.
TImageAffichage::TImageAffichage(TImageAffichage&& autre) noexcept
    : m_taille(autre.m_taille),
      m_fond(autre.m_fond),
      m_copie(std::exchange(autre.m_copie, nullptr)),
      m_image(std::move(autre.m_image)) {}

TImageAffichage& TImageAffichage::operator=(TImageAffichage&& autre) noexcept {
    if (this != &autre) {
        // The surface held so far is released before its pointer is overwritten, or it would leak.
        Oublie();
        m_taille = autre.m_taille;
        m_fond = autre.m_fond;
        m_copie = std::exchange(autre.m_copie, nullptr);
        m_image = std::move(autre.m_image);
    }
    return *this;
}

// Drops the cairo surface only; the fallback bitmap stays.
void TImageAffichage::Oublie() {
    if (m_copie) cairo_surface_destroy(m_copie);
    m_copie = nullptr;
}

void TImageAffichage::Dessine(wxGraphicsContext& gc, int x, int y, const TPeintre& peintre) {
    if (!IsOk()) return;
    auto* cr = static_cast<cairo_t*>(gc.GetNativeContext());
    wxGraphicsRenderer* rendu = wxGraphicsRenderer::GetCairoRenderer();
    if (!cr || !rendu) {
        // No display's picture to draw into: a bitmap of the painter's.
        if (!m_image.IsOk()) {
            m_image = wxBitmap(m_taille, 24);
            wxMemoryDC dc(m_image);
            dc.SetBackground(wxBrush(m_fond));
            dc.Clear();
            peintre(dc);
        }
        gc.DrawBitmap(m_image, x, y, m_taille.x, m_taille.y);
        return;
    }
    cairo_surface_t* cible = cairo_get_target(cr);
    // Made again for another kind of surface: a window's pixmap, or the
    // memory of a bitmap being drawn.
    if (m_copie && (cairo_surface_get_type(m_copie) != cairo_surface_get_type(cible) ||
                    cairo_surface_get_device(m_copie) != cairo_surface_get_device(cible)))
        Oublie();
    if (!m_copie) {
        m_copie = cairo_surface_create_similar(cible, CAIRO_CONTENT_COLOR, m_taille.x, m_taille.y);
        cairo_t* copie = cairo_create(m_copie);
        cairo_set_source_rgb(copie, m_fond.Red() / 255.0, m_fond.Green() / 255.0, m_fond.Blue() / 255.0);
        cairo_paint(copie);
        if (wxGraphicsContext* contexte = rendu->CreateContextFromNativeContext(copie)) {
            // Lines on the pixels' centres, as in a bitmap's device context.
            contexte->EnableOffset(true);
            // The inner scope matters: the device context must be finished before cairo_destroy
            // releases the context it draws through. The surface itself survives through m_copie.
            wxGCDC dc(contexte);  // which deletes it
            peintre(dc);
        }
        cairo_destroy(copie);
    }
    // The caller's source is restored afterwards, and its clipping still limits the copy.
    cairo_save(cr);
    cairo_set_source_surface(cr, m_copie, x, y);
    cairo_rectangle(cr, x, y, m_taille.x, m_taille.y);
    cairo_fill(cr);
    cairo_restore(cr);
}
