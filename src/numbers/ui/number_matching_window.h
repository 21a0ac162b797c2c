#pragma once

#include "core/date.h"
#include "core/language.h"
#include "services/services.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ori9 {

class UpperCaseLineEdit;

// "Number Matching for House, Plot, ...": whether a house, shop, vehicle or telephone
// number suits a date of birth, and which numbers would when it does not. The screen
// keeps its own copy of the date; the language is the main screen's when it opens.
class NumberMatchingWindow : public QDialog {
    Q_OBJECT
  public:
    NumberMatchingWindow(Services services, Language language, const QString& birthDateText,
                         QWidget* parent = nullptr);

    // The matching: run by "Ma&tching" and whenever the number or the date field is left.
    void CheckNN();
    void Reset();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildFields(const QString& birthDateText);
    void LayOut();
    void ConnectControls();
    void RefuseDate(const char* message);

    Services m_services;
    Language m_language;
    int m_basePoints;

    QComboBox* m_numberKind = nullptr;     // Combo1: house, plot, vehicle ...
    UpperCaseLineEdit* m_number = nullptr; // Text1
    QLineEdit* m_birthDate = nullptr;      // Text2
    QLineEdit* m_verdict = nullptr;        // Text3
    QLineEdit* m_suggested = nullptr;      // Text4: the suggested numbers
    QLineEdit* totalBox = nullptr;         // the number's total, as the verdict was read
    QLineEdit* reducedBox = nullptr;       // the total reduced to one digit
    QLineEdit* birthNumberBox = nullptr;
    QPushButton* m_matching = nullptr;
    QPushButton* m_reset = nullptr;
    QPushButton* m_mainMenu = nullptr;

    std::optional<Date> m_birth; // the last date of birth that passed the date rule
    bool m_accepted = true;
    bool m_dateError = false;
    bool m_checking = false; // a field left while the matching runs does not run it again
};

} // namespace ori9
