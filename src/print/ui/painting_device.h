// The print device over QPainter: paints the printouts on a QPrinter (paper, PDF or the
// print preview) or on a QPdfWriter.
#pragma once

#include "print/print_device.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include <map>
#include <optional>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace ori9 {

// The page geometry the painting device works to, in points.
namespace print_geometry {
// A line is this many times the largest point size printed on it (the line pitch of
// Times New Roman and its Liberation twin).
inline constexpr double kLinePitch = 1.15;
// Average character widths in em, as the fonts' own tables give them: Times New Roman
// 821/2048, Arial 904/2048. "Bhasha" and the ornaments use the Times width.
inline constexpr double kTimesAverageWidth = 821.0 / 2048.0;
inline constexpr double kArialAverageWidth = 904.0 / 2048.0;
// The tallest page the line counter can make: 55 lines at 12 points (51 counted lines, and
// the three more a schedule heading can add before its page breaks) and the footer block of
// three lines at 10 points and two at 9.
inline constexpr double kTallestPage = kLinePitch * (55 * 12 + 3 * 10 + 2 * 9);
// The widest column: the page number at column 118, counted at 12 points.
inline constexpr int kWidestColumn = 118;
// Margins of the printouts on paper and PDF (left, top, right, bottom).
inline constexpr double kMarginLeft = 18, kMarginTop = 24, kMarginRight = 18, kMarginBottom = 24;
} // namespace print_geometry

// The 16 colours of the printer palette.
QColor PaletteColour(int index);

class PaintingDevice final : public PrintDevice {
  public:
    // `painter` must be active on `pages`. Its origin is the top left of the printable area.
    PaintingDevice(QPainter& painter, QPagedPaintDevice& pages);

    void SetFont(const PrintFont& font) override;
    void Print(int column, std::string_view text) override;
    void Decorate(Decoration decoration, int column) override;
    void EndLine() override;
    void NewPage() override;
    // Ends the painter: the printer or PDF writer finishes the document.
    void EndDocument() override;

    // Columns are set closer together, and lines, when the page is too small for the widest
    // column or the tallest page; 1 when it is large enough.
    double columnScale() const { return m_columnScale; }
    double lineScale() const { return m_lineScale; }
    // The pages something was put on (or left blank on purpose).
    int pagesStarted() const { return m_pagesStarted; }

  private:
    struct Item {
        double x = 0; // device pixels
        QString text;
        const PrintFont* font = nullptr;
        std::optional<Decoration> decoration;
    };
    void DrawWithinPage(const Item& item, double baseline);
    void OpenPage();

    const QFont& QtFont(const PrintFont& font);
    double ColumnX(int column, const PrintFont& font) const;
    void PaintDecoration(const Item& item, double top, double height);

    QPainter& m_painter;
    QPagedPaintDevice& m_pages;
    double m_pixelsPerPoint = 1;
    QRectF m_area; // the printable area in device pixels, from (0, 0)
    double m_columnScale = 1;
    double m_lineScale = 1;
    double m_top = 0; // top of the next line
    int m_pagesStarted = 0;
    bool m_pageOpen = false;
    bool m_ended = false;
    const PrintFont* m_font = nullptr; // the font in force, an entry of m_fonts
    std::map<std::string, std::pair<PrintFont, QFont>> m_fonts; // by a key of the font
    std::vector<Item> m_line;
};

} // namespace ori9
