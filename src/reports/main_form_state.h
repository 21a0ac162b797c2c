// The state of the main screen's form, free of any widget: the person typed in, what the
// checks have accepted of it, the questions already answered, the way out and the report
// mode. The screen forwards its events here and shows what the state decides.
#pragma once

#include "core/current_person.h"
#include "core/date.h"
#include "core/language.h"
#include "core/letter_table.h"
#include "core/person.h"
#include "reports/report_item.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace ori9 {

// The fields a message of the form sends the operator back to.
enum class FormField { Name, Date, EndYear, DailyFrom, DailyTo };

// Where the person on the form came from. A person opened from the saved clients is not
// asked about a bad name total: the client has been asked before.
enum class PersonOrigin { Typed, SavedClients };

// What the form's fields hold now, as typed (UTF-8).
struct FormEntries {
    std::string name;
    std::optional<std::string> spelling; // the Roman spelling chosen for a Devanagari name
    std::string date;
    std::string language; // the language box: "English" or "Hindi"
    bool yearly = false, monthly = false, daily = false;
    std::string startYear, endYear, startMonth;
    std::string dailyFrom, dailyTo;
};

// The screen as the form state sees it: the fields it reads, the messages and questions it
// puts to the operator, the focus, and the two results it shows. The main screen is one;
// the tests have a recording one.
class MainFormView {
  public:
    virtual ~MainFormView() = default;
    virtual FormEntries Entries() const = 0;
    virtual bool HasFocus(FormField field) const = 0;
    virtual void Tell(std::string_view message) = 0; // a message with an OK button
    virtual bool RetryOrCancel(std::string_view message, std::string_view title) = 0; // Retry
    virtual bool YesOrNo(std::string_view message, std::string_view title) = 0;       // Yes
    virtual void Focus(FormField field) = 0;
    virtual void ShowName(const std::string& name) = 0;
    virtual void ShowDate(const std::string& date) = 0;
    // The name check is over: show the accepted reading, or no numbers when none is.
    virtual void ShowReading() = 0;
    // The numbers on the screen belong to a name or a date no longer there.
    virtual void ClearReading() = 0;
};

class MainFormState {
  public:
    explicit MainFormState(std::string language) : m_lng(std::move(language)) {}

    // ---- Events the screen forwards -------------------------------------------------
    // The screen has put its first person and periods on the form.
    void Load(MainFormView& view);
    // The name check (and with it the date check and the verdict).
    void CheckName(MainFormView& view);
    void NameLeft(MainFormView& view);
    void DateLeft(MainFormView& view);
    void LanguageLeft(MainFormView& view);
    // A name and a date were put on the form (a saved client, a corrected spelling).
    void PersonShown(MainFormView& view);
    void SetOrigin(PersonOrigin origin) { m_origin = origin; }
    // New: no person, no numbers.
    void New();

    // Before a report or a save: the person on the screen is the checked one (checked now
    // when it changed since); false when a message was shown.
    bool ConfirmPersonOnScreen(MainFormView& view);
    // The same, and the periods are usable.
    bool ConfirmPersonForReport(MainFormView& view);
    // The two daily dates read as dates; false when a message was shown.
    bool DailyRangeOk(MainFormView& view);

    // The way out: the name field reads "EXIT" while the exit question is asked, and the
    // name comes back when the answer is no.
    void Exit(MainFormView& view);
    void PrepareForExit(MainFormView& view);
    void ExitCancelled(MainFormView& view);
    void ChooseClosing() { m_closingChosen = true; }

    // The report mode: ReportItem::All2 while the window Preview opened is open, None else.
    void SetMode(ReportItem mode) { m_mode = mode; }
    // The letter table names are counted with (the program's own unless chosen); the next
    // name check counts with it.
    void SetLetterTable(LetterTable table) { m_letterTable = table; }
    LetterTable Table() const { return m_letterTable; }

    // ---- What the form holds ---------------------------------------------------------
    // The person as every other screen sees it, with the periods as the fields hold them.
    CurrentPerson Current(const FormEntries& now) const;
    bool Accepted() const { return m_accepted; }
    const PersonReading& Reading() const { return m_person; }
    const std::string& NameOk() const { return m_nameOk; }
    int LuckyNumber() const { return m_luckyNumber; }
    int BirthNumber() const { return m_birthNumber; }
    const Date& DateOfBirth() const { return m_dob; }
    // The language of the reading shown (the language box's, once a reading adopted it).
    Language ShownLanguage() const { return LanguageFromText(m_lng); }
    const std::string& VerdictWord() const { return m_verdictWord; }
    ReportItem Mode() const { return m_mode; }
    PersonOrigin Origin() const { return m_origin; }
    bool ClosingChosen() const { return m_closingChosen; }

    // The month name for the starting-month box's text, when it is a month number.
    static std::optional<std::string> StartMonthName(std::string_view monthText);

  private:
    void Inform(MainFormView& view, std::string_view message, FormField field);
    void TakeOrRefuseName(MainFormView& view, const NameReading& reading);
    bool AskToChangeBadName(MainFormView& view, const std::string& name);
    void BirthDateCheck(MainFormView& view);
    void DisplayStep(const FormEntries& entries);
    void ForgetReading();
    void ClearReading(MainFormView& view);
    bool PeriodsOk(MainFormView& view);

    std::string m_lng; // the language text the reading was last shown in

    // The accepted person and its reading.
    std::string m_nameOk = " ";
    int m_luckyNumber = 0;
    int m_birthNumber = 0;
    Date m_dob;
    PersonReading m_person;
    bool m_accepted = false; // the name and the date on the screen are m_person's
    std::string m_acceptedName, m_acceptedDate; // the texts they were read from
    std::string m_acceptedDevanagari;           // the accepted name as typed, when Devanagari
    std::string m_verdictWord;

    // What the last checks found.
    bool m_nameAcc = true;
    bool m_dobErr = false;
    bool m_checkSpoke = false; // the last name check showed a message
    std::string m_dobTxt;      // the date text last tested
    std::string m_checkedName; // the name text the last check read

    // The bad-total question is asked once per name: the name it was last asked about.
    std::optional<std::string> m_badNameAsked;
    bool m_putOffBadNameQuestion = false; // the name was left for the date field
    bool m_badNamePending = false;        // the question waits until the date is left
    PersonOrigin m_origin = PersonOrigin::Typed;

    // The way out.
    bool m_exitFlg = false;
    bool m_closingChosen = false; // the operator chose to close the program
    std::optional<std::string> m_nameBeforeExit;

    ReportItem m_mode = ReportItem::None;
    LetterTable m_letterTable = LetterTable::Chaldean;
};

} // namespace ori9
