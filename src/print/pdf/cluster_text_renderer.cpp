#include "print/pdf/cluster_text_renderer.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <pango/pangocairo.h>
#include <pango/pangofc-font.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

namespace ori9 {

namespace {

// A font as the PDF will embed it, and the text each of its glyphs carries so far.
struct FontCopy {
    cairo_font_face_t* face = nullptr; // held; the first is Pango's own face
    std::map<unsigned, std::string> texts;
    std::map<cairo_scaled_font_t*, cairo_scaled_font_t*> scaled; // Pango's size -> the copy's
};

// One cluster of a run: the glyphs drawn for it (indices into the run) and its text.
struct Cluster {
    std::vector<int> glyphs;
    std::string text;
};

// Canonically equivalent.
bool SameText(const std::string& a, const std::string& b) {
    gchar* first = g_utf8_normalize(a.c_str(), -1, G_NORMALIZE_NFD);
    gchar* second = g_utf8_normalize(b.c_str(), -1, G_NORMALIZE_NFD);
    const bool same = first != nullptr && second != nullptr && std::string_view(first) == second;
    g_free(first);
    g_free(second);
    return same;
}

bool IsNonspacingMark(gunichar c) {
    return g_unichar_type(c) == G_UNICODE_NON_SPACING_MARK;
}

// Splits a cluster's text into one non-empty share per glyph, in order, so the shares
// read left to right spell the cluster. A glyph with a width starts its share with a
// letter (pdf.js takes a glyph whose text holds a nonspacing mark for one of no width);
// among the splits that allow, the one giving most glyphs the character the font's map has
// for them. Nothing when there is none.
std::optional<std::vector<std::string>> Shares(const Cluster& cluster,
                                               const std::vector<unsigned>& ids,
                                               const std::vector<bool>& wide,
                                               const std::map<unsigned, std::string>& carried) {
    const std::size_t count = ids.size();
    // A letter with a nukta drawn by the glyph of its precomposed character (ड़ for
    // ड + ़) carries that character: the same text, and no mark of its own.
    const auto known = carried.find(ids.front());
    if (count == 1 && known != carried.end() && SameText(known->second, cluster.text)) {
        return std::vector<std::string>{known->second};
    }
    std::vector<std::size_t> starts;
    std::vector<bool> mark;
    for (const char* p = cluster.text.c_str(); *p != '\0'; p = g_utf8_next_char(p)) {
        starts.push_back(static_cast<std::size_t>(p - cluster.text.c_str()));
        mark.push_back(IsNonspacingMark(g_utf8_get_char(p)));
    }
    const std::size_t letters = starts.size();
    starts.push_back(cluster.text.size());
    if (letters < count) {
        return std::nullopt;
    }
    const auto piece = [&](std::size_t from, std::size_t to) {
        return cluster.text.substr(starts[from], starts[to] - starts[from]);
    };
    const auto score = [&](std::size_t k, std::size_t from, std::size_t to) {
        const auto natural = carried.find(ids[k]);
        return natural != carried.end() && natural->second == piece(from, to) ? 1 : 0;
    };
    // best[k][j]: the most natural shares of glyphs k.. when glyph k starts at letter j.
    constexpr int kNone = -1;
    std::vector<std::vector<int>> best(count, std::vector<int>(letters + 1, kNone));
    std::vector<std::vector<std::size_t>> next(count, std::vector<std::size_t>(letters + 1, 0));
    for (std::size_t k = count; k-- > 0;) {
        for (std::size_t j = k; j < letters; ++j) {
            if (wide[k] && mark[j]) {
                continue;
            }
            if (k + 1 == count) {
                best[k][j] = score(k, j, letters);
                continue;
            }
            for (std::size_t to = j + 1; to < letters; ++to) {
                if (best[k + 1][to] != kNone && best[k + 1][to] + score(k, j, to) > best[k][j]) {
                    best[k][j] = best[k + 1][to] + score(k, j, to);
                    next[k][j] = to;
                }
            }
        }
    }
    if (best[0][0] == kNone) {
        return std::nullopt;
    }
    std::vector<std::string> shares;
    std::size_t at = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t to = k + 1 == count ? letters : next[k][at];
        shares.push_back(piece(at, to));
        at = to;
    }
    return shares;
}

// Whether the copy can give every glyph its share. A glyph new to the copy takes the text
// it is first shown with when that is one character; otherwise Cairo gives it the
// character the font's map has for it.
bool Fits(const FontCopy& copy, const std::vector<unsigned>& ids,
          const std::vector<std::string>& shares,
          const std::map<unsigned, std::string>& characters) {
    std::map<unsigned, const std::string*> wanted;
    for (std::size_t k = 0; k < ids.size(); ++k) {
        const auto [entry, added] = wanted.try_emplace(ids[k], &shares[k]);
        if (!added && *entry->second != shares[k]) {
            return false;
        }
        const auto carried = copy.texts.find(ids[k]);
        if (carried != copy.texts.end()) {
            if (carried->second != shares[k]) {
                return false;
            }
            continue;
        }
        const auto character = characters.find(ids[k]);
        if (character != characters.end() && character->second != shares[k] &&
            g_utf8_strlen(shares[k].c_str(), -1) != 1) {
            return false;
        }
    }
    return true;
}

// poppler: a character that starts less than this (in ems) after the one before it is a
// duplicate; a word breaks before a character that starts more than a fifth of an em
// back over the word.
constexpr double kDuplicateDistance = 0.1;
// How far before the next letter the blank glyph carrying a mark starts: between the tenth
// and the fifth of an em.
constexpr double kSpacerReach = 0.15;

double FontSize(cairo_scaled_font_t* font) {
    cairo_matrix_t matrix;
    cairo_scaled_font_get_font_matrix(font, &matrix);
    return matrix.xx;
}

struct Carrier {
    unsigned id;
    double x;
    double y;
    std::string text;
};

struct MarkSplit {
    std::string before;  // nonspacing marks ahead of the first letter
    std::string letters; // the letters up to the next nonspacing mark
    std::string after;   // the rest
};

MarkSplit SplitMarks(const std::string& text) {
    const char* begin = text.c_str();
    const char* p = begin;
    while (*p != '\0' && IsNonspacingMark(g_utf8_get_char(p))) {
        p = g_utf8_next_char(p);
    }
    const char* letters = p;
    while (*p != '\0' && !IsNonspacingMark(g_utf8_get_char(p))) {
        p = g_utf8_next_char(p);
    }
    return {std::string(begin, letters), std::string(letters, p), std::string(p)};
}

// What the renderer needs to know of a font once: a glyph that draws nothing and has no
// width (0 when the font has none).
struct FontFacts {
    unsigned empty = 0;     // draws nothing, no width, and the map does not reach it
    unsigned spacer = 0;    // draws nothing and has a width (a space or a line end)
    double spacerWidth = 0; // in ems
    std::map<unsigned, std::string> characters; // a glyph's one character, by the map
};

double Advance(cairo_scaled_font_t* font, unsigned id) {
    const cairo_glyph_t glyph{id, 0, 0};
    cairo_text_extents_t extents;
    cairo_scaled_font_glyph_extents(font, &glyph, 1, &extents);
    return extents.x_advance;
}

FontFacts FindFacts(cairo_scaled_font_t* font) {
    FontFacts facts;
    FT_Face face = cairo_ft_scaled_font_lock_face(font);
    if (face == nullptr) {
        return facts;
    }
    // A glyph the character map does not reach: Cairo gives a mapped glyph the text of its
    // character, whatever text it is shown with.
    std::vector<int> mapped(static_cast<std::size_t>(face->num_glyphs), 0);
    FT_UInt index = 0;
    for (FT_ULong code = FT_Get_First_Char(face, &index); index != 0;
         code = FT_Get_Next_Char(face, code, &index)) {
        if (index < mapped.size() && ++mapped[index] == 1) {
            char utf8[8] = {};
            facts.characters[index] = std::string(utf8, static_cast<std::size_t>(g_unichar_to_utf8(
                                                            static_cast<gunichar>(code), utf8)));
        }
    }
    // A glyph of several characters is given its text where it is first shown.
    for (std::size_t id = 0; id < mapped.size(); ++id) {
        if (mapped[id] > 1) {
            facts.characters.erase(static_cast<unsigned>(id));
        }
    }
    for (FT_Long id = 1; id < face->num_glyphs; ++id) {
        if (facts.spacer == 0 &&
            FT_Load_Glyph(face, static_cast<FT_UInt>(id), FT_LOAD_NO_SCALE) == 0 &&
            face->glyph->advance.x > 0 && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE &&
            face->glyph->outline.n_contours == 0 && face->units_per_EM > 0) {
            facts.spacer = static_cast<unsigned>(id);
            facts.spacerWidth = static_cast<double>(face->glyph->advance.x) / face->units_per_EM;
        }
        if (facts.empty == 0 && mapped[static_cast<std::size_t>(id)] == 0 &&
            FT_Load_Glyph(face, static_cast<FT_UInt>(id), FT_LOAD_NO_SCALE) == 0 &&
            face->glyph->advance.x == 0 && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE &&
            face->glyph->outline.n_contours == 0) {
            facts.empty = static_cast<unsigned>(id);
        }
    }
    cairo_ft_scaled_font_unlock_face(font);
    return facts;
}

} // namespace

