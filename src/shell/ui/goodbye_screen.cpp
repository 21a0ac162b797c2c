#include "shell/ui/goodbye_screen.h"

#include "core/message_texts.h"
#include "ui/fonts.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ori9 {

namespace {

constexpr int kFrameMs = 40;             // 25 frames a second
constexpr double kTurnsPerSecond = 0.25; // the ring of digits turns once in 4 seconds

} // namespace

GoodbyeScreen::GoodbyeScreen(int timeoutMs, QWidget* parent)
    : QDialog(parent), m_timeoutMs(std::max(timeoutMs, 1)) {
    setWindowTitle(QString::fromLatin1(messages::kProgramTitle));
    setFixedSize(520, 360);

    m_closeTimer.setSingleShot(true);
    m_closeTimer.setInterval(m_timeoutMs);
    connect(&m_closeTimer, &QTimer::timeout, this, &QDialog::accept);
    m_frameTimer.setInterval(kFrameMs);
    connect(&m_frameTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    m_shownFor.start();
}

void GoodbyeScreen::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The clock starts when the screen is seen, not when it is built.
    m_shownFor.restart();
    m_closeTimer.start();
    m_frameTimer.start();
}

void GoodbyeScreen::mousePressEvent(QMouseEvent* event) {
    QDialog::mousePressEvent(event);
    accept();
}

double GoodbyeScreen::Progress() const {
    return std::clamp(static_cast<double>(m_shownFor.elapsed()) / m_timeoutMs, 0.0, 1.0);
}

void GoodbyeScreen::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // A deep evening sky, darker at the bottom.
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0.0, QColor(32, 24, 72));
    sky.setColorAt(1.0, QColor(8, 6, 24));
    painter.fillRect(rect(), sky);

    const double progress = Progress();
    const double seconds = m_shownFor.elapsed() / 1000.0;
    const QPointF centre(width() / 2.0, height() / 2.0 - 30);
    const double radius = 110;

    // The nine digits on a turning ring, fading out over the whole show.
    painter.setFont(CaptionFont(20, true));
    const int digitAlpha = static_cast<int>(255 * (1.0 - 0.85 * progress));
    for (int digit = 1; digit <= 9; ++digit) {
        const double angle = 2 * std::numbers::pi * (seconds * kTurnsPerSecond + (digit - 1) / 9.0);
        const QPointF at(centre.x() + radius * std::cos(angle),
                         centre.y() + radius * std::sin(angle));
        // Each digit glows in its own hue so the ring reads as a wheel.
        QColor colour = QColor::fromHsv((digit - 1) * 40, 160, 255);
        colour.setAlpha(digitAlpha);
        painter.setPen(colour);
        painter.drawText(QRectF(at.x() - 20, at.y() - 20, 40, 40), Qt::AlignCenter,
                         QString::number(digit));
    }

    painter.setPen(QColor(240, 220, 160));
    painter.setFont(CaptionFont(18, true));
    painter.drawText(QRectF(centre.x() - 150, centre.y() - 20, 300, 40), Qt::AlignCenter,
                     QStringLiteral("ORI-9"));

    // The farewell line rises into view during the first half of the show.
    const double rise = std::min(1.0, progress * 2);
    QColor lineColour(255, 255, 255, static_cast<int>(255 * rise));
    painter.setPen(lineColour);
    painter.setFont(CaptionFont(14, true));
    const double lineTop = height() - 60 + 20 * (1.0 - rise);
    painter.drawText(QRectF(0, lineTop, width(), 30), Qt::AlignCenter, FarewellLine());
}

void GoodbyeFarewell::ShowGoodbye(QWidget* parent) {
    GoodbyeScreen screen(m_timeoutMs, parent);
    screen.exec();
}

} // namespace ori9
