/*
 * Exercises the birthday letters window over a three-client store, read through a RegisterWorker
 * that runs inline. Choosing a month and confirming it filters the grid, which enables Print All.
 * Print All and Print Select send letters to the fake printouts, whose recorded jobs and pages are
 * then inspected for count, letter date and font. The share test uses a fake register instead and
 * checks the address and phone the share dialog is filled with. The language is read through a
 * function each time, so a change made after Open still reaches the letters.
 */
#include "core/message_texts.h"
#include "print/page_writer.h"
#include "records/ui/birthday_letters_window.h"
#include "store/client_store.h"
#include "support/fake_register.h"
#include "support/qt_app.h"
#include "support/temp_folder.h"
#include "support/test_services.h"
#include "support/widgets.h"
#include "ui/share_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace ori9 {
namespace {

using Answer = Messages::Answer;

class BirthdayLettersWindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureQtApp(); }

    // RAM is born on 29 February and MOHAN in February, so month 2 lists two clients and month 12
    // lists none.
    BirthdayLettersWindowTest() {
        store = std::make_unique<ClientStore>(folder.path() / "Base");
        store->WriteLetterhead(
            {"SHRI GANESH", "MALL ROAD", "DELHI", "PHONE 123", "F ONE", "F TWO"});
        store->AppendAll({
            {1, "RAM", {29, 2, 1980}, {1, 1, 2026}, "12 MALL ROAD", "", "DELHI"},
            {2, "SITA", {15, 8, 1975}, {1, 1, 2026}, "3 PARK STREET", "", "AGRA"},
            {3, "MOHAN", {3, 2, 1990}, {1, 1, 2026}, "9 RING ROAD", "", "PUNE"},
        });
    }

    // The language lambda reads the fixture's field each time it is called, so later changes to
    // `language` still apply.
    void Open() {
        window = std::make_unique<BirthdayLettersWindow>(fakes.services(worker), *store,
                                                         [this] { return language; });
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    QPushButton* Button(const char* name) { return Child<QPushButton>(*window, name); }
    QTableView* Grid() { return Child<QTableView>(*window, "DataGrid1"); }
    // Types the month and confirms it with "YES" (or "NO"), as the operator does.
    void ChooseMonth(const QString& month, bool yes = true) {
        auto* box = Child<QComboBox>(*window, "Combo1");
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box, month);
        auto* confirm = Child<QComboBox>(*window, "Combo2");
        confirm->setFocus();
        QTest::keyClick(confirm, yes ? Qt::Key_Home : Qt::Key_End); // "YES" or "NO"
    }
    void Click(const char* button) { QTest::mouseClick(Button(button), Qt::LeftButton); }
    // The click lands in the middle of the row's column-1 cell, which selects that client.
    void SelectRow(int row) {
        const QModelIndex index = Grid()->model()->index(row, 1);
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {},
                          Grid()->visualRect(index).center());
    }
    // The letter date line of a recorded letter.
    std::string LetterDateLine(const RecordingDevice& job) {
        for (const RecordedLine& line : job.pages().at(0).lines) {
            if (line.Text().find("We convey") != std::string::npos) {
                return line.Text().substr(0, 10);
            }
        }
        return {};
    }

    TempFolder folder;
    std::unique_ptr<ClientStore> store;
    // The worker is declared after store, and its lambda reads the store pointer at call time.
    // Inline threading makes each call finish before the test goes on.
    RegisterWorker worker{SourceFor([this] { return store.get(); }),
                          RegisterWorker::Threading::Inline};
    TestServices fakes;
    Language language = Language::English;
    std::unique_ptr<BirthdayLettersWindow> window;
};

TEST_F(BirthdayLettersWindowTest, OpensWithTheLetterheadAndEveryClient) {
    Open();
    EXPECT_EQ(window->windowTitle(), " Query by Date of Birth");
    EXPECT_EQ(Child<QLabel>(*window, "HEADER")->text(), "SHRI GANESH");
    EXPECT_EQ(Child<QLabel>(*window, "H3")->text(), "PHONE 123");
    EXPECT_EQ(Child<QComboBox>(*window, "Combo1")->currentText(), "Month");
    EXPECT_EQ(Child<QComboBox>(*window, "Combo2")->currentIndex(), -1);
    EXPECT_EQ(Child<QComboBox>(*window, "Combo2")->placeholderText(), "O.K.");
    EXPECT_EQ(Grid()->model()->rowCount(), 3);
    EXPECT_FALSE(Button("printAllButton")->isEnabled());
}

