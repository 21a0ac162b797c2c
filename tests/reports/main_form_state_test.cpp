/*
 * Drives MainFormState, which validates the main form's name and birth date and decides when to
 * ask the operator about a name with a bad total. It also checks the report periods before a
 * report and handles the way out. The state talks to the form only through MainFormView: it reads
 * the entries, tells messages, asks Retry/Cancel or Yes/No questions, moves the focus, writes the
 * name or date back, and shows or clears the reading. RecordingForm stands in for that view,
 * logging everything and replaying scripted answers. Every test starts from the sample person
 * already loaded and accepted.
 */
#include "reports/main_form_state.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace ori9 {
namespace {

// A form as the operator sees it: the fields, what was said and asked in order ("?" before a
// question), where the focus went, and the answers the operator will give.
class RecordingForm : public MainFormView {
  public:
    // What Entries() returns to the state. ShowName and ShowDate write back into it, so trimming
    // or an EXIT written by the state shows up here as the field's new content.
    FormEntries entries;
    std::vector<std::string> said;
    std::vector<FormField> focus;
    std::deque<bool> answers; // Retry / Yes when true
    // HasFocus reports true only for the date field and only while this is set, standing for an
    // operator who has tabbed into the date.
    bool focusOnDate = false;
    // Counts of ShowReading and ClearReading calls, used to tell whether a check ran or a reading
    // was dropped.
    int readingsShown = 0;
    int readingsCleared = 0;

    FormEntries Entries() const override { return entries; }
    bool HasFocus(FormField field) const override {
        return focusOnDate && field == FormField::Date;
    }
    void Tell(std::string_view message) override { said.emplace_back(message); }
    // Both kinds of question share Answer; the second argument is not looked at.
    bool RetryOrCancel(std::string_view message, std::string_view) override {
        return Answer(message);
    }
    bool YesOrNo(std::string_view message, std::string_view) override { return Answer(message); }
    void Focus(FormField field) override { focus.push_back(field); }
    void ShowName(const std::string& name) override { entries.name = name; }
    void ShowDate(const std::string& date) override { entries.date = date; }
    void ShowReading() override { ++readingsShown; }
    void ClearReading() override { ++readingsCleared; }

    // Clears only the logs; the scripted answers and the reading counters are kept.
    void Forget() {
        said.clear();
        focus.clear();
    }

