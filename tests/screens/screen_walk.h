#pragma once

// Opens every screen the shell can open, as the operator does: a menu item through its
// Alt key and the item's letter, a main-screen button by a click. While a screen is shown
// the test looks at it; then it is closed and the next one opened.
#include "shell/ui/main_window.h"
#include "shell/ui/screen_openers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace ori9 {

// The letter of a caption's Alt key ("Pre&view" -> 'V'), or a null character.
inline QChar MnemonicLetter(const QString& caption) {
    const QKeySequence key = QKeySequence::mnemonic(caption);
    if (key.isEmpty()) {
        return {};
    }
    return QChar(key[0].key()).toUpper();
}

// The menus that lead from the menu bar to an item, outermost first.
inline std::vector<QMenu*> MenuPath(const QMenuBar& bar, QAction* item) {
    std::vector<QMenu*> path;
    QAction* step = item;
    // Up to the bar's own menu (a bar too narrow for its menus lists some twice).
    while (step && !bar.actions().contains(step)) {
        QMenu* holder = nullptr;
        for (QObject* owner : step->associatedObjects()) {
            // A submenu's own action also names the submenu it opens: not its holder.
            if (auto* menu = qobject_cast<QMenu*>(owner); menu && menu != step->menu()) {
                holder = menu;
            }
        }
        if (!holder) {
            break;
        }
        path.insert(path.begin(), holder);
        step = holder->menuAction();
    }
    return path;
}

// Chooses a menu item with the keyboard: Alt and the menu's letter, then the letters of
// the submenus and of the item.
inline void ChooseByKeys(MainWindow& window, QAction* item) {
    const std::vector<QMenu*> path = MenuPath(*window.menuBar(), item);
    ASSERT_FALSE(path.empty()) << qPrintable(item->objectName());
    const QChar menuLetter = MnemonicLetter(path.front()->title());
    ASSERT_FALSE(menuLetter.isNull())
        << qPrintable(path.front()->title()) << " for " << qPrintable(item->objectName());
    QTest::keyClick(&window, menuLetter.toLatin1(), Qt::AltModifier);
    if (!QApplication::activePopupWidget()) {
        // The bar may still be in its keyboard mode from the screen just closed: Esc
        // leaves it, as the operator would press it.
        QTest::keyClick(&window, Qt::Key_Escape);
        QTest::qWait(20);
        QTest::keyClick(&window, menuLetter.toLatin1(), Qt::AltModifier);
    }
    for (std::size_t level = 1; level <= path.size(); ++level) {
        QAction* next = level < path.size() ? path[level]->menuAction() : item;
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr) << "no menu open for " << qPrintable(next->text());
        const QChar letter = MnemonicLetter(next->text());
        ASSERT_FALSE(letter.isNull()) << qPrintable(next->text());
        QTest::keyClick(popup, letter.toLatin1());
    }
}

struct ShownScreen {
    QString openedBy;          // the menu item's or the button's object name
    QWidget* screen = nullptr; // the screen itself (inside its child-window frame, if any)
    bool inMainWindow = false; // a child window of the main window, under its menu bar
};

// Opens every screen of the shell's table in turn and calls `look` while it is shown.
inline void VisitEveryScreen(MainWindow& window,
                             const std::function<void(const ShownScreen&)>& look) {
    auto closeScreen = [](QWidget* shown) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(shown->parentWidget())) {
            frame->close();
        } else {
            shown->close();
        }
    };
    for (const ScreenOpener& opener : ScreenOpeners()) {
        QStringList ways = opener.menuItems;
        if (!opener.button.isEmpty()) {
            ways << opener.button;
        }
        for (const QString& way : ways) {
            // The keys go to the main window, as after any screen the operator closed.
            window.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
            QSet<QWidget*> before;
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->isVisible()) {
                    before.insert(top);
                }
            }
            QSet<QMdiSubWindow*> framesBefore;
            for (QMdiSubWindow* frame : window.ChildWindowArea().subWindowList()) {
                framesBefore.insert(frame);
            }
            // A modal screen is looked at from inside its own event loop.
            QTimer probe;
            probe.setInterval(20);
            QObject::connect(&probe, &QTimer::timeout, [&] {
                QWidget* modal = QApplication::activeModalWidget();
                if (modal && !before.contains(modal) && modal->isVisible()) {
                    before.insert(modal);
                    look({way, modal, false});
                    closeScreen(modal);
                }
            });
            probe.start();
            if (QAction* item = window.Action(way)) {
                ChooseByKeys(window, item);
            } else {
                QAbstractButton* button = window.Screen().ScreenButton(way);
                EXPECT_NE(button, nullptr) << qPrintable(way);
                if (button) {
                    QTest::mouseClick(button, Qt::LeftButton);
                }
            }
            QTest::qWait(30);
            probe.stop();
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->isVisible() && !before.contains(top) && !qobject_cast<QMenu*>(top)) {
                    look({way, top, false});
                    closeScreen(top);
                }
            }
            for (QMdiSubWindow* frame : window.ChildWindowArea().subWindowList()) {
                if (!framesBefore.contains(frame) && frame->widget() &&
                    frame->widget() != &window.Screen()) {
                    look({way, frame->widget(), true});
                    closeScreen(frame->widget());
                }
            }
            if (QWidget* popup = QApplication::activePopupWidget()) {
                popup->close();
            }
            QApplication::processEvents();
        }
    }
}

} // namespace ori9
