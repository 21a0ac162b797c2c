#pragma once

#include "core/language.h"
#include "records/letterhead.h"
#include "services/services.h"
#include "tools/number_screening.h"

#include <QDialog>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace ori9 {

// "Number Screening": a pasted list of mobile or vehicle numbers judged against the
// client's date of birth and shown ranked, favourable first; a bad line is reported on
// its own row.
class NumberScreeningWindow final : public QDialog {
    Q_OBJECT
  public:
    using LanguageSource = std::function<Language()>;

    NumberScreeningWindow(Services services, LanguageSource language, const QString& birthDateText,
                          const LetterheadSource& letterhead, QWidget* parent = nullptr);

  private:
    void BuildControls();
    void ConnectControls();
    void Screen();
    void ShowRanked();
    bool ReadyToPrint();
    Printouts::Routine ListRoutine() const;

    Services m_services;
    LanguageSource m_languageSource;
    const LetterheadSource& m_letterhead;
    Language m_language = Language::English;
    std::vector<ScreenedNumber> m_screened;
    std::string m_birthText; // the date of birth the list was screened for

    QLabel* titleLabel = nullptr;
    QLineEdit* m_birthDate = nullptr; // Text1
    QPlainTextEdit* numbersEdit = nullptr;
    QPushButton* screenButton = nullptr;
    QTableWidget* resultTable = nullptr;
    QLabel* summaryLabel = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* previewButton = nullptr;
    QPushButton* pdfButton = nullptr;
    QPushButton* mainMenuButton = nullptr;
};

} // namespace ori9