// The copies of every font the document draws Devanagari with, by Pango's own face.
class FontCopies {
  public:
    FontCopies() = default;
    ~FontCopies() {
        for (auto& [face, copies] : m_copies) {
            for (std::size_t i = 0; i < copies.size(); ++i) {
                for (auto& [own, scaled] : copies[i].scaled) {
                    cairo_scaled_font_destroy(scaled);
                    cairo_scaled_font_destroy(own);
                }
                cairo_font_face_destroy(copies[i].face);
            }
        }
    }
    FontCopies(const FontCopies&) = delete;
    FontCopies& operator=(const FontCopies&) = delete;

    void Draw(cairo_t* cairo, const char* text, PangoGlyphItem* item, double x, double y);

  private:
    std::optional<std::size_t> CopyFor(PangoFont* font, std::vector<FontCopy>& copies,
                                       const std::vector<unsigned>& ids,
                                       const std::vector<std::string>& shares,
                                       const FontFacts& facts);
    static cairo_font_face_t* NewCopy(PangoFont* font, std::size_t n);
    static cairo_scaled_font_t* ScaledFont(FontCopy& copy, cairo_scaled_font_t* own);
    const FontFacts& Facts(cairo_scaled_font_t* own) {
        auto [entry, added] = m_facts.try_emplace(cairo_scaled_font_get_font_face(own));
        if (added) {
            entry->second = FindFacts(own);
        }
        return entry->second;
    }

