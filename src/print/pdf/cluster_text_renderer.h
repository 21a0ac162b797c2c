// Draws Pango layouts into a Cairo PDF so that a reader gets the text back from the glyphs
// alone, in reading order. PDF readers that ignore /ActualText (Mozilla's pdf.js) take a
// glyph's text from the font's ToUnicode table, one text per glyph; a Devanagari cluster
// whose vowel sign is drawn before its consonant ("ति": the i-matra, then त) would read
// backwards or not at all. Here every glyph of a cluster carries a share of the cluster's
// text such that the shares, read left to right, spell the cluster: the i-matra glyph
// carries "त" and the consonant "ि". A glyph that must carry another text than it already
// carries is drawn from another copy of its font, which the PDF embeds as a font of its
// own with its own ToUnicode table; the page looks the same.
#pragma once

#include <memory>
#include <shared_mutex>

typedef struct _cairo cairo_t;
typedef struct _PangoLayout PangoLayout;

namespace ori9 {

class FontCopies;

class ClusterTextRenderer {
  public:
    ClusterTextRenderer();
    ~ClusterTextRenderer();
    ClusterTextRenderer(const ClusterTextRenderer&) = delete;
    ClusterTextRenderer& operator=(const ClusterTextRenderer&) = delete;

    // Draws the layout with its top left corner at the current point, as
    // pango_cairo_show_layout does (underlines included).
    void Show(cairo_t* cairo, PangoLayout* layout);
    // Held alone while a document draws through the font copies, shows a page or writes
    // its fonts, and shared while any document measures or draws text otherwise: on the
    // threads of a batch, what the copies do to the fonts' faces and caches races with
    // Pango measuring text in the same fonts on another thread.
    static std::shared_mutex& FontCopiesLock();

  private:
    std::unique_ptr<FontCopies> m_fonts;
};

} // namespace ori9
