#pragma once

#include "core/language.h"

#include <QDialog>
#include <QFont>
#include <QStringList>

#include <functional>

class QListWidget;

namespace ori9 {

class DataFolder;

// "Bad Numbers Chart": the 27 bad name totals and, for the one chosen, what the
// characteristics file says about it. The language is asked of the main screen each
// time a number is chosen, so the chart follows the main screen's language box.
class BadNumbersChart : public QDialog {
    Q_OBJECT

  public:
    BadNumbersChart(const DataFolder& data, std::function<Language()> currentLanguage,
                    QWidget* parent = nullptr);

    // Chooses a bad number as if the user had clicked it; other numbers are ignored.
    void ChooseNumber(int badNumber);

    QStringList ListedNumbers() const; // the list of bad numbers, top to bottom
    int ChosenNumber() const;
    QString CurrentKey() const { return m_key; } // e.g. "11LKY"
    QStringList ShownTexts() const;              // the lines of the text list
    QFont TextListFont() const;                  // the font of the text list

  private:
    void ShowTexts(int badNumber);

    const DataFolder& m_data;
    std::function<Language()> m_currentLanguage;
    QListWidget* m_numbers;
    QListWidget* m_texts;
    QString m_key;
};

} // namespace ori9
