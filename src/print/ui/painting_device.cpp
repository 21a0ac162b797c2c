#include "print/ui/painting_device.h"

#include <QFontMetricsF>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace ori9 {

namespace {

// Where a face is set: Times New Roman and Arial in their metric twins, the Hindi font
// bytes (already turned into Unicode) in a Devanagari font. Devanagari typed into a line of
// another face (an address, a letterhead line) is set in the same Devanagari font.
QStringList FamiliesOf(const std::string& face) {
    if (face == faces::kArial) {
        return {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                QStringLiteral("Noto Sans Devanagari")};
    }
    if (face == faces::kBhasha) {
        return {QStringLiteral("Noto Sans Devanagari"), QStringLiteral("Noto Serif Devanagari")};
    }
    return {QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman"),
            QStringLiteral("Noto Sans Devanagari")};
}

std::string FontKey(const PrintFont& font) {
    return font.face + '/' + std::to_string(font.points) + (font.bold ? "b" : "") +
           (font.underline ? "u" : "") + '/' + std::to_string(font.colour);
}

} // namespace

QColor PaletteColour(int index) {
    const PaletteRgb rgb = PaletteColourRgb(index);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

PaintingDevice::PaintingDevice(QPainter& painter, QPagedPaintDevice& pages)
    : m_painter(painter), m_pages(pages) {
    const int resolution = pages.logicalDpiY();
    m_pixelsPerPoint = resolution / 72.0;
    const QPageLayout layout = pages.pageLayout();
    const QRectF paper = layout.fullRect(QPageLayout::Point);
    const QMarginsF margins = layout.margins(QPageLayout::Point);
    m_geometry = PageGeometry(paper.width(), paper.height(), margins.left(), margins.top(),
                              margins.right(), margins.bottom());
    m_area = QRectF(0, 0, m_geometry.areaWidth() * m_pixelsPerPoint,
                    m_geometry.areaHeight() * m_pixelsPerPoint);
    SetFont(PrintFont{});
}

const QFont& PaintingDevice::QtFont(const PrintFont& font) {
    auto [entry, added] = m_fonts.try_emplace(FontKey(font));
    if (added) {
        QFont qfont(QString(), -1);
        qfont.setFamilies(FamiliesOf(font.face));
        qfont.setPointSizeF(font.points);
        qfont.setBold(font.bold);
        qfont.setUnderline(font.underline);
        entry->second = {font, QFont(qfont, m_painter.device())};
    }
    return entry->second.second;
}

void PaintingDevice::SetFont(const PrintFont& font) {
    QtFont(font);
    m_font = &m_fonts.find(FontKey(font))->second.first;
}

double PaintingDevice::TextWidth(std::string_view text) const {
    const QFont& font = m_fonts.find(FontKey(*m_font))->second.second;
    const QFontMetricsF metrics(font, m_painter.device());
    return metrics.horizontalAdvance(
               QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) /
           m_pixelsPerPoint;
}

double PaintingDevice::RoomAt(int column) const {
    return m_geometry.RoomAt(column, *m_font);
}

void PaintingDevice::Print(int column, std::string_view text) {
    m_line.push_back({column, 0,
                      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), m_font,
                      std::nullopt});
}

void PaintingDevice::Decorate(Decoration decoration, int column) {
    m_line.push_back({column, 0, QString(), m_font, decoration});
}

void PaintingDevice::DecorateWithMark(Decoration decoration, int column, std::string_view mark) {
    m_line.push_back({column, 0,
                      QString::fromUtf8(mark.data(), static_cast<qsizetype>(mark.size())), m_font,
                      decoration});
}

// The image is painted at once, at the top of the line now being filled.
void PaintingDevice::PrintImage(int column, std::string_view png, double width, double height) {
    OpenPage();
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(png.data()),
                            static_cast<int>(png.size()), "PNG")) {
        return;
    }
    const double x = m_geometry.ColumnX(column, *m_font) * m_pixelsPerPoint;
    m_painter.drawImage(QRectF(x, m_top, width * m_pixelsPerPoint, height * m_pixelsPerPoint),
                        image);
}

void PaintingDevice::EndLine() {
    OpenPage();
    std::vector<LineItem> items;
    for (const Item& item : m_line) {
        items.push_back({item.column, *item.font});
    }
    const PlacedLine placed = PlaceLine(m_geometry, items, *m_font);
    for (std::size_t i = 0; i < m_line.size(); ++i) {
        m_line[i].x = placed.xs[i] * m_pixelsPerPoint;
    }
    const double height = placed.height * m_pixelsPerPoint;
    const double baseline = m_top + placed.baseline * m_pixelsPerPoint;
    const PrintFont* current = nullptr;
    for (const Item& item : m_line) {
        if (item.decoration) {
            PaintDecoration(item, m_top, height);
            current = nullptr;
            continue;
        }
        if (item.font != current) {
            m_painter.setFont(m_fonts.find(FontKey(*item.font))->second.second);
            m_painter.setPen(PaletteColour(item.font->colour));
            current = item.font;
        }
        DrawWithinPage(item, baseline);
    }
    m_line.clear();
    m_top += height;
}

