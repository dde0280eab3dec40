#include "views/ImageAffichage.h"

#include <utility>

#include <cairo.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>

TImageAffichage::~TImageAffichage() { Oublie(); }

TImageAffichage::TImageAffichage(TImageAffichage&& autre) noexcept
    : m_image(std::move(autre.m_image)),
      m_taille(autre.m_taille),
      m_fond(autre.m_fond),
      m_copie(std::exchange(autre.m_copie, nullptr)) {}

TImageAffichage& TImageAffichage::operator=(TImageAffichage&& autre) noexcept {
    if (this != &autre) {
        Oublie();
        m_image = std::move(autre.m_image);
        m_taille = autre.m_taille;
        m_fond = autre.m_fond;
        m_copie = std::exchange(autre.m_copie, nullptr);
    }
    return *this;
}

void TImageAffichage::Oublie() {
    if (m_copie) cairo_surface_destroy(m_copie);
    m_copie = nullptr;
}

bool TImageAffichage::Peint(cairo_surface_t* cible, const TPeintre& peintre) {
    wxGraphicsRenderer* rendu = wxGraphicsRenderer::GetCairoRenderer();
    if (!peintre || !rendu) return false;
    m_copie = cairo_surface_create_similar(cible, CAIRO_CONTENT_COLOR, m_taille.x, m_taille.y);
    cairo_t* copie = cairo_create(m_copie);
    cairo_set_source_rgb(copie, m_fond.Red() / 255.0, m_fond.Green() / 255.0, m_fond.Blue() / 255.0);
    cairo_paint(copie);
    if (wxGraphicsContext* contexte = rendu->CreateContextFromNativeContext(copie)) {
        // Lines on the pixels' centres, as in a bitmap's device context.
        contexte->EnableOffset(true);
        wxGCDC dc(contexte);  // which deletes it
        peintre(dc);
    }
    cairo_destroy(copie);
    return true;
}

void TImageAffichage::Dessine(wxGraphicsContext& gc, int x, int y, const TPeintre& peintre) {
    if (!IsOk()) return;
    auto* cr = static_cast<cairo_t*>(gc.GetNativeContext());
    if (!m_image.IsOk() && !cr) {
        // No display's picture to draw into: a bitmap of the painter's.
        if (!peintre) return;
        m_image = wxBitmap(m_taille, 24);
        wxMemoryDC dc(m_image);
        dc.SetBackground(wxBrush(m_fond));
        dc.Clear();
        peintre(dc);
    }
    if (!cr) {
        gc.DrawBitmap(m_image, x, y, m_image.GetWidth(), m_image.GetHeight());
        return;
    }
    cairo_surface_t* cible = cairo_get_target(cr);
    // Made again for another kind of surface: a window's pixmap, or the
    // memory of a bitmap being drawn.
    if (m_copie && (cairo_surface_get_type(m_copie) != cairo_surface_get_type(cible) ||
                    cairo_surface_get_device(m_copie) != cairo_surface_get_device(cible)))
        Oublie();
    if (!m_copie && !m_image.IsOk() && !Peint(cible, peintre)) return;
    if (!m_copie) {
#ifdef __WXGTK3__
        // The bitmap's own pixels, as they are: a graphics bitmap would make
        // a second picture of them, and the bitmap keep a third.
        m_copie = cairo_surface_create_similar(cible, CAIRO_CONTENT_COLOR, m_image.GetWidth(),
                                               m_image.GetHeight());
        cairo_t* copie = cairo_create(m_copie);
        cairo_set_operator(copie, CAIRO_OPERATOR_SOURCE);
        m_image.SetSourceSurface(copie, 0, 0);
        cairo_paint(copie);
        cairo_destroy(copie);
#else
        const wxGraphicsBitmap source = gc.CreateBitmap(m_image);
        auto* pixels = static_cast<cairo_surface_t*>(source.GetNativeBitmap());
        if (!pixels) {
            gc.DrawBitmap(m_image, x, y, m_image.GetWidth(), m_image.GetHeight());
            return;
        }
        m_copie = cairo_surface_create_similar(cible, CAIRO_CONTENT_COLOR, m_image.GetWidth(),
                                               m_image.GetHeight());
        cairo_t* copie = cairo_create(m_copie);
        cairo_set_operator(copie, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(copie, pixels, 0, 0);
        cairo_paint(copie);
        cairo_destroy(copie);
#endif
    }
    cairo_save(cr);
    cairo_set_source_surface(cr, m_copie, x, y);
    const wxSize taille = m_image.IsOk() ? m_image.GetSize() : m_taille;
    cairo_rectangle(cr, x, y, taille.x, taille.y);
    cairo_fill(cr);
    cairo_restore(cr);
}