    std::map<cairo_font_face_t*, std::vector<FontCopy>> m_copies;
    std::map<cairo_font_face_t*, FontFacts> m_facts;
};

// The n-th copy of a font file. The copies are made once for the whole program and shared
// by every document (each PDF keeps its own ToUnicode tables): a FreeType face closed while
// Cairo may still look it up by its address, and another opened there in a batch's next
// document, would be taken for the old one.
cairo_font_face_t* FontCopies::NewCopy(PangoFont* font, std::size_t n) {
    if (!PANGO_IS_FC_FONT(font)) {
        return nullptr;
    }
    FcPattern* pattern = pango_fc_font_get_pattern(PANGO_FC_FONT(font));
    FcChar8* file = nullptr;
    int index = 0;
    FcBool embolden = FcFalse;
    if (FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch) {
        return nullptr;
    }
    FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
    FcPatternGetBool(pattern, FC_EMBOLDEN, 0, &embolden);
    static std::mutex mutex;
    static FT_Library library = nullptr;
    static std::map<std::string, std::vector<cairo_font_face_t*>> made;
    const std::lock_guard<std::mutex> lock(mutex);
    if (library == nullptr && FT_Init_FreeType(&library) != 0) {
        library = nullptr;
        return nullptr;
    }
    std::vector<cairo_font_face_t*>& copies =
        made[reinterpret_cast<const char*>(file) + ("#" + std::to_string(index)) +
             (embolden ? "b" : "")];
    while (copies.size() <= n) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face) != 0) {
            return nullptr;
        }
        cairo_font_face_t* copy = cairo_ft_font_face_create_for_ft_face(face, 0);
        if (embolden) {
            cairo_ft_font_face_set_synthesize(copy, CAIRO_FT_SYNTHESIZE_BOLD);
        }
        copies.push_back(copy);
    }
    return cairo_font_face_reference(copies[n]);
}

