// Ends the process once the first paint of a window is over (or `afterMs` later): the
// queued call runs after the whole frame (the window and every child) has been drawn and
// flushed. Installed on the application by the start-up probes.
#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

namespace ori9 {

class FirstFrameExit : public QObject {
  public:
    explicit FirstFrameExit(int afterMs) : m_afterMs(afterMs) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            const auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && widget->isWindow()) {
                m_seen = true;
                QTimer::singleShot(m_afterMs, [] { _exit(0); });
            }
        }
        return false;
    }

  private:
    int m_afterMs;
    bool m_seen = false;
};

} // namespace ori9
