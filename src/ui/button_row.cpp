/*
 * Builds a footer row: the `left` widgets in order, then a stretch that pushes `right` to the far
 * end.
 */
#include "ui/button_row.h"

#include <QHBoxLayout>
#include <QWidget>

namespace ori9 {

QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> left, QWidget* right) {
    auto* row = new QHBoxLayout;
    for (QWidget* widget : left) {
        row->addWidget(widget);
    }
    row->addStretch();
    row->addWidget(right);
    return row;
}

} // namespace ori9
