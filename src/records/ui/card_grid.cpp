/*
 * Builds the tables used by the client card and the Today window, and the cells that go in them.
 * Rows are chosen whole, one at a time, and never edited in place. Each cell can carry a key under
 * Qt::UserRole, which the card reads back from column 0 to find the record a row stands for.
 */
#include "records/ui/card_grid.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableWidget>

namespace ori9 {

QTableWidget* CardGrid(const char* name, const QStringList& heads) {
    auto* grid = new QTableWidget(0, static_cast<int>(heads.size()));
    grid->setObjectName(QString::fromLatin1(name));
    grid->setHorizontalHeaderLabels(heads);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows are told apart by the keys in their cells, not by row numbers, so the row header is
    // hidden.
    grid->verticalHeader()->setVisible(false);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setTabKeyNavigation(false);
    return grid;
}

QTableWidgetItem* CardCell(const QString& text, long long key) {
    auto* item = new QTableWidgetItem(text);
    // Amount cells and other cells that open nothing keep the default key of 0.
    item->setData(Qt::UserRole, key);
    return item;
}

} // namespace ori9
