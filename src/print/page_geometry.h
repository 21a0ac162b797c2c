// Where things go on a printed page, for every device alike: the paper, its margins, the
// printable area, the column unit of a font and the place of each line. The painting
// device and the PDF device both take their positions from here, so their pages match.
#pragma once

#include "print/print_device.h"

#include <string_view>
#include <vector>

namespace ori9 {

// The page geometry in points.
namespace print_geometry {
// A4 portrait.
inline constexpr double kA4Width = 595.2756;
inline constexpr double kA4Height = 841.8898;
// A line is this many times the largest point size printed on it (the line pitch of
// Times New Roman and its Liberation twin).
inline constexpr double kLinePitch = 1.15;
// The baseline lies this many times the line's point size below the top of the line.
inline constexpr double kAscent = 0.89;
// Average character widths in em, as the fonts' own tables give them: Times New Roman
// 821/2048, Arial 904/2048. "Bhasha" and the ornaments use the Times width.
inline constexpr double kTimesAverageWidth = 821.0 / 2048.0;
inline constexpr double kArialAverageWidth = 904.0 / 2048.0;
// The tallest page the line counter can make: 55 lines at 12 points (51 counted lines, and
// the three more a schedule heading can add before its page breaks), up to six of them
// Hindi headings at 14 or 16 points, and the footer block of four lines at 10 points (the
// letterhead, with its phone and e-mail line when the practice wants it) and two at 9.
inline constexpr double kTallestPage = kLinePitch * (55 * 12 + 6 * 4 + 4 * 10 + 2 * 9);
// The widest column: the page number at column 118, counted at 12 points.
inline constexpr int kWidestColumn = 118;
// Margins of the printouts on paper and PDF: at least 15 mm (42.5 points) on every side, so
// that nothing is lost to a printer's unprintable edge or a binder. Whole points, because
// Qt's page layout keeps its margins in whole points and the PDF device must match it.
inline constexpr double kMinimumMargin = 43;
inline constexpr double kMarginLeft = kMinimumMargin, kMarginTop = kMinimumMargin,
                        kMarginRight = kMinimumMargin, kMarginBottom = kMinimumMargin;
} // namespace print_geometry

// The 16 colours of the printer palette, as red, green and blue from 0 to 255.
struct PaletteRgb {
    int red = 0, green = 0, blue = 0;
};
PaletteRgb PaletteColourRgb(int index);

// The width of one column of a font: its average character width, in points.
double ColumnUnit(const PrintFont& font);

// A deterministic estimate of the printed width of UTF-8 text, in points, for devices that
// have no fonts: generous for Latin letters, and Devanagari signs that sit on a letter
// take no width.
double EstimatedTextWidth(std::string_view text, const PrintFont& font);

class PageGeometry {
  public:
    // A4 with the printouts' margins.
    PageGeometry();
    // A paper of the given size and margins, all in points.
    PageGeometry(double paperWidth, double paperHeight, double marginLeft, double marginTop,
                 double marginRight, double marginBottom);

    double paperWidth() const { return m_paperWidth; }
    double paperHeight() const { return m_paperHeight; }
    double marginLeft() const { return m_marginLeft; }
    double marginTop() const { return m_marginTop; }
    double areaWidth() const { return m_areaWidth; }
    double areaHeight() const { return m_areaHeight; }
    // Columns are set closer together, and lines, when the area is too small for the widest
    // column or the tallest page; 1 when it is large enough.
    double columnScale() const { return m_columnScale; }
    double lineScale() const { return m_lineScale; }

    // The left edge of a column of a font, from the left of the printable area. Column 1
    // is the left edge of the area.
    double ColumnX(int column, const PrintFont& font) const;
    // What is left of the area's width from a column to the right margin.
    double RoomAt(int column, const PrintFont& font) const;

  private:
    double m_paperWidth, m_paperHeight;
    double m_marginLeft, m_marginTop;
    double m_areaWidth, m_areaHeight;
    double m_columnScale = 1;
    double m_lineScale = 1;
};

// One item of a line to be placed: where it starts and in which font.
struct LineItem {
    int column = 0;
    PrintFont font;
};

// Where a line goes: its height, the baseline below its top and the left edge of each
// item, from the left of the printable area; all in points.
struct PlacedLine {
    double height = 0;
    double baseline = 0;
    std::vector<double> xs;
};

// A line of items; an empty line takes the height of the font in force.
PlacedLine PlaceLine(const PageGeometry& geometry, const std::vector<LineItem>& items,
                     const PrintFont& fontInForce);

} // namespace ori9
