#pragma once

#include "core/language.h"
#include "records/ui/card_texts.h"
#include "services/services.h"
#include "store/consultation_book.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QTableWidget;

namespace ori9 {

// "Today": the practice's day at a glance. The birthdays of today and the next 7 days,
// the follow-ups due by then, and every client who owes a fee; Enter or a double-click on
// a row opens the client's card. "Birthday Letters for This Week" prints the letters of
// the week's birthdays in one step, each in its client's language. The register worker
// reads the list: the window shows at once and fills when the answer comes.
class TodayWindow : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kDaysAhead = 7;

    TodayWindow(Services services, Language language, std::function<void(long long)> openCard,
                QWidget* parent = nullptr);

    // Reads the list again (after a change, or when another desk changed the register).
    void Refresh();
    void PrintBirthdayLetters();
    void SaveBirthdayLetters();

  signals:
    // The list has arrived and is shown.
    void refreshed();

  private:
    void LayOut();
    void ConnectControls();
    void Show(const DueList& due);
    Printouts::Routine LettersRoutine() const;
    void RecordLetters(bool pdf);
    QString Text(const CardText& text) const { return Said(text, m_language); }

    Services m_services;
    Language m_language;
    std::function<void(long long)> m_openCard;
    std::optional<DueList> m_due;

    QLabel* m_state = nullptr;             // stateLabel
    QTableWidget* m_birthdays = nullptr;   // birthdayGrid
    QTableWidget* m_followUps = nullptr;   // followUpGrid
    QTableWidget* m_unpaid = nullptr;      // unpaidGrid
    QPushButton* m_letters = nullptr;      // birthdayLettersButton
    QPushButton* m_lettersPdf = nullptr;   // lettersPdfButton
    QPushButton* m_shareLetters = nullptr; // shareLettersButton
    QPushButton* m_close = nullptr;        // closeButton
};

} // namespace ori9
