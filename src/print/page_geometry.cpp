/*
 * Computes print positions shared by every device: a clamped 16-colour palette lookup, a font's
 * column width from its average character width, and a code-point-by-code-point width estimate for
 * UTF-8 text. PageGeometry derives the printable area from the paper and margins, along with scale
 * factors that shrink columns and line pitch when that area is smaller than the widest column or
 * the tallest page. PlaceLine uses these to give a line its height, its baseline and the x
 * position of each item.
 */
#include "print/page_geometry.h"

#include <algorithm>
#include <cstdint>

namespace ori9 {

namespace geo = print_geometry;

PaletteRgb PaletteColourRgb(int index) {
    static constexpr PaletteRgb kPalette[16] = {
        {0, 0, 0},     {0, 0, 128},     {0, 128, 0},     {0, 128, 128},  {128, 0, 0}, {128, 0, 128},
        {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},    {0, 255, 0}, {0, 255, 255},
        {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255}};
    // Out-of-range indexes are clamped rather than rejected: -3 gives black (index 0) and 20 gives
    // white (index 15).
    return kPalette[std::clamp(index, 0, 15)];
}

// For example, Times at 12 points gives 821/2048 × 12 ≈ 4.81 points per column.
double ColumnUnit(const PrintFont& font) {
    const double em =
        font.face == faces::kArial ? geo::kArialAverageWidth : geo::kTimesAverageWidth;
    return em * font.points;
}

namespace {

// The code point of the UTF-8 sequence at `at`, advancing `at`; a stray byte counts alone.
std::uint32_t NextCodePoint(std::string_view text, std::size_t& at) {
    // The lead byte gives the number of continuation bytes. For E0 A4 95, extra is 2, so the lead
    // keeps its low four bits (0) and each continuation adds six bits, giving 0x0915. A sequence
    // cut short at the end of the text stops early.
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    std::uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 0; i < extra && at < text.size(); ++i) {
        code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return code;
}

// Devanagari signs, plus the zero-width joiner and non-joiner (0x200C, 0x200D), that combine with
// the preceding letter and so add no width of their own.
bool SitsOnALetter(std::uint32_t code) {
    return (code >= 0x0900 && code <= 0x0902) || code == 0x093A || code == 0x093C ||
           (code >= 0x0941 && code <= 0x0948) || code == 0x094D ||
           (code >= 0x0951 && code <= 0x0957) || (code >= 0x0962 && code <= 0x0963) ||
           code == 0x200C || code == 0x200D;
}

} // namespace

double EstimatedTextWidth(std::string_view text, const PrintFont& font) {
    // In em, by the kind of letter: a little wider than the fonts' own widths, so that a
    // line that fits here fits on paper too.
    const bool arial = font.face == faces::kArial;
    const double capital = arial ? 0.70 : 0.68;
    const double small = arial ? 0.54 : 0.48;
    double ems = 0;
    // The index advances only through NextCodePoint, which consumes a whole UTF-8 sequence on each
    // call.
    for (std::size_t at = 0; at < text.size();) {
        const std::uint32_t code = NextCodePoint(text, at);
        if (SitsOnALetter(code)) {
            continue;
        }
        if (code == ' ') {
            ems += 0.25;
        } else if ((code >= 0x093E && code <= 0x0940) || (code >= 0x0949 && code <= 0x094C) ||
                   code == 0x0903) {
            ems += 0.28; // vowel signs that take their own room
        } else if (code >= 0x0900 && code <= 0x097F) {
            ems += 0.62;
        } else if (code >= 'A' && code <= 'Z') {
            ems += capital;
        } else if (code < 0x80 && !((code >= 'a' && code <= 'z') || (code >= '0' && code <= '9'))) {
            ems += 0.36; // punctuation
        } else {
            ems += small;
        }
    }
    // Bold text is taken as 6% wider. For "Ab" in Times at 12 points: (0.68 + 0.48) × 12 = 13.92
    // points.
    return ems * font.points * (font.bold ? 1.06 : 1.0);
}

PageGeometry::PageGeometry()
    : PageGeometry(geo::kA4Width, geo::kA4Height, geo::kMarginLeft, geo::kMarginTop,
                   geo::kMarginRight, geo::kMarginBottom) {}

PageGeometry::PageGeometry(double paperWidth, double paperHeight, double marginLeft,
                           double marginTop, double marginRight, double marginBottom)
    : m_paperWidth(paperWidth), m_paperHeight(paperHeight), m_marginLeft(marginLeft),
      m_marginTop(marginTop), m_areaWidth(std::max(1.0, paperWidth - marginLeft - marginRight)),
      m_areaHeight(std::max(1.0, paperHeight - marginTop - marginBottom)) {
    // The widest column starts 117 column units from the left, measured in the default PrintFont;
    // columnScale falls below 1 only when the area is narrower than that.
    const double widestColumn = (geo::kWidestColumn - 1) * ColumnUnit(PrintFont{});
    m_columnScale = std::min(1.0, m_areaWidth / widestColumn);
    m_lineScale = std::min(1.0, m_areaHeight / geo::kTallestPage);
}

double PageGeometry::ColumnX(int column, const PrintFont& font) const {
    // Columns 1 and below all map to 0. For example, column 11 in Times at 12 points gives 10 ×
    // 4.81 ≈ 48.1 points, times columnScale.
    return std::max(0, column - 1) * ColumnUnit(font) * m_columnScale;
}

double PageGeometry::RoomAt(int column, const PrintFont& font) const {
    return m_areaWidth - ColumnX(column, font);
}

PlacedLine PlaceLine(const PageGeometry& geometry, const std::vector<LineItem>& items,
                     const PrintFont& fontInForce) {
    // An empty line takes the size of the font in force; otherwise the largest item size wins.
    // With items at 12 and 16 points, the height is 16 × 1.15 = 18.4 and the baseline is 0.89 × 16
    // = 14.24, both multiplied by lineScale.
    int points = items.empty() ? fontInForce.points : 0;
    PlacedLine placed;
    for (const LineItem& item : items) {
        points = std::max(points, item.font.points);
        placed.xs.push_back(geometry.ColumnX(item.column, item.font));
    }
    placed.height = points * geo::kLinePitch * geometry.lineScale();
    placed.baseline = geo::kAscent * points * geometry.lineScale();
    return placed;
}

} // namespace ori9
