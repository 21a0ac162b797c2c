#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace ori9 {

// The captions and buttons every screen builds alike.

// A caption in the bold caption font; with a buddy, its Alt key moves to that field.
QLabel* CaptionLabel(const QString& text, int points, QWidget* buddy = nullptr,
                     QWidget* parent = nullptr);

// A button in the screens' bold 9-point caption font, named `name` (when given) for the
// registry and the tests, and never pressed by Enter in a field.
QPushButton* CaptionButton(const QString& caption, const char* name, QWidget* parent = nullptr);

// The same in the dialog's own font.
QPushButton* NamedButton(const QString& caption, const char* name, QWidget* parent = nullptr);

} // namespace ori9