cairo_scaled_font_t* FontCopies::ScaledFont(FontCopy& copy, cairo_scaled_font_t* own) {
    auto [entry, added] = copy.scaled.try_emplace(own, nullptr);
    if (added) {
        // Held, so that no other font is ever found under its address.
        cairo_scaled_font_reference(own);
        cairo_matrix_t fontMatrix;
        cairo_matrix_t ctm;
        cairo_scaled_font_get_font_matrix(own, &fontMatrix);
        cairo_scaled_font_get_ctm(own, &ctm);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_scaled_font_get_font_options(own, options);
        entry->second = cairo_scaled_font_create(copy.face, &fontMatrix, &ctm, options);
        cairo_font_options_destroy(options);
    }
    return entry->second;
}

std::optional<std::size_t> FontCopies::CopyFor(PangoFont* font, std::vector<FontCopy>& copies,
                                               const std::vector<unsigned>& ids,
                                               const std::vector<std::string>& shares,
                                               const FontFacts& facts) {
    std::size_t chosen = 0;
    while (chosen < copies.size() && !Fits(copies[chosen], ids, shares, facts.characters)) {
        ++chosen;
    }
    if (chosen == copies.size()) {
        cairo_font_face_t* face = NewCopy(font, copies.size() - 1);
        if (face == nullptr) {
            return std::nullopt;
        }
        copies.push_back({face, {}, {}});
    }
    for (std::size_t k = 0; k < ids.size(); ++k) {
        copies[chosen].texts.emplace(ids[k], shares[k]);
    }
    return chosen;
}

