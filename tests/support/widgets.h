#pragma once

#include <QApplication>
#include <QObject>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

namespace ori9 {

// The child of `parent` with this object name, as a screen test finds a field or a
// button; fails the test when there is none.
template <class Widget> Widget* Child(const QObject& parent, const char* objectName) {
    auto* child = parent.findChild<Widget*>(QString::fromLatin1(objectName));
    EXPECT_NE(child, nullptr) << "no " << objectName << " in " << qPrintable(parent.objectName());
    return child;
}

// Alt+letter pressed as a user does. A button's Alt key clicks it after the press is
// shown, so the time that takes is let pass.
inline void PressAltKey(QWidget* target, Qt::Key key) {
    QTest::keyClick(target, key, Qt::AltModifier);
    QTest::qWait(250);
}

// Runs `open`, which is expected to show a modal window of type Window; `whileShown` is
// called on that window once it is visible (and should close it). Returns whether one
// was shown.
template <class Window>
bool WhileModalShown(const std::function<void()>& open,
                     const std::function<void(Window&)>& whileShown) {
    bool shown = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<Window*>(top); window && window->isVisible()) {
                shown = true;
                whileShown(*window);
            }
        }
    });
    open();
    return shown;
}

} // namespace ori9
