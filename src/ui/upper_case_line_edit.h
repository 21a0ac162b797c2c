#pragma once

#include <QLineEdit>

namespace ori9 {

// A line edit that turns every typed character into its capital before it reaches the
// field. Text the program puts in with setText() is left as it is.
class UpperCaseLineEdit : public QLineEdit {
    Q_OBJECT
  public:
    using QLineEdit::QLineEdit;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace ori9