void FontCopies::Draw(cairo_t* cairo, const char* text, PangoGlyphItem* item, double x, double y) {
    PangoFont* font = item->item->analysis.font;
    PangoGlyphString* glyphs = item->glyphs;
    bool plain =
        text != nullptr && PANGO_IS_CAIRO_FONT(font) && item->item->analysis.level % 2 == 0;
    for (int i = 0; plain && i < glyphs->num_glyphs; ++i) {
        plain = (glyphs->glyphs[i].glyph & PANGO_GLYPH_UNKNOWN_FLAG) == 0 ||
                glyphs->glyphs[i].glyph == PANGO_GLYPH_EMPTY;
    }
    cairo_scaled_font_t* own =
        plain ? pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)) : nullptr;
    if (own == nullptr) {
        // Boxes for missing glyphs, right-to-left runs: as Pango draws them.
        cairo_move_to(cairo, x, y);
        pango_cairo_show_glyph_item(cairo, text, item);
        return;
    }
    const FontFacts& facts = Facts(own);
    std::vector<FontCopy>& copies = m_copies[cairo_scaled_font_get_font_face(own)];
    if (copies.empty()) {
        // Held, so that no other face is ever found under its address.
        copies.push_back({cairo_font_face_reference(cairo_scaled_font_get_font_face(own)),
                          facts.characters,
                          {}});
    }

    // The clusters in drawing order; a cluster that draws nothing (a joiner) gives its
    // text to the one before it.
    std::vector<Cluster> clusters;
    PangoGlyphItemIter iter;
    for (gboolean more = pango_glyph_item_iter_init_start(&iter, item, text); more;
         more = pango_glyph_item_iter_next_cluster(&iter)) {
        Cluster cluster;
        for (int g = iter.start_glyph; g < iter.end_glyph; ++g) {
            if (glyphs->glyphs[g].glyph != PANGO_GLYPH_EMPTY) {
                cluster.glyphs.push_back(g);
            }
        }
        cluster.text.assign(text + iter.start_index, text + iter.end_index);
        // Marks of no width go with the letter before them, so that whatever carries
        // their text is shown with a glyph that draws: Cairo leaves out a text run that
        // draws nothing.
        const bool marksOnly =
            std::all_of(cluster.glyphs.begin(), cluster.glyphs.end(),
                        [&](int g) { return Advance(own, glyphs->glyphs[g].glyph) == 0; });
        if (marksOnly && !clusters.empty()) {
            clusters.back().text += cluster.text;
            clusters.back().glyphs.insert(clusters.back().glyphs.end(), cluster.glyphs.begin(),
                                          cluster.glyphs.end());
        } else {
            clusters.push_back(std::move(cluster));
        }
    }

    std::vector<double> offsets(glyphs->num_glyphs);
    double offset = 0;
    for (int g = 0; g < glyphs->num_glyphs; ++g) {
        offsets[g] = offset;
        offset += static_cast<double>(glyphs->glyphs[g].geometry.width) / PANGO_SCALE;
    }
    const auto glyphAt = [&](int g) {
        const PangoGlyphGeometry& geometry = glyphs->glyphs[g].geometry;
        return cairo_glyph_t{glyphs->glyphs[g].glyph,
                             x + offsets[g] + static_cast<double>(geometry.x_offset) / PANGO_SCALE,
                             y + static_cast<double>(geometry.y_offset) / PANGO_SCALE};
    };

    // Consecutive clusters of one copy are shown together: one text run in the PDF.
    struct Batch {
        std::size_t copy = 0;
        std::string text;
        std::vector<cairo_glyph_t> glyphs;
        std::vector<cairo_text_cluster_t> clusters;
    };
    const double em = FontSize(own);
    std::vector<cairo_glyph_t> paths; // drawn as outlines: they carry no text
    std::vector<Batch> batches;
    const auto batchOf = [&](std::size_t copy) -> Batch& {
        if (batches.empty() || batches.back().copy != copy) {
            batches.push_back({copy, {}, {}, {}});
        }
        return batches.back();
    };
    const auto add = [&](std::size_t copy, const std::string& share,
                         const std::vector<int>& drawn) {
        Batch& batch = batchOf(copy);
        batch.text += share;
        for (const int g : drawn) {
            batch.glyphs.push_back(glyphAt(g));
        }
        batch.clusters.push_back({static_cast<int>(share.size()), static_cast<int>(drawn.size())});
    };
    const auto addGlyph = [&](std::size_t copy, const std::string& share, cairo_glyph_t glyph) {
        Batch& batch = batchOf(copy);
        batch.text += share;
        batch.glyphs.push_back(glyph);
        batch.clusters.push_back({static_cast<int>(share.size()), 1});
    };
    for (std::size_t c = 0; c < clusters.size(); ++c) {
        const Cluster& cluster = clusters[c];
        // A letter of the same word follows (not a space, not the end of the run).
        const bool letterFollows =
            c + 1 < clusters.size() &&
            !g_unichar_isspace(g_utf8_get_char(clusters[c + 1].text.c_str()));
        std::vector<unsigned> ids;
        for (const int g : cluster.glyphs) {
            ids.push_back(glyphs->glyphs[g].glyph);
        }
        std::vector<bool> wide;
        for (const unsigned id : ids) {
            wide.push_back(Advance(own, id) > 0);
        }
        const auto shares = Shares(cluster, ids, wide, copies.front().texts);
        if (!shares) {
            // Left to Cairo, which marks the cluster's text for the readers that read it.
            add(0, cluster.text, cluster.glyphs);
            continue;
        }
        // pdf.js neither moves on nor checks the gap after a glyph whose text holds a
        // nonspacing mark (U+094D virama, U+0941 u, ...), so such marks go on an empty
        // glyph of no width, ahead of the glyph or where the pen stands after it.
        std::vector<Carrier> carriers;
        const auto clusterEnd = [&](const Cluster& drawn) {
            const int last = drawn.glyphs.back();
            return x + offsets[last] +
                   static_cast<double>(glyphs->glyphs[last].geometry.width) / PANGO_SCALE;
        };
        for (std::size_t k = 0; k < ids.size(); ++k) {
            const int g = cluster.glyphs[k];
            const cairo_glyph_t glyph = glyphAt(g);
            const double penAfter =
                x + offsets[g] +
                static_cast<double>(glyphs->glyphs[g].geometry.width) / PANGO_SCALE;
            const std::string& share = (*shares)[k];
            // poppler takes a letter that starts within a tenth of an em of the character
            // before it for a duplicate and starts a new word there, as after the e-matra of
            // द ("दे"). Such a mark, inside a word, is drawn as an outline, and its letter put
            // on a blank glyph that ends just inside the next letter. (pdf.js does not move on
            // after a mark's glyph, whatever its width: it starts a new piece of text there,
            // without a space, and would lose the space if one followed.)
            const double nextLetter = clusterEnd(cluster);
            if (Advance(own, ids[k]) == 0 && k > 0 && letterFollows && facts.spacer != 0 &&
                nextLetter - glyph.x < kDuplicateDistance * em &&
                g_utf8_strlen(share.c_str(), -1) == 1 &&
                IsNonspacingMark(g_utf8_get_char(share.c_str()))) {
                paths.push_back(glyph);
                carriers.push_back({facts.spacer, nextLetter - kSpacerReach * em, glyph.y, share});
                continue;
            }
            const auto [before, letters, after] = SplitMarks(share);
            if (Advance(own, ids[k]) > 0 && !letters.empty() && facts.empty != 0 &&
                (!before.empty() || !after.empty())) {
                if (!before.empty()) {
                    carriers.push_back({facts.empty, glyph.x, glyph.y, before});
                }
                carriers.push_back({ids[k], glyph.x, glyph.y, letters});
                if (!after.empty()) {
                    carriers.push_back({facts.empty, penAfter, glyph.y, after});
                }
            } else {
                carriers.push_back({ids[k], glyph.x, glyph.y, share});
            }
        }
        std::vector<unsigned> carrierIds;
        std::vector<std::string> carrierShares;
        for (const Carrier& carrier : carriers) {
            carrierIds.push_back(carrier.id);
            carrierShares.push_back(carrier.text);
        }
        const auto copy = CopyFor(font, copies, carrierIds, carrierShares, facts);
        if (!copy) {
            add(0, cluster.text, cluster.glyphs);
            continue;
        }
        for (const Carrier& carrier : carriers) {
            addGlyph(*copy, carrier.text, cairo_glyph_t{carrier.id, carrier.x, carrier.y});
        }
    }

    cairo_save(cairo);
    for (const Batch& batch : batches) {
        cairo_set_scaled_font(cairo, batch.copy == 0 ? own : ScaledFont(copies[batch.copy], own));
        cairo_show_text_glyphs(cairo, batch.text.data(), static_cast<int>(batch.text.size()),
                               batch.glyphs.data(), static_cast<int>(batch.glyphs.size()),
                               batch.clusters.data(), static_cast<int>(batch.clusters.size()),
                               cairo_text_cluster_flags_t{});
    }
    if (!paths.empty()) {
        cairo_new_path(cairo);
        cairo_set_scaled_font(cairo, own);
        cairo_glyph_path(cairo, paths.data(), static_cast<int>(paths.size()));
        cairo_fill(cairo);
    }
    cairo_restore(cairo);
}

