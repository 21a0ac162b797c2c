/*
 * Helpers the chart dialogs share: making a table read-only, fitting its height to its rows,
 * making centred cells, and building a centred Main Menu row. FitChartToRows must run after all
 * cells are set, since the row heights come from their contents.
 */
#include "charts/ui/chart_table.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>

namespace ori9 {

void MakeReadOnlyChart(QTableWidget* chart) {
    chart->setEditTriggers(QAbstractItemView::NoEditTriggers);
    chart->setSelectionMode(QAbstractItemView::NoSelection);
    // With no focus on the table, key presses reach the dialog's shortcuts.
    chart->setFocusPolicy(Qt::NoFocus);
    chart->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

void FitChartToRows(QTableWidget* chart) {
    chart->resizeRowsToContents();
    // The height adds the frame at top and bottom, the header when it is shown, and then each row.
    int height = 2 * chart->frameWidth();
    if (!chart->horizontalHeader()->isHidden()) {
        height += chart->horizontalHeader()->sizeHint().height();
    }
    for (int row = 0; row < chart->rowCount(); ++row) {
        height += chart->rowHeight(row);
    }
    // With the scroll bar off, the fixed height alone decides what shows, and no width goes to a
    // bar.
    chart->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chart->setFixedHeight(height);
}

QTableWidgetItem* ChartCell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    // Only enabled: the cell can be neither selected nor edited.
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

QHBoxLayout* MainMenuRow(QDialog* chart) {
    // Parented to the chart, so the dialog deletes it.
    auto* mainMenu = new QPushButton(QStringLiteral("&Main Menu"), chart);
    QObject::connect(mainMenu, &QPushButton::clicked, chart, &QDialog::reject);
    QObject::connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+M")), chart),
                     &QShortcut::activated, chart, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(mainMenu);
    row->addStretch();
    return row;
}

} // namespace ori9