// The printouts wrap their lines to the room they are given; a text that would still run
// past the right edge of the page (a column beside another) is narrowed to end there, so
// nothing is cut off.
void PaintingDevice::DrawWithinPage(const Item& item, double baseline) {
    const QFontMetricsF metrics(m_painter.font(), m_painter.device());
    const double room = m_area.width() - item.x;
    if (item.text.size() * metrics.maxWidth() > room) {
        const double width = metrics.horizontalAdvance(item.text);
        if (width > room && room > 0) {
            m_painter.save();
            m_painter.translate(item.x, baseline);
            m_painter.scale(room / width, 1.0);
            m_painter.drawText(QPointF(0, 0), item.text);
            m_painter.restore();
            return;
        }
    }
    m_painter.drawText(QPointF(item.x, baseline), item.text);
}

// A page is taken from the printer when something is put on it, so a new page that nothing
// follows leaves no blank sheet at the end; a new page called for twice in a row leaves a
// blank one, as the layout records it.
void PaintingDevice::OpenPage() {
    if (m_pageOpen) {
        return;
    }
    if (m_pagesStarted > 0) {
        m_pages.newPage(); // the printer starts on its first page by itself
    }
    ++m_pagesStarted;
    m_pageOpen = true;
    m_top = 0;
}

void PaintingDevice::NewPage() {
    if (!m_line.empty()) {
        EndLine();
    }
    OpenPage();
    m_pageOpen = false;
}

void PaintingDevice::EndDocument() {
    if (!m_line.empty()) {
        EndLine();
    }
    if (!m_ended && m_painter.isActive()) {
        m_painter.end();
    }
    m_ended = true;
}

// The ornaments are drawn, so that no decorative font must be installed: a band of
// lozenges between two rules for the border, a ring around a nine-pointed star for the
// emblem.
void PaintingDevice::PaintDecoration(const Item& item, double top, double height) {
    const QColor colour = PaletteColour(item.font->colour);
    const double em = item.font->points * m_pixelsPerPoint;
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing);
    if (*item.decoration == Decoration::Border) {
        // Thirteen glyphs of the border font, each one em wide, kept inside the page.
        const double left = item.x;
        const double right = std::min(m_area.width(), left + 13 * em * m_geometry.columnScale());
        const double band = 0.5 * em * m_geometry.lineScale();
        const double middle = top + height / 2;
        m_painter.setPen(QPen(colour, 0.06 * em));
        m_painter.drawLine(QPointF(left, middle - band / 2), QPointF(right, middle - band / 2));
        m_painter.drawLine(QPointF(left, middle + band / 2), QPointF(right, middle + band / 2));
        const int count = std::max(1, static_cast<int>((right - left) / (band * 1.2)));
        const double step = (right - left) / count;
        m_painter.setBrush(colour);
        for (int i = 0; i < count; ++i) {
            const double cx = left + step * (i + 0.5);
            const double r = band * 0.38;
            m_painter.drawPolygon(QPolygonF({QPointF(cx, middle - r), QPointF(cx + r, middle),
                                             QPointF(cx, middle + r), QPointF(cx - r, middle)}));
        }
    } else {
        // Too large for its column: the emblem is centred on the page.
        const double diameter = std::min(height, em * m_geometry.lineScale()) * 0.95;
        const QPointF centre(m_area.width() / 2, top + height / 2);
        const double r = diameter / 2;
        m_painter.setPen(QPen(colour, r * 0.04));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawEllipse(centre, r, r);
        m_painter.setPen(QPen(colour, r * 0.015));
        m_painter.drawEllipse(centre, r * 0.88, r * 0.88);
        QPolygonF star;
        for (int i = 0; i < 9; ++i) {
            const double angle = -std::numbers::pi / 2 + i * 4 * 2 * std::numbers::pi / 9;
            star << centre + QPointF(std::cos(angle), std::sin(angle)) * r * 0.8;
        }
        QColor fill = colour;
        fill.setAlpha(60);
        m_painter.setBrush(fill);
        m_painter.setPen(QPen(colour, r * 0.02));
        m_painter.drawPolygon(star, Qt::WindingFill);
        m_painter.setBrush(colour);
        for (const QPointF& point : star) {
            m_painter.drawEllipse(point, r * 0.035, r * 0.035);
        }
        m_painter.setBrush(Qt::white);
        m_painter.drawEllipse(centre, r * 0.22, r * 0.22);
        QFont digit(QStringLiteral("Liberation Serif"));
        digit.setPixelSize(static_cast<int>(r * 0.3));
        digit.setBold(true);
        m_painter.setFont(digit);
        m_painter.setPen(colour);
        if (!item.text.isEmpty()) {
            m_painter.drawText(
                QRectF(centre.x() - r * 0.22, centre.y() - r * 0.22, r * 0.44, r * 0.44),
                Qt::AlignCenter, item.text);
        }
    }
    m_painter.restore();
}

} // namespace ori9
