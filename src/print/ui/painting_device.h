// The print device over QPainter: paints the printouts on a QPrinter (paper, PDF or the
// print preview) or on a QPdfWriter.
#pragma once

#include "print/page_geometry.h"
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

// The 16 colours of the printer palette.
QColor PaletteColour(int index);

class PaintingDevice final : public PrintDevice {
  public:
    // `painter` must be active on `pages`. Its origin is the top left of the printable area.
    PaintingDevice(QPainter& painter, QPagedPaintDevice& pages);

    void SetFont(const PrintFont& font) override;
    void Print(int column, std::string_view text) override;
    void Decorate(Decoration decoration, int column) override;
    void DecorateWithMark(Decoration decoration, int column, std::string_view mark) override;
    void PrintImage(int column, std::string_view png, double width, double height) override;
    void EndLine() override;
    void NewPage() override;
    // Ends the painter: the printer or PDF writer finishes the document.
    void EndDocument() override;
    // Measured with the Qt font that paints the text.
    double TextWidth(std::string_view text) const override;
    double RoomAt(int column) const override;

    const PageGeometry& geometry() const { return m_geometry; }
    // Columns are set closer together, and lines, when the page is too small for the widest
    // column or the tallest page; 1 when it is large enough.
    double columnScale() const { return m_geometry.columnScale(); }
    double lineScale() const { return m_geometry.lineScale(); }
    // The pages something was put on (or left blank on purpose).
    int pagesStarted() const { return m_pagesStarted; }

  private:
    struct Item {
        int column = 0;
        double x = 0; // device pixels, once the line is placed
        QString text;
        const PrintFont* font = nullptr;
        std::optional<Decoration> decoration;
    };
    void DrawWithinPage(const Item& item, double baseline);
    void OpenPage();

    const QFont& QtFont(const PrintFont& font);
    void PaintDecoration(const Item& item, double top, double height);

    QPainter& m_painter;
    QPagedPaintDevice& m_pages;
    double m_pixelsPerPoint = 1;
    PageGeometry m_geometry;
    QRectF m_area;    // the printable area in device pixels, from (0, 0)
    double m_top = 0; // top of the next line
    int m_pagesStarted = 0;
    bool m_pageOpen = false;
    bool m_ended = false;
    const PrintFont* m_font = nullptr; // the font in force, an entry of m_fonts
    std::map<std::string, std::pair<PrintFont, QFont>> m_fonts; // by a key of the font
    std::vector<Item> m_line;
};

} // namespace ori9
