// The lists of the client card and the Today window: rows chosen whole, read only, each
// cell carrying the id of what its row opens.
#pragma once

#include <QString>
#include <QStringList>

class QTableWidget;
class QTableWidgetItem;

namespace ori9 {

// A list with these column heads, one row chosen at a time, never edited in place.
QTableWidget* CardGrid(const char* name, const QStringList& heads);

// A cell showing `text` that carries `key` (the client or consultation its row opens).
QTableWidgetItem* CardCell(const QString& text, long long key = 0);

} // namespace ori9
