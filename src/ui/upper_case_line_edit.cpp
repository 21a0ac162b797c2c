/*
 * Keys with no text, or with text that is already capital, pass through unchanged. Any other key
 * reaches QLineEdit as a copy with upper-cased text and the same key, modifiers, repeat and count.
 */
#include "ui/upper_case_line_edit.h"

#include <QKeyEvent>

namespace ori9 {

void UpperCaseLineEdit::keyPressEvent(QKeyEvent* event) {
    const QString upper = event->text().toUpper();
    if (!event->text().isEmpty() && upper != event->text()) {
        QKeyEvent capital(event->type(), event->key(), event->modifiers(), upper,
                          event->isAutoRepeat(), static_cast<ushort>(event->count()));
        QLineEdit::keyPressEvent(&capital);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace ori9
