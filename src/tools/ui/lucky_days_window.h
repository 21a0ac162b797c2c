#pragma once

#include "core/current_person.h"
#include "core/date.h"
#include "core/language.h"
#include "records/letterhead.h"
#include "services/services.h"
#include "tools/lucky_calendar.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QVBoxLayout;

namespace ori9 {

// "Lucky Days": a month of the person's days in the colour of their class, the daily
// general reading of the chosen day, and a search for the next favourable days.
class LuckyDaysWindow final : public QWidget {
    Q_OBJECT
  public:
    // The language is asked again on every change, as the main screen may change it.
    using LanguageSource = std::function<Language()>;

    LuckyDaysWindow(Services services, const CurrentPerson& person, LanguageSource language,
                    const LetterheadSource& letterhead, QWidget* parent = nullptr);

    const Date& SelectedDay() const { return m_selected; }

  private:
    void BuildControls();
    void BuildCalendar(QVBoxLayout& page);
    QLayout* BuildDayAndSearch();
    void ConnectControls();
    void ShowMonth(CalendarMonth month, const Date& selected);
    void Select(const Date& day);
    void ShowLegend(Language language);
    void ShowWeekdayHeads(Language language);
    void FindFavourableDays();
    Printouts::Routine MonthRoutine() const;
    void CloseScreen();
    Language CurrentLanguage() const;

    Services m_services;
    CurrentPerson m_person;
    LanguageSource m_languageSource;
    const LetterheadSource& m_letterhead;

    CalendarMonth m_month;
    Date m_selected;
    std::vector<CalendarDay> m_days;
    std::vector<CalendarDay> m_found;

    QLabel* titleLabel = nullptr;
    QLabel* personLabel = nullptr;
    QLabel* monthLabel = nullptr;
    QPushButton* previousMonthButton = nullptr;
    QPushButton* nextMonthButton = nullptr;
    QTableWidget* calendarGrid = nullptr;
    QLabel* dayLabel = nullptr;
    QLabel* legend = nullptr;            // the three classes, in the main screen's language
    QListWidget* m_dayReading = nullptr; // List1: the chosen day's reading
    QLineEdit* fromDate = nullptr;
    QSpinBox* countBox = nullptr;
    QPushButton* findButton = nullptr;
    QListWidget* foundList = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* previewButton = nullptr;
    QPushButton* pdfButton = nullptr;
    QPushButton* mainMenuButton = nullptr;
};

} // namespace ori9