  private:
    // Records the question with a leading "?" so the logs tell questions from plain messages. An
    // unscripted question fails the test and answers false, meaning Cancel or No, so the run can
    // go on.
    bool Answer(std::string_view question) {
        said.push_back("?" + std::string(question));
        EXPECT_FALSE(answers.empty()) << "unexpected question " << question;
        if (answers.empty()) {
            return false;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// The sample person: SURESH GUPTA (46, name number 1), 19/03/1975 (birth number 1).
class MainFormStateTest : public ::testing::Test {
  protected:
    // Rebuilds the form and state and loads the sample, which must be accepted. The load shows the
    // reading once, so readingsShown is 1 afterwards. Forget then drops the load's messages so
    // each test sees only its own.
    void SetUp() override {
        form = RecordingForm();
        state = MainFormState("English");
        form.entries.name = "SURESH GUPTA";
        form.entries.date = "19/03/1975";
        form.entries.language = "English";
        form.entries.startYear = "2026";
        form.entries.endYear = "2027";
        form.entries.startMonth = "12";
        form.entries.dailyFrom = "12/12/2026";
        form.entries.dailyTo = "12/12/2027";
        state.Load(form);
        ASSERT_TRUE(state.Accepted());
        form.Forget();
    }

    RecordingForm form;
    MainFormState state{"English"};
};

// Starts with "?" because it is recorded as a question through Answer.
const std::string kChangeName =
    "?Wish to change name - Suggestion Yes\n\n"
    "Yes: change it now (Tools > Name Correction suggests spellings with a good total); "
    "leaving it as it is keeps it. No: keep the name.";

// Each row sets the name and date, scripts the answers and gives what must follow: acceptance,
// NameOk, the lucky and birth numbers, what was said, where focus went, and optionally the name
// field afterwards. A refused name leaves NameOk as a single space and keeps the previous total,
// 46. A special character answered Retry keeps the typed text, while Cancel empties the field. The
// birth number comes from the day: 15 gives 1+5 = 6, and 19 gives 1+9 = 10, reduced to 1.
TEST_F(MainFormStateTest, TheNameCheckAcceptsRefusesOrAsks) {
    const struct {
        const char* name;
        const char* date;
        std::deque<bool> answers;
        bool accepted;
        const char* nameOk;
        int lucky;
        int birth;
        std::vector<std::string> said;
        std::vector<FormField> focus;
        const char* nameAfter;
    } cases[] = {
        {"RAM", "15/08/1990", {}, true, "RAM", 7, 6, {}, {}, "RAM"},
        {"MOHAN LAL", "19/03/1975", {false}, true, "MOHAN LAL", 29, 1, {kChangeName}, {}, nullptr},
        // Yes: the name is to be changed; the previous total stays.
        {"MOHAN LAL",
         "19/03/1975",
         {true},
         false,
         " ",
         46,
         1,
         {kChangeName},
         {FormField::Name},
         nullptr},
        {"D'SOUZA",
         "19/03/1975",
         {true},
         false,
         " ",
         46,
         1,
         {"?You have entered special character"},
         {FormField::Name},
         "D'SOUZA"},
        {"D'SOUZA",
         "19/03/1975",
         {false},
         false,
         " ",
         46,
         1,
         {"?You have entered special character"},
         {FormField::Name},
         ""},
        {"   ",
         "19/03/1975",
         {},
         false,
         " ",
         46,
         1,
         {"Please Type Your Name"},
         {FormField::Name},
         nullptr},
        {"...",
         "19/03/1975",
         {},
         false,
         " ",
         46,
         1,
         {"The name adds up to 0 and is not accepted"},
         {FormField::Name},
         nullptr},
        // A refused date keeps the last date's birth number; the focus goes to the date.
        {"RAM",
         "31/04/1990",
         {},
         false,
         "RAM",
         7,
         1,
         {"Please enter PROPER date of birth - dd/mm/yyyy"},
         {FormField::Date},
         nullptr},
        {"RAM",
         "",
         {},
         false,
         "RAM",
         7,
         1,
         {"Please enter date of birth"},
         {FormField::Date},
         nullptr},
        // Both wrong: both messages, each back to the name.
        {"   ",
         "1990",
         {},
         false,
         " ",
         46,
         1,
         {"Please Type Your Name", "Please enter PROPER date of birth - dd/mm/yyyy"},
         {FormField::Name, FormField::Name},
         nullptr},
        // Devanagari is counted in its usual Roman spelling.
        {"\u0930\u093e\u092e", " 15/08/1990 ", {}, true, "RAM", 7, 6, {}, {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.date);
        // TEST_F runs SetUp once per test, so each row calls it again to start from the loaded
        // sample.
        SetUp();
        form.entries.name = c.name;
        form.entries.date = c.date;
        form.answers = c.answers;
        state.CheckName(form);
        EXPECT_EQ(state.Accepted(), c.accepted);
        EXPECT_EQ(state.NameOk(), c.nameOk);
        EXPECT_EQ(state.LuckyNumber(), c.lucky);
        EXPECT_EQ(state.BirthNumber(), c.birth);
        EXPECT_EQ(form.said, c.said);
        EXPECT_EQ(form.focus, c.focus);
        EXPECT_EQ(form.readingsShown, 2); // the load's and this check's
        if (c.nameAfter) {
            EXPECT_EQ(form.entries.name, c.nameAfter);
        }
        // Every scripted answer was used, so exactly as many questions were asked as the row
        // expected.
        EXPECT_TRUE(form.answers.empty());
    }
}

TEST_F(MainFormStateTest, TheAcceptedPersonIsWhatOtherScreensSee) {
    form.entries.name = "RAM";
    form.entries.date = " 10/08/1990\t";
    form.entries.yearly = true;
    form.entries.dailyTo = "31/12/2027";
    state.CheckName(form);
    EXPECT_EQ(form.entries.date, "10/08/1990"); // the field is trimmed
    // Current combines the state's checked person with the period fields of the entries passed in,
    // such as yearly, startYearText and dailyToText.
    const CurrentPerson person = state.Current(form.entries);
    EXPECT_TRUE(person.accepted);
    EXPECT_EQ(person.nameOk, "RAM");
    EXPECT_EQ(person.luckyNumber, 7);
    EXPECT_EQ(person.birthNumber, 1);
    EXPECT_EQ(person.dateOfBirth, (Date{10, 8, 1990}));
    EXPECT_EQ(person.verdictWord, "Un-Favourable"); // 7 against 1
    EXPECT_TRUE(person.yearly);
    EXPECT_EQ(person.startYearText, "2026");
    EXPECT_EQ(person.dailyToText, "31/12/2027");
    EXPECT_EQ(state.Reading().name.lkyTag, "97LKY");

    // A refused name forgets the reading but not the last total.
    form.entries.name = "...";
    state.CheckName(form);
    EXPECT_FALSE(state.Current(form.entries).accepted);
    // Once the name is refused the verdict word is empty, while the lucky number still shows RAM's
    // 7.
    EXPECT_EQ(state.Current(form.entries).verdictWord, "");
    EXPECT_EQ(state.Current(form.entries).luckyNumber, 7);
}

// The bad-total question is remembered against the exact name text, so doubling a space counts as
// a new name. After Yes, checking the unchanged name again accepts it silently. New wipes that
// memory, and a person whose origin is the saved clients skips the question altogether.
TEST_F(MainFormStateTest, TheBadTotalQuestionIsAskedOnceForAName) {
    form.entries.name = "MOHAN LAL";
    form.answers = {false}; // keep it
    state.CheckName(form);
    state.CheckName(form);
    EXPECT_EQ(form.said, std::vector<std::string>{kChangeName});

    form.Forget();
    form.entries.name = "MOHAN  LAL"; // another name: asked again
    form.answers = {true};
    state.CheckName(form);
    EXPECT_FALSE(state.Accepted());
    state.CheckName(form); // left as it was after Yes: kept, not asked again
    EXPECT_EQ(form.said, std::vector<std::string>{kChangeName});
    EXPECT_TRUE(state.Accepted());
    EXPECT_EQ(state.NameOk(), "MOHAN  LAL");

    // A new person with the same name is asked again.
    form.Forget();
    state.New();
    form.answers = {false};
    state.CheckName(form);
    EXPECT_EQ(form.said, std::vector<std::string>{kChangeName});

    // A saved client is never asked.
    form.Forget();
    state.SetOrigin(PersonOrigin::SavedClients);
    form.entries.name = "PRIYA VERMA";
    state.CheckName(form);
    EXPECT_TRUE(form.said.empty());
    EXPECT_TRUE(state.Accepted());
}

// With the focus already on the date, NameLeft puts off the bad-total question so typing is not
// interrupted. DateLeft then asks it once the focus is elsewhere, and Yes sends the focus back to
// the name.
TEST_F(MainFormStateTest, ABadNameLeftForTheDateIsAskedAboutWhenTheDateIsLeft) {
    form.entries.name = "PRIYA VERMA"; // 31, a bad total
    form.focusOnDate = true;
    state.NameLeft(form);
    EXPECT_TRUE(form.said.empty()); // the operator goes on typing the date
    EXPECT_TRUE(state.Accepted());

    form.focusOnDate = false;
    form.answers = {true}; // change it
    state.DateLeft(form);
    EXPECT_EQ(form.said, std::vector<std::string>{kChangeName});
    EXPECT_FALSE(state.Accepted());
    EXPECT_EQ(form.focus, std::vector<FormField>{FormField::Name});
}

TEST_F(MainFormStateTest, AfterYesTheNameMayBeChangedOrLeftAsItIs) {
    // New, a bad name, Tab, the date, Tab, Yes: the focus goes back to the name.
    state.New();
    form.entries.name = "PRIYA VERMA"; // 31, a bad total
    form.entries.date = "";
    state.NameLeft(form);
    form.entries.date = "23/08/1985";
    form.answers = {true};
    state.DateLeft(form);
    ASSERT_EQ(form.said, std::vector<std::string>{kChangeName});
    ASSERT_EQ(form.focus.back(), FormField::Name);
    EXPECT_FALSE(state.Accepted());

    // Leaving the name as it is (a click into the date): the name is kept, the focus stays
    // where the operator put it, and Save goes on without a word.
    form.Forget();
    form.focusOnDate = true;
    state.NameLeft(form);
    EXPECT_TRUE(form.said.empty());
    EXPECT_TRUE(form.focus.empty());
    EXPECT_TRUE(state.Accepted());
    EXPECT_EQ(state.NameOk(), "PRIYA VERMA");
    EXPECT_TRUE(state.ConfirmPersonOnScreen(form));
    EXPECT_TRUE(form.said.empty());

    // Save straight after Yes, without leaving the name: kept too.
    SetUp();
    state.New();
    form.entries.name = "PRIYA VERMA";
    form.entries.date = "23/08/1985";
    form.answers = {true};
    state.DateLeft(form);
    form.Forget();
    EXPECT_TRUE(state.ConfirmPersonOnScreen(form));
    EXPECT_TRUE(form.said.empty());
    EXPECT_EQ(state.NameOk(), "PRIYA VERMA");

    // Or the name is changed to a good one.
    SetUp();
    state.New();
    form.entries.name = "PRIYA VERMA";
    form.entries.date = "23/08/1985";
    form.answers = {true};
    state.DateLeft(form);
    form.Forget();
    form.entries.name = "PRIYAA VERMA";
    state.NameLeft(form);
    EXPECT_TRUE(form.said.empty());
    EXPECT_TRUE(state.Accepted());
    EXPECT_EQ(state.NameOk(), "PRIYAA VERMA");
}

// The second round proves New forgets the No given in the first, so the same name and date raise
// the question again.
TEST_F(MainFormStateTest, AfterNewTheSamePersonTypedAgainIsCheckedAgain) {
    for (int round = 0; round < 2; ++round) {
        state.New();
        form.Forget();
        form.entries.name = "PRIYA VERMA";
        form.entries.date = "";
        state.NameLeft(form);
        form.entries.date = "23/08/1985";
        form.answers = {false};
        state.DateLeft(form);
        EXPECT_EQ(form.said, std::vector<std::string>{kChangeName}) << "round " << round;
        EXPECT_TRUE(state.Accepted()) << "round " << round;
    }
}

// Each row leaves either the name or the date with the given entries. It then checks the messages,
// the focus moves, how many readings were cleared, and how many were shown during the call. A
// short date such as "1/1/1990" is reported when the name is left but passes silently back to the
// name when the date is left. An EXIT name skips the check. Leaving an unchanged date rechecks
// only if the name changed.
TEST_F(MainFormStateTest, LeavingAFieldChecksWhatChanged) {
    using Said = std::vector<std::string>;
    using Focus = std::vector<FormField>;
    const struct {
        const char* what;
        bool nameLeft; // else the date is left
        const char* name;
        const char* date;
        Said said;
        Focus focus;
        int cleared;
        int checks;
    } cases[] = {
        {"name, unchanged date", true, "RAM", "19/03/1975", {}, {}, 0, 1},
        {"name, empty", true, "", "19/03/1975", {"Please Type Your Name"}, {FormField::Name}, 1, 0},
        {"name, short date",
         true,
         "RAM",
         "1/1/1990",
         {"Enter Proper Date of Birth"},
         {FormField::Date},
         0,
         0},
        {"name, no date", true, "RAM", "", {}, {FormField::Date}, 0, 0},
        {"name, wrong date",
         true,
         "RAM",
         "31/04/1990",
         {"Please enter PROPER date of birth - dd/mm/yyyy"},
         {FormField::Date},
         1,
         0},
        {"name, EXIT", true, "EXIT", "1/1/1990", {}, {FormField::Date}, 0, 0},
        {"date, unchanged", false, "SURESH GUPTA", "19/03/1975", {}, {}, 0, 0},
        {"date, unchanged, name changed", false, "RAM", "19/03/1975", {}, {}, 0, 1},
        {"date, changed", false, "SURESH GUPTA", "15/08/1990", {}, {}, 0, 1},
        {"date, wrong",
         false,
         "SURESH GUPTA",
         "31/04/1990",
         {"Please enter PROPER date of birth - dd/mm/yyyy"},
         {FormField::Date},
         1,
         0},
        {"date, short", false, "SURESH GUPTA", "1/1/1990", {}, {FormField::Name}, 0, 0},
        {"date, no name", false, "", "15/08/1990", {}, {FormField::Name}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        form.entries.name = c.name;
        form.entries.date = c.date;
        const int shownBefore = form.readingsShown;
        // Calls one of the two handlers, chosen by the row's nameLeft flag.
        c.nameLeft ? state.NameLeft(form) : state.DateLeft(form);
        EXPECT_EQ(form.said, c.said);
        EXPECT_EQ(form.focus, c.focus);
        EXPECT_EQ(form.readingsCleared, c.cleared);
        EXPECT_EQ(form.readingsShown - shownBefore, c.checks);
    }
}

// The language box counts only when its text differs from the language in use. Then the check
// reruns and the verdict word comes back in the Hindi font bytes, the same bytes as the Hindi
// favourable word.
TEST_F(MainFormStateTest, TheLanguageIsAdoptedWhenTheBoxChanges) {
    state.LanguageLeft(form);
    EXPECT_EQ(form.readingsShown, 1); // unchanged: no check
    form.entries.language = "Hindi";
    state.LanguageLeft(form);
    EXPECT_EQ(form.readingsShown, 2);
    EXPECT_EQ(state.ShownLanguage(), Language::Hindi);
    EXPECT_EQ(state.VerdictWord(), "SauBa");
}

// An answer of true is queued for every row, but only the special-character row asks. Its Retry
// leaves the name refused, so the confirm fails with the focus on the name. A name typed over
// without leaving the field still passes, because the confirm checks the current entries.
// 29/02/1900 is refused because 1900 is not a leap year. The end year is compared with the start
// only while the yearly box is ticked.
TEST_F(MainFormStateTest, BeforeAReportThePersonAndThePeriodsAreConfirmed) {
    using Said = std::vector<std::string>;
    const struct {
        const char* what;
        const char* name;
        const char* date;
        bool yearly;
        const char* endYear;
        bool ok;
        Said said;
        std::vector<FormField> focus;
    } cases[] = {
        {"the checked person", "SURESH GUPTA", "19/03/1975", false, "2027", true, {}, {}},
        {"typed over, not left", "RAM", "19/03/1975", false, "2027", true, {}, {}},
        {"no name",
         "  ",
         "19/03/1975",
         false,
         "2027",
         false,
         {"Please Type Your Name"},
         {FormField::Name}},
        {"no date",
         "RAM",
         " ",
         false,
         "2027",
         false,
         {"Please enter date of birth"},
         {FormField::Date}},
        {"wrong date",
         "RAM",
         "29/02/1900",
         false,
         "2027",
         false,
         {"Please enter PROPER date of birth - dd/mm/yyyy"},
         {FormField::Date}},
        {"refused name",
         "R'",
         "19/03/1975",
         false,
         "2027",
         false,
         {"?You have entered special character"},
         {FormField::Name}},
        {"end year before start",
         "RAM",
         "19/03/1975",
         true,
         "2020",
         false,
         {"The ending year of the Yearly Predictions is before the starting year"},
         {FormField::EndYear}},
        {"years unticked", "RAM", "19/03/1975", false, "2020", true, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        form.entries.name = c.name;
        form.entries.date = c.date;
        form.entries.yearly = c.yearly;
        form.entries.endYear = c.endYear;
        form.answers = {true};
        EXPECT_EQ(state.ConfirmPersonForReport(form), c.ok);
        EXPECT_EQ(form.said, c.said);
        EXPECT_EQ(form.focus, c.focus);
    }
}

// The question put off by NameLeft is asked before the report. No keeps the name and lets the
// report go on.
TEST_F(MainFormStateTest, APendingQuestionIsAskedBeforeAReport) {
    form.entries.name = "PRIYA VERMA";
    form.focusOnDate = true;
    state.NameLeft(form);
    form.answers = {false}; // keep it
    EXPECT_TRUE(state.ConfirmPersonOnScreen(form));
    EXPECT_EQ(form.said, std::vector<std::string>{kChangeName});
}

// The starting date is checked first, then the ending date. An empty ending date gets the same
// message as a wrong one. After the loop the last row's start of 30/04/2025 is paired with an
// equal end, and a one-day range passes.
TEST_F(MainFormStateTest, TheDailyRangeMustReadAsDates) {
    const struct {
        const char* from;
        const char* to;
        const char* said;
        FormField focus;
    } cases[] = {
        {"31/04/2025", "30/04/2025",
         "Please enter PROPER Starting Date of Daily Predictions - dd/mm/yyyy",
         FormField::DailyFrom},
        {"30/04/2025", "31/04/2025",
         "Please enter PROPER Ending Date of Daily Predictions - dd/mm/yyyy", FormField::DailyTo},
        {"30/04/2025", "", "Please enter PROPER Ending Date of Daily Predictions - dd/mm/yyyy",
         FormField::DailyTo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.to);
        SetUp();
        form.entries.dailyFrom = c.from;
        form.entries.dailyTo = c.to;
        EXPECT_FALSE(state.DailyRangeOk(form));
        EXPECT_EQ(form.said, std::vector<std::string>{c.said});
        EXPECT_EQ(form.focus, std::vector<FormField>{c.focus});
    }
    form.entries.dailyTo = "30/04/2025";
    form.Forget();
    EXPECT_TRUE(state.DailyRangeOk(form));
    EXPECT_TRUE(form.said.empty());
}

TEST_F(MainFormStateTest, TheWayOutShowsExitAndBringsTheNameBack) {
    EXPECT_FALSE(state.ClosingChosen());
    state.Exit(form);
    EXPECT_EQ(form.entries.name, "EXIT");
    EXPECT_TRUE(state.ClosingChosen());
    state.PrepareForExit(form); // the exit question: the name before EXIT is kept
    state.ExitCancelled(form);
    EXPECT_EQ(form.entries.name, "SURESH GUPTA");
    // Leaving the name after a cancelled exit does not write EXIT again.
    state.NameLeft(form);
    EXPECT_EQ(form.entries.name, "SURESH GUPTA");

    // While the Exit button's question is open, leaving the name keeps it EXIT and quiet.
    state.Exit(form);
    // This short date would normally be reported when the name is left, yet nothing is said while
    // the exit question is open.
    form.entries.date = "1/1/1990";
    form.Forget();
    state.NameLeft(form);
    EXPECT_EQ(form.entries.name, "EXIT");
    EXPECT_TRUE(form.said.empty());
    state.New(); // New clears the way out
    form.entries.name = "RAM";
    state.NameLeft(form);
    EXPECT_EQ(form.entries.name, "RAM");
}

// New clears acceptance, zeroes the lucky number and sets the mode to None; SetMode replaces it as
// given.
TEST_F(MainFormStateTest, NewForgetsTheNumbersAndTheModeFollowsPreview) {
    state.New();
    EXPECT_FALSE(state.Accepted());
    EXPECT_EQ(state.LuckyNumber(), 0);
    EXPECT_EQ(state.Mode(), ReportItem::None);
    state.SetMode(ReportItem::All2);
    EXPECT_EQ(state.Mode(), ReportItem::All2);
}

// Every item is known by the name the program and ori9-cli give it, and only by it.
TEST(ReportItemNames, EachNameReadsBackAsItsItemAndOnlyTheTwelvePrint) {
    const struct {
        const char* name;
        ReportItem item;
        bool prints;
    } cases[] = {
        {"Title", ReportItem::Title, true}, {"Lucky", ReportItem::Lucky, true},
        {"Alpha", ReportItem::Alpha, true}, {"Gen1", ReportItem::Gen1, true},
        {"Gen2", ReportItem::Gen2, true},   {"Gen3", ReportItem::Gen3, true},
        {"Sun", ReportItem::Sun, true},     {"Rep", ReportItem::Rep, true},
        {"Ypred", ReportItem::Ypred, true}, {"Mpred", ReportItem::Mpred, true},
        {"Dpred", ReportItem::Dpred, true}, {"LoShu", ReportItem::LoShu, true},
        {"All", ReportItem::All, false},    {"All1", ReportItem::All1, false},
        {"All2", ReportItem::All2, false},  {"", ReportItem::None, false},
    };
    // The names are matched exactly and are case-sensitive, so "all2" and a trailing space read
    // back as nothing. None pairs with the empty name, and only the twelve single items are
    // printable.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReportItemName(c.item), c.name);
        EXPECT_EQ(ReportItemFromName(c.name), c.item);
        EXPECT_EQ(Printable(c.item), c.prints);
    }
    EXPECT_EQ(ReportItemFromName("all2"), std::nullopt);
    EXPECT_EQ(ReportItemFromName("Lucky "), std::nullopt);
}

TEST(MainFormStateMonth, TheMonthNameFollowsAMonthNumber) {
    const struct {
        const char* text;
        std::optional<std::string> name;
    } cases[] = {{"1", "January"},     {"3", "March"},      {"12", "December"},
                 {"13", std::nullopt}, {"0", std::nullopt}, {"03", std::nullopt},
                 {"", std::nullopt},   {"3x", std::nullopt}};
    // Only the plain numbers 1 to 12 name a month. A leading zero, trailing letters, an empty text
    // or an out-of-range number give nullopt.
    for (const auto& c : cases) {
        EXPECT_EQ(MainFormState::StartMonthName(c.text), c.name) << c.text;
    }
}

} // namespace
} // namespace ori9

namespace ori9 {
namespace {

// The table set by SetLetterTable is used by the next CheckName. RAM totals 9+1+4 = 14 under the
// Pythagorean table, reducing to 1+4 = 5, and 2+1+4 = 7 under the Chaldean table, already one
// digit. Neither total raises a question, so nothing is said.
TEST_F(MainFormStateTest, TheChosenLetterTableCountsTheNextCheck) {
    form.entries.name = "RAM";
    form.entries.date = "15/08/1990";
    const struct {
        LetterTable table;
        int lucky;
        int nameNumber;
    } cases[] = {
        {LetterTable::Pythagorean, 14, 5}, // R9 A1 M4
        {LetterTable::Chaldean, 7, 7},     // R2 A1 M4
    };
    for (const auto& c : cases) {
        state.SetLetterTable(c.table);
        state.CheckName(form);
        ASSERT_TRUE(state.Accepted()) << LetterTableName(c.table);
        EXPECT_EQ(state.LuckyNumber(), c.lucky) << LetterTableName(c.table);
        EXPECT_EQ(state.Reading().name.nameNumber, c.nameNumber) << LetterTableName(c.table);
    }
    EXPECT_TRUE(form.said.empty());
}

} // namespace
} // namespace ori9
