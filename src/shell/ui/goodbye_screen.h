#pragma once

#include "services/farewell.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

namespace ori9 {

// The goodbye screen shown on the way out: the digits 1 to 9 circle round the
// program's name and fade while a farewell line appears. It closes itself after the
// given time, or at once when clicked.
class GoodbyeScreen : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kDefaultTimeoutMs = 8000;

    explicit GoodbyeScreen(int timeoutMs = kDefaultTimeoutMs, QWidget* parent = nullptr);

    static QString FarewellLine() { return QStringLiteral("Thank you for using ORI-9 Numerology"); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // How far the animation has gone, 0 at the start and 1 at the timeout.
    double Progress() const;

    int m_timeoutMs;
    QTimer m_closeTimer;
    QTimer m_frameTimer;
    QElapsedTimer m_shownFor;
};

// The farewell service of the real program: shows the goodbye screen and waits until
// it has closed.
class GoodbyeFarewell final : public Farewell {
  public:
    explicit GoodbyeFarewell(int timeoutMs = GoodbyeScreen::kDefaultTimeoutMs)
        : m_timeoutMs(timeoutMs) {}

    void ShowGoodbye(QWidget* parent) override;

  private:
    int m_timeoutMs;
};

} // namespace ori9
