#pragma once

#include "core/current_person.h"
#include "core/date.h"
#include "core/language.h"
#include "daily/daily_list.h"
#include "daily/daily_prediction.h"
#include "daily/printed_days.h"
#include "records/letterhead.h"
#include "services/services.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ori9 {

// What the two daily screens share: the person's boxes, the prediction date and its day
// buttons, the list of the day's prediction and the print job that collects days.
// DailyGeneralWindow and DailyShareWindow differ only in the kind of prediction.
class DailyWindow : public QWidget {
    Q_OBJECT
  public:
    // The language is asked again on every day button, as the main screen may change it
    // while this screen is open.
    using LanguageSource = std::function<Language()>;

    // The days collected for the next print, in the order they were selected.
    const std::vector<SelectedDay>& SelectedDays() const { return m_job; }

  protected:
    struct Captions {
        const char* objectName;
        const char* windowTitle;
        const char* title;
        const char* selectButton;
    };

    DailyWindow(DailyKind kind, const Captions& captions, Services services,
                const CurrentPerson& person, LanguageSource language,
                const LetterheadSource& letterhead, QWidget* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls(const Captions& captions);
    QLayout* BuildFields();
    void ConnectControls();
    void Open(const CurrentPerson& person);
    void SetLanguage();
    void MoveTo(const Date& date);
    void Predict();
    void SelectToPrint();
    void GoToPrint();
    void PreviewJob();
    void SaveJobAsPdf();
    void CloseScreen();
    void ShowSelectedCount();
    Printouts::Routine JobRoutine() const;
    QString JobFileName() const;
    bool HandleShortcut(int key);

    DailyKind m_kind;
    Services m_services;
    LanguageSource m_languageSource;
    const LetterheadSource& m_letterhead;

    Language m_language = Language::English;
    int m_fontSize = 10;                   // the list shows two points more
    Date m_date;                           // the prediction date
    std::optional<DailyReading> m_reading; // the prediction last shown
    std::vector<SelectedDay> m_job;

    QLabel* titleLabel = nullptr;
    QLineEdit* m_name = nullptr;           // Text1
    QLineEdit* m_birthDate = nullptr;      // Text2
    QLineEdit* m_predictionDate = nullptr; // Text3
    QListWidget* m_readingLines = nullptr; // List1: the reading of the day
    QLabel* selectedDaysLabel = nullptr;
    QPushButton* previousDayButton = nullptr;
    QPushButton* todayButton = nullptr;
    QPushButton* nextDayButton = nullptr;
    QPushButton* selectToPrintButton = nullptr;
    QPushButton* goToPrintButton = nullptr;
    QPushButton* previewButton = nullptr;
    QPushButton* pdfButton = nullptr;
    QPushButton* mainMenuButton = nullptr;
};

} // namespace ori9
