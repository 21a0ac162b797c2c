/*
 * Creates labels and buttons with the shared caption font, object names and no auto-default, so
 * every screen builds them alike.
 */
#include "ui/widget_factory.h"

#include "ui/fonts.h"

#include <QLabel>
#include <QPushButton>

namespace ori9 {

QLabel* CaptionLabel(const QString& text, int points, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(CaptionFont(points, true));
    if (buddy) {
        label->setBuddy(buddy);
    }
    return label;
}

QPushButton* NamedButton(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    if (name) {
        button->setObjectName(QString::fromLatin1(name));
    }
    // With autoDefault off, Enter typed in a field of a dialog does not press this button.
    button->setAutoDefault(false);
    return button;
}

QPushButton* CaptionButton(const QString& caption, const char* name, QWidget* parent) {
    QPushButton* button = NamedButton(caption, name, parent);
    // CaptionButton is NamedButton with its font changed afterwards.
    button->setFont(CaptionFont(9, true));
    return button;
}

} // namespace ori9
