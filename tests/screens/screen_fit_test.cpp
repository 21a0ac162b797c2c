// Every screen fits the 800 x 600 main window the program is made for: no button lies
// outside the window that holds it, and the lucky-day calendar shows its cells whole.
// A larger main window gives the screens more room.
#include "main_screen_fixture.h"
#include "screen_walk.h"

#include "tools/ui/lucky_days_window.h"

#include <QFontMetrics>
#include <QMdiArea>
#include <QTableWidget>

namespace ori9 {
namespace {

// Whether the whole of the widget can be seen: at every step up to its window it lies
// inside its parent, which would otherwise cut it off.
bool WhollyInside(const QWidget& widget, QString& cutBy) {
    QRect area = widget.rect();
    const QWidget* step = &widget;
    while (!step->isWindow()) {
        area.translate(step->pos());
        const QWidget* parent = step->parentWidget();
        if (!parent->rect().contains(area)) {
            cutBy = parent->objectName().isEmpty()
                        ? QString::fromLatin1(parent->metaObject()->className())
                        : parent->objectName();
            return false;
        }
        step = parent;
    }
    return true;
}

QStringList ButtonsOutOfSight(const QWidget& screen) {
    QStringList faults;
    for (QAbstractButton* button : screen.findChildren<QAbstractButton*>()) {
        QString cutBy;
        if (button->isVisible() && !WhollyInside(*button, cutBy)) {
            faults << QStringLiteral("\"%1\" cut by %2").arg(button->text(), cutBy);
        }
    }
    return faults;
}

// Calendar cells whose day or class word does not fit (Qt shows "1..." then).
QStringList CutCells(const QTableWidget& grid) {
    QStringList cut;
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (int column = 0; column < grid.columnCount(); ++column) {
            const QTableWidgetItem* item = grid.item(row, column);
            if (!item) {
                continue;
            }
            const QRect cell = grid.visualItemRect(item);
            const QFontMetrics metrics(item->font());
            const QStringList lines = item->text().split('\n');
            int widest = 0;
            for (const QString& line : lines) {
                widest = std::max(widest, metrics.horizontalAdvance(line));
            }
            if (widest + 6 > cell.width() || metrics.height() * lines.size() > cell.height()) {
                cut << item->text().replace('\n', ' ');
            }
        }
    }
    return cut;
}

TEST_F(MainScreenTest, EveryScreenFitsTheMainWindowOf800By600) {
    ASSERT_EQ(window->size(), QSize(800, 600));
    QStringList faults;
    for (const QString& fault : ButtonsOutOfSight(screen())) {
        faults << "main screen: " + fault;
    }
    int calendars = 0;
    VisitEveryScreen(*window, [&](const ShownScreen& shown) {
        const QString where =
            QStringLiteral("%1 (%2)").arg(shown.screen->windowTitle(), shown.openedBy);
        if (!shown.inMainWindow && (shown.screen->frameGeometry().width() > 800 ||
                                    shown.screen->frameGeometry().height() > 600)) {
            faults << QStringLiteral("%1 is %2 x %3")
                          .arg(where)
                          .arg(shown.screen->frameGeometry().width())
                          .arg(shown.screen->frameGeometry().height());
        }
        for (const QString& fault : ButtonsOutOfSight(*shown.screen)) {
            faults << where + ": " + fault;
        }
        if (auto* lucky = qobject_cast<LuckyDaysWindow*>(shown.screen)) {
            ++calendars;
            const QStringList cut = CutCells(*Child<QTableWidget>(*lucky, "calendarGrid"));
            if (!cut.isEmpty()) {
                faults << where + ": calendar cells cut: " + cut.join(", ");
            }
        }
    });
    EXPECT_EQ(calendars, 1);
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join('\n'));
}

TEST_F(MainScreenTest, TheMainWindowCanBeEnlargedAndTheMainScreenGrowsWithIt) {
    const QSize screenBefore = screen().size();
    window->resize(1024, 740);
    QApplication::processEvents();
    EXPECT_EQ(window->size(), QSize(1024, 740));
    EXPECT_GT(screen().width(), screenBefore.width() + 150);
    EXPECT_GT(screen().height(), screenBefore.height() + 100);
    EXPECT_TRUE(ButtonsOutOfSight(screen()).isEmpty());
}

} // namespace
} // namespace ori9