// Print All sends each listed letter as its own default-printer job, two for February. A second
// click finds no record left until a row is selected again, and then it prints both letters once
// more, four jobs in all.
TEST_F(BirthdayLettersWindowTest, PrintAllTwiceInARow) {
    Open();
    ChooseMonth("2");
    EXPECT_EQ(Grid()->model()->rowCount(), 2);
    ASSERT_TRUE(Button("printAllButton")->isEnabled());
    Click("printAllButton");
    EXPECT_EQ(fakes.printouts.kinds, QStringList({"default-printer", "default-printer"}));
    ASSERT_EQ(fakes.printouts.jobs.size(), 2u) << "one print job per letter";
    EXPECT_EQ(fakes.printouts.jobs[0].pages().size(), 1u);
    EXPECT_TRUE(fakes.printouts.jobs[1].ended());
    EXPECT_TRUE(fakes.messages.shown().empty());

    Click("printAllButton");
    EXPECT_EQ(fakes.messages.texts(), QStringList({"No Record to print"}));
    EXPECT_EQ(fakes.printouts.jobs.size(), 2u);

    // Selecting a client puts the list's cursor back on it.
    SelectRow(0);
    fakes.messages.Clear();
    Click("printAllButton");
    EXPECT_TRUE(fakes.messages.shown().empty());
    EXPECT_EQ(fakes.printouts.jobs.size(), 4u);
}

// RAM, born on 29 February, is dated 28/02 in the common year 2027 and 29/02 in the leap year
// 2028. The clock is set before Open, and the window is rebuilt for each case. The first job and
// the row-0 letter both belong to RAM.
TEST_F(BirthdayLettersWindowTest, TwentyNinthOfFebruaryInALeapAndACommonYear) {
    struct Case {
        Date today;
        const char* letterDate;
    };
    for (const Case c : {Case{{10, 1, 2027}, "28/02/2027"}, Case{{10, 1, 2028}, "29/02/2028"}}) {
        fakes.clock.Set(c.today);
        fakes.printouts.jobs.clear();
        Open();
        ChooseMonth("2");
        Click("printAllButton");
        ASSERT_EQ(fakes.printouts.jobs.size(), 2u);
        EXPECT_EQ(LetterDateLine(fakes.printouts.jobs[0]), c.letterDate);
        SelectRow(0);
        Click("printSelectButton");
        ASSERT_EQ(fakes.printouts.jobs.size(), 3u);
        EXPECT_EQ(LetterDateLine(fakes.printouts.jobs[2]), c.letterDate);
    }
}

// With no printer, a yes-no question is asked. Yes turns the two letters into one PDF job with a
// page for each.
TEST_F(BirthdayLettersWindowTest, NoPrinterOffersOnePdfOfAllTheLetters) {
    fakes.printouts.hasPrinter = false;
    fakes.messages.Script(Answer::Yes);
    Open();
    ChooseMonth("2");
    Click("printAllButton");
    ASSERT_EQ(fakes.messages.shown().size(), 1u);
    EXPECT_EQ(fakes.messages.shown()[0].kind, "yes-no");
    EXPECT_EQ(fakes.printouts.kinds, QStringList({"default-printer", "pdf"}));
    ASSERT_EQ(fakes.printouts.jobs.size(), 1u);
    EXPECT_EQ(fakes.printouts.jobs[0].pages().size(), 2u) << "one letter a page";
}

// Print Select with no selection and Print All with an empty list show their own texts, which
// differ in the case of one letter.
TEST_F(BirthdayLettersWindowTest, NothingToPrint) {
    Open();
    Click("printSelectButton");
    EXPECT_EQ(fakes.messages.texts(), QStringList({"No Record to Print"}));
    fakes.messages.Clear();
    ChooseMonth("12"); // nobody is born in December
    EXPECT_EQ(Grid()->model()->rowCount(), 0);
    Click("printAllButton");
    EXPECT_EQ(fakes.messages.texts(), QStringList({"No Record to print"}));
    EXPECT_TRUE(fakes.printouts.jobs.empty());
}