namespace {

// A Pango renderer that leaves the lines, runs and underlines to Pango and draws the
// glyphs through the font copies.
struct TextRenderer {
    PangoRenderer parent;
    cairo_t* cairo;
    double x; // the layout's top left corner
    double y;
    FontCopies* fonts;
};

struct TextRendererClass {
    PangoRendererClass parent;
};

TextRenderer* Self(PangoRenderer* renderer) {
    return reinterpret_cast<TextRenderer*>(renderer);
}

void DrawGlyphItem(PangoRenderer* renderer, const char* text, PangoGlyphItem* item, int x, int y) {
    TextRenderer* self = Self(renderer);
    self->fonts->Draw(self->cairo, text, item, self->x + static_cast<double>(x) / PANGO_SCALE,
                      self->y + static_cast<double>(y) / PANGO_SCALE);
}

void DrawGlyphs(PangoRenderer* renderer, PangoFont* font, PangoGlyphString* glyphs, int x, int y) {
    TextRenderer* self = Self(renderer);
    cairo_move_to(self->cairo, self->x + static_cast<double>(x) / PANGO_SCALE,
                  self->y + static_cast<double>(y) / PANGO_SCALE);
    pango_cairo_show_glyph_string(self->cairo, font, glyphs);
}

void DrawRectangle(PangoRenderer* renderer, PangoRenderPart, int x, int y, int width, int height) {
    TextRenderer* self = Self(renderer);
    cairo_rectangle(self->cairo, self->x + static_cast<double>(x) / PANGO_SCALE,
                    self->y + static_cast<double>(y) / PANGO_SCALE,
                    static_cast<double>(width) / PANGO_SCALE,
                    static_cast<double>(height) / PANGO_SCALE);
    cairo_fill(self->cairo);
}

void DrawTrapezoid(PangoRenderer* renderer, PangoRenderPart, double y1, double x11, double x21,
                   double y2, double x12, double x22) {
    TextRenderer* self = Self(renderer);
    cairo_t* cr = self->cairo;
    cairo_move_to(cr, self->x + x11, self->y + y1);
    cairo_line_to(cr, self->x + x21, self->y + y1);
    cairo_line_to(cr, self->x + x22, self->y + y2);
    cairo_line_to(cr, self->x + x12, self->y + y2);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void InitRendererClass(gpointer klass, gpointer) {
    auto* renderer = static_cast<PangoRendererClass*>(klass);
    renderer->draw_glyph_item = DrawGlyphItem;
    renderer->draw_glyphs = DrawGlyphs;
    renderer->draw_rectangle = DrawRectangle;
    renderer->draw_trapezoid = DrawTrapezoid;
}

GType TextRendererType() {
    static const GType type = g_type_register_static_simple(
        PANGO_TYPE_RENDERER, "Ori9PdfTextRenderer", sizeof(TextRendererClass), InitRendererClass,
        sizeof(TextRenderer), nullptr, GTypeFlags{});
    return type;
}

} // namespace

// One document at a time draws through the shared font copies, or embeds them: a batch
// prints on several threads, and a copy's FreeType face serves one of them at a time.
std::shared_mutex& ClusterTextRenderer::FontCopiesLock() {
    static std::shared_mutex lock;
    return lock;
}

ClusterTextRenderer::ClusterTextRenderer() : m_fonts(std::make_unique<FontCopies>()) {}

ClusterTextRenderer::~ClusterTextRenderer() {
    const std::lock_guard<std::shared_mutex> lock(FontCopiesLock());
    m_fonts.reset();
}

void ClusterTextRenderer::Show(cairo_t* cairo, PangoLayout* layout) {
    const std::lock_guard<std::shared_mutex> lock(FontCopiesLock());
    auto* renderer = static_cast<TextRenderer*>(g_object_new(TextRendererType(), nullptr));
    renderer->cairo = cairo;
    renderer->fonts = m_fonts.get();
    cairo_get_current_point(cairo, &renderer->x, &renderer->y);
    pango_renderer_draw_layout(&renderer->parent, layout, 0, 0);
    g_object_unref(renderer);
}

} // namespace ori9
