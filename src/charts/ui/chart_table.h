#pragma once

#include <QString>

class QDialog;
class QHBoxLayout;
class QTableWidget;
class QTableWidgetItem;

namespace ori9 {

// The charts are pictures of a table: nothing in them can be edited, selected or
// focused (so Ctrl+C and Ctrl+M always reach the chart's buttons).
void MakeReadOnlyChart(QTableWidget* chart);

// Sizes the chart's height to show all its rows, with no empty space below them.
void FitChartToRows(QTableWidget* chart);

// A centred "&Main Menu" button that closes the chart, with Ctrl+M doing the same.
QHBoxLayout* MainMenuRow(QDialog* chart);

// One centred, read-only cell.
QTableWidgetItem* ChartCell(const QString& text);

} // namespace ori9