// NO leaves the grid unfiltered. "Month" is not a number from 1 to 12, so it brings the message
// and Print All stays disabled.
TEST_F(BirthdayLettersWindowTest, NoAndAMissingMonthLeavePrintAllDisabled) {
    Open();
    ChooseMonth("8", false);
    EXPECT_FALSE(Button("printAllButton")->isEnabled());
    EXPECT_EQ(Grid()->model()->rowCount(), 3);
    ChooseMonth("Month");
    EXPECT_FALSE(Button("printAllButton")->isEnabled());
    EXPECT_EQ(fakes.messages.texts(), QStringList({"Please choose a month from 1 to 12"}));
    EXPECT_EQ(Grid()->model()->rowCount(), 3);
}

// The language is switched after Open and before printing. The letter counts as Hindi if any
// recorded item uses the Bhasha face.
TEST_F(BirthdayLettersWindowTest, HindiLettersFollowTheMainScreensLanguage) {
    Open();
    language = Language::Hindi;
    ChooseMonth("8");
    SelectRow(0);
    Click("printSelectButton");
    ASSERT_EQ(fakes.printouts.jobs.size(), 1u);
    bool bhasha = false;
    for (const RecordedLine& line : fakes.printouts.jobs[0].pages().at(0).lines) {
        for (const RecordedItem& item : line.items) {
            bhasha = bhasha || item.font.face == faces::kBhasha;
        }
    }
    EXPECT_TRUE(bhasha);
}

// "Send..." opens the share dialog for the selected client's letter, with the e-mail address
// and phone number the record keeps (none for a record without them); without a selection
// it says to select a client.
TEST(BirthdayLettersShareTest, SendOpensTheShareDialogWithTheClientsAddressAndPhone) {
    EnsureQtApp();
    FakeRegister reg;
    ClientRecord ram{1, "RAM", {29, 2, 1980}, {1, 1, 2026}, "12 MALL ROAD", "", "DELHI"};
    ram.phone = "+91 98100 12345";
    ram.email = "ram@example.com";
    reg.AppendAll({ram, {2, "SITA", {15, 8, 1975}, {1, 1, 2026}, "3 PARK STREET", "", "AGRA"}});
    RegisterWorker worker{SourceFor([&reg]() -> ClientRegister* { return &reg; }),
                          RegisterWorker::Threading::Inline};
    TestServices fakes;
    BirthdayLettersWindow window(fakes.services(worker), reg, [] { return Language::Hindi; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* share = Child<QPushButton>(window, "shareButton");
    auto* grid = Child<QTableView>(window, "DataGrid1");
    ASSERT_EQ(grid->model()->rowCount(), 2);
    EXPECT_LE(window.width(), 800);
    EXPECT_LE(window.height(), 600);
    // A screenshot is saved only when that environment variable names a folder.
    const QString folder = qEnvironmentVariable("ORI9_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        window.grab().save(QDir(folder).filePath(QStringLiteral("birthday-letters-send.png")));
    }

    // Before any row is selected, Send shows the no-record message and opens no dialog.
    QTest::mouseClick(share, Qt::LeftButton);
    EXPECT_EQ(fakes.messages.texts(), QStringList{messages::kNoRecordToShare});
    EXPECT_EQ(window.findChild<ShareDialog*>(), nullptr);

    const struct {
        const char* name;
        QString address, phone;
    } cases[] = {{"RAM", QStringLiteral("ram@example.com"), QStringLiteral("+91 98100 12345")},
                 {"SITA", QString(), QString()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int row = 0;
        // The row is looked up by the name that column 1 starts with, so the case does not depend
        // on the grid's order.
        while (row < 2 && !grid->model()->index(row, 1).data().toString().startsWith(c.name)) {
            ++row;
        }
        ASSERT_LT(row, 2);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(row, 1)).center());
        QTest::mouseClick(share, Qt::LeftButton);
        auto* dialog = window.findChild<ShareDialog*>(QStringLiteral("ShareDialog"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Child<QLineEdit>(*dialog, "mailAddress")->text(), c.address);
        EXPECT_EQ(Child<QLineEdit>(*dialog, "phoneNumber")->text(), c.phone);
        EXPECT_EQ(Child<QLineEdit>(*dialog, "mailSubject")->text(),
                  QString::fromUtf8("आपकी अंक ज्योतिष रिपोर्ट - ") + c.name);
        // Deleting the dialog keeps the next case's findChild from finding the previous case's
        // dialog.
        delete dialog;
    }
}

} // namespace
} // namespace ori9
