#include "shell/ui/goodbye_screen.h"
#include "support/qt_app.h"

#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

namespace ori9 {
namespace {

// A screen that never closes would hang the test; after this long it is closed with
// a result that no path of the screen itself gives.
constexpr int kSafetyMs = 10000;
constexpr int kClosedBySafety = 42;

void CloseBySafety(QDialog& screen) {
    QTimer::singleShot(kSafetyMs, &screen, [&screen] { screen.done(kClosedBySafety); });
}

TEST(GoodbyeScreen, ClosesItselfAfterItsTime) {
    EnsureQtApp();
    GoodbyeScreen screen(50);
    EXPECT_EQ(screen.windowTitle(), "ORI-9 Numerology");
    CloseBySafety(screen);
    EXPECT_EQ(screen.exec(), QDialog::Accepted);
}

TEST(GoodbyeScreen, ClosesAtOnceWhenClicked) {
    EnsureQtApp();
    GoodbyeScreen screen(60000);
    CloseBySafety(screen);
    QTimer::singleShot(0, &screen, [&screen] {
        const QPointF at(screen.width() / 2.0, screen.height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, screen.mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&screen, &press);
    });
    EXPECT_EQ(screen.exec(), QDialog::Accepted);
}

TEST(GoodbyeScreen, DrawsItsFramesWhileShown) {
    EnsureQtApp();
    GoodbyeScreen screen(60000);
    screen.show();
    const QImage frame = screen.grab().toImage();
    EXPECT_EQ(frame.size(), screen.size());
    // The digits are drawn over the sky: the picture is not one gradient column.
    bool differsAcrossARow = false;
    const int y = frame.height() / 2 - 30;
    for (int x = 1; x < frame.width() && !differsAcrossARow; ++x) {
        differsAcrossARow = frame.pixel(x, y) != frame.pixel(0, y);
    }
    EXPECT_TRUE(differsAcrossARow);
}

TEST(GoodbyeFarewell, ShowsTheScreenUntilItHasClosed) {
    EnsureQtApp();
    QWidget parent;
    bool closedBySafety = false;
    QTimer::singleShot(kSafetyMs, &parent, [&closedBySafety] {
        if (auto* screen = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            closedBySafety = true;
            screen->done(kClosedBySafety);
        }
    });
    GoodbyeFarewell farewell(50);
    farewell.ShowGoodbye(&parent); // returns once the screen has closed itself
    EXPECT_FALSE(closedBySafety);
}

} // namespace
} // namespace ori9
