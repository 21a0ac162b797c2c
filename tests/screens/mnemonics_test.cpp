// Every Alt key of a window does one thing: the menu bar's letters and the letters of the
// screen under it (buttons, labels of fields, tick boxes) never meet, nor do two items of
// one menu. A shared letter makes Alt only move the focus, and the menu never opens.
#include "main_screen_fixture.h"
#include "screen_walk.h"

#include "matching/ui/match_making_window.h"

#include <QCheckBox>
#include <QMap>
#include <QTimer>

namespace ori9 {
namespace {

using Owners = QMap<QChar, QStringList>;

void AddOwner(Owners& owners, const QString& caption) {
    const QChar letter = MnemonicLetter(caption);
    if (!letter.isNull()) {
        owners[letter] << caption;
    }
}

// The Alt keys of a screen: its buttons, tick boxes and the labels that lead to a field.
Owners ScreenMnemonics(const QWidget& screen) {
    Owners owners;
    for (QAbstractButton* button : screen.findChildren<QAbstractButton*>()) {
        if (button->isVisible()) {
            AddOwner(owners, button->text());
        }
    }
    for (QLabel* label : screen.findChildren<QLabel*>()) {
        if (label->isVisible() && label->buddy()) {
            AddOwner(owners, label->text());
        }
    }
    return owners;
}

Owners MenuBarMnemonics(MainWindow& window) {
    Owners owners;
    for (QAction* menu : window.menuBar()->actions()) {
        AddOwner(owners, menu->text());
    }
    return owners;
}

QStringList Clashes(const Owners& owners, const QString& where) {
    QStringList clashes;
    for (auto it = owners.begin(); it != owners.end(); ++it) {
        if (it.value().size() > 1) {
            clashes << QStringLiteral("%1: Alt+%2 is %3")
                           .arg(where, QString(it.key()), it.value().join(QStringLiteral(", ")));
        }
    }
    return clashes;
}

Owners Together(Owners first, const Owners& second) {
    for (auto it = second.begin(); it != second.end(); ++it) {
        first[it.key()] << it.value();
    }
    return first;
}

TEST_F(MainScreenTest, NoTwoItemsOfOneMenuShareAnAltKey) {
    QStringList clashes = Clashes(MenuBarMnemonics(*window), "menu bar");
    for (QMenu* menu : window->menuBar()->findChildren<QMenu*>()) {
        Owners owners;
        for (QAction* item : menu->actions()) {
            AddOwner(owners, item->text());
        }
        clashes << Clashes(owners, menu->title());
    }
    EXPECT_TRUE(clashes.isEmpty()) << qPrintable(clashes.join('\n'));
}

TEST_F(MainScreenTest, NoScreenSharesAnAltKeyWithTheMenuBarOrWithItself) {
    const Owners bar = MenuBarMnemonics(*window);
    QStringList clashes =
        Clashes(Together(bar, ScreenMnemonics(screen())), QStringLiteral("main screen"));
    QStringList visited;
    VisitEveryScreen(*window, [&](const ShownScreen& shown) {
        const QString where =
            QStringLiteral("%1 (%2)").arg(shown.screen->windowTitle(), shown.openedBy);
        visited << shown.openedBy;
        const Owners own = ScreenMnemonics(*shown.screen);
        clashes << Clashes(shown.inMainWindow ? Together(bar, own) : own, where);
    });
    EXPECT_TRUE(clashes.isEmpty()) << qPrintable(clashes.join('\n'));
    // The walk reached the screens of every kind: child windows, dialogs, modal screens.
    for (const char* way :
         {"Dailymnu1", "dailyShareButton", "Toolsmnu2", "Toolsmnu1", "Toolsmnu3", "matchButton",
          "Chartsmnu2", "saveButton", "previewButton", "Headermnu1", "Printmnu13"}) {
        EXPECT_TRUE(visited.contains(QString::fromLatin1(way))) << way;
    }
}

TEST_F(MainScreenTest, AltCThenFOrAOpensAChart) {
    const struct {
        Qt::Key item;
        const char* chart;
    } cases[] = {{Qt::Key_F, "RelationshipChart"}, {Qt::Key_A, "LetterValueChart"}};
    for (const auto& c : cases) {
        window->activateWindow(); // back from the chart before
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QString shown;
        QTimer probe; // the chart is modal: it is seen from inside its own event loop
        probe.setInterval(10);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                shown = QString::fromLatin1(modal->metaObject()->className());
                modal->close();
            }
        });
        probe.start();
        QTest::keyClick(window.get(), Qt::Key_C, Qt::AltModifier);
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr) << "Alt+C opened no menu";
        QTest::keyClick(menu, c.item);
        probe.stop();
        EXPECT_EQ(shown, QString("ori9::") + c.chart);
    }
}

TEST_F(MainScreenTest, AltKeysOfTheMainScreenPressItsButtonsAndTickItsBoxes) {
    // Alt+K is Match-Making (Alt+C belongs to the Charts menu).
    QTest::keyClick(Text1(), Qt::Key_K, Qt::AltModifier);
    QWidget* match = nullptr;
    // An Alt key presses its button the way a click does, a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (qobject_cast<MatchMakingWindow*>(top) && top->isVisible()) {
                match = top;
            }
        }
        return match != nullptr;
    }));
    ASSERT_NE(match, nullptr) << "Alt+K opened no match making";
    match->close();
    // Alt+O ticks the monthly box (Alt+M opens the Match-Making menu).
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const bool monthly = Check2()->isChecked();
    QTest::keyClick(Text1(), Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Check2()->isChecked() != monthly; }));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // Alt+D opens the Daily menu.
    QTest::keyClick(Text1(), Qt::Key_D, Qt::AltModifier);
    auto* daily = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->title(), "&Daily");
    daily->close();
}

} // namespace
} // namespace ori9
