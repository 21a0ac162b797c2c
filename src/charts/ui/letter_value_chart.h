#pragma once

#include <QDialog>

class QTableWidget;

namespace ori9 {

// "Calculation of Name Number": the value of every letter A-Z, read from the letter
// table the name check uses, so the chart can never disagree with it.
class LetterValueChart : public QDialog {
    Q_OBJECT

  public:
    explicit LetterValueChart(QWidget* parent = nullptr);

    // The chart itself: rows "Letter", "Value", "Letter", "Value" (A-M, then N-Z).
    const QTableWidget* Chart() const { return m_chart; }

  signals:
    // "Check Name" was chosen: the caller shows the main screen so that a name can be
    // tried at once.
    void checkNameRequested();

  private:
    void CheckName();

    QTableWidget* m_chart;
};

} // namespace ori9
