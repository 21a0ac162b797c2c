#include "records/ui/today_window.h"
#include "screens/record_screens_support.h"
#include "support/test_services.h"

#include <QDir>
#include <QLabel>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

namespace ori9 {
namespace {

// Today is 12/12/2026 (TestServices' clock).
class TodayWindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureQtApp(); }

    ClientRegister& Register() { return *fakes.stores.clients; }

    StoredClient Add(long long refNo, const char* name, Date dob) {
        ClientRecord record = Client(refNo, name, dob);
        record.phone = "98100 1234" + std::to_string(refNo % 10);
        return Register().Append(record);
    }
    void Visit(const StoredClient& client, Date date, Paise fee, Paise paid,
               std::optional<Date> followUp = std::nullopt) {
        Register().Consultations().AddConsultation(
            {0, client.id, date, "", "", std::nullopt, fee, paid, followUp});
    }

    // A birthday on Monday, a follow-up due on Tuesday, a fee owed, and clients with
    // nothing due.
    void AddTheDay() {
        birthday = Add(1, "SITA DEVI", {14, 12, 1980});
        Add(2, "LATE BIRTHDAY", {20, 12, 1970}); // past the 7 days
        followUp = Add(3, "MOHAN LAL", {1, 1, 1990});
        Visit(followUp, {1, 12, 2026}, 100000, 100000, Date{15, 12, 2026});
        owing = Add(4, "ANIL MEHTA", {23, 1, 1968});
        Visit(owing, {2, 12, 2026}, 150000, 90000);
        const StoredClient paidUp = Add(5, "PAID UP", {2, 2, 1985});
        Visit(paidUp, {3, 12, 2026}, 50000, 50000, Date{1, 3, 2027});
    }

    std::unique_ptr<TodayWindow> Open(Language language = Language::English) {
        auto window = std::make_unique<TodayWindow>(fakes.services(), language,
                                                    [this](long long id) { opened.push_back(id); });
        window->show();
        QApplication::processEvents();
        return window;
    }

    static QStringList Column(QWidget& window, const char* grid, int column) {
        QStringList cells;
        auto* table = Child<QTableWidget>(window, grid);
        for (int row = 0; row < table->rowCount(); ++row) {
            cells << table->item(row, column)->text();
        }
        return cells;
    }
    void SaveScreenshot(QWidget& window, const QString& name) {
        const QString folder = qEnvironmentVariable("ORI9_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            window.grab().save(QDir(folder).filePath(name));
        }
    }

    TestServices fakes;
    StoredClient birthday, followUp, owing;
    std::vector<long long> opened;
};

TEST_F(TodayWindowTest, ListsTheWeeksBirthdaysFollowUpsAndFeesOwed) {
    AddTheDay();
    auto window = Open();
    EXPECT_EQ(window->windowTitle(), "Today - 12/12/2026");
    EXPECT_EQ(Column(*window, "birthdayGrid", 0), QStringList{"14/12/2026"});
    EXPECT_EQ(Column(*window, "birthdayGrid", 2), QStringList{"SITA DEVI"});
    EXPECT_EQ(Column(*window, "birthdayGrid", 3), QStringList{"98100 12341"});
    EXPECT_EQ(Column(*window, "followUpGrid", 0), QStringList{"15/12/2026"});
    EXPECT_EQ(Column(*window, "followUpGrid", 1), QStringList{"3"});
    EXPECT_EQ(Column(*window, "unpaidGrid", 0), QStringList{"600.00"});
    EXPECT_EQ(Column(*window, "unpaidGrid", 2), QStringList{"ANIL MEHTA"});
}

TEST_F(TodayWindowTest, EnterOrADoubleClickOpensTheCard) {
    AddTheDay();
    auto window = Open();
    auto* birthdays = Child<QTableWidget>(*window, "birthdayGrid");
    QTest::mouseClick(birthdays->viewport(), Qt::LeftButton, {},
                      birthdays->visualItemRect(birthdays->item(0, 2)).center());
    QTest::keyClick(birthdays, Qt::Key_Return);
    auto* unpaid = Child<QTableWidget>(*window, "unpaidGrid");
    QTest::mouseClick(unpaid->viewport(), Qt::LeftButton, {},
                      unpaid->visualItemRect(unpaid->item(0, 1)).center());
    QTest::mouseDClick(unpaid->viewport(), Qt::LeftButton, {},
                       unpaid->visualItemRect(unpaid->item(0, 1)).center());
    auto* followUps = Child<QTableWidget>(*window, "followUpGrid");
    followUps->setFocus();
    QTest::keyClick(followUps, Qt::Key_Down); // the first row becomes current
    QTest::keyClick(followUps, Qt::Key_Enter);
    EXPECT_EQ(opened, (std::vector<long long>{birthday.id, owing.id, followUp.id}));
}

TEST_F(TodayWindowTest, BirthdayLettersOfTheWeekInOneStepInEachClientsLanguage) {
    AddTheDay();
    ClientRecord hindi = Client(6, "GITA RANI", {13, 12, 1975});
    hindi.nameDevanagari = "गीता रानी";
    hindi.language = Language::Hindi;
    const StoredClient gita = Register().Append(hindi);
    auto window = Open();
    EXPECT_EQ(Column(*window, "birthdayGrid", 2),
              (QStringList{QString::fromUtf8("GITA RANI (गीता रानी)"), "SITA DEVI"}));
    Click(*window, "birthdayLettersButton");
    ASSERT_EQ(fakes.printouts.jobs.size(), 1u);
    EXPECT_EQ(fakes.printouts.kinds, QStringList{"print"});
    EXPECT_EQ(fakes.printouts.jobs[0].pages().size(), 2u); // a page for each letter
    // Each card lists the letter handed over.
    for (const long long id : {gita.id, birthday.id}) {
        const auto documents = Register().Consultations().DocumentsOf(id);
        ASSERT_EQ(documents.size(), 1u);
        EXPECT_EQ(documents[0].what, "Birthday letter");
        EXPECT_FALSE(documents[0].pdf);
    }
    EXPECT_EQ(Register().Consultations().DocumentsOf(gita.id)[0].language, Language::Hindi);
}

TEST_F(TodayWindowTest, NothingDueLeavesTheLettersButtonsOff) {
    Add(1, "RAM KUMAR", {5, 8, 1975});
    auto window = Open();
    EXPECT_EQ(Child<QTableWidget>(*window, "birthdayGrid")->rowCount(), 0);
    EXPECT_FALSE(Child<QPushButton>(*window, "birthdayLettersButton")->isEnabled());
    Click(*window, "birthdayLettersButton");
    EXPECT_TRUE(fakes.printouts.jobs.empty());
}

TEST_F(TodayWindowTest, FitsTheScreenOf800By600InBothLanguages) {
    AddTheDay();
    for (const Language language : {Language::English, Language::Hindi}) {
        auto window = Open(language);
        EXPECT_LE(window->frameGeometry().width(), 800);
        EXPECT_LE(window->frameGeometry().height(), 600);
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->isVisible()) {
                const QRect inWindow(button->mapTo(window.get(), QPoint(0, 0)), button->size());
                EXPECT_TRUE(window->rect().contains(inWindow)) << qPrintable(button->text());
            }
        }
        const bool english = language == Language::English;
        if (!english) {
            EXPECT_EQ(Child<QPushButton>(*window, "birthdayLettersButton")->text(),
                      QString::fromUtf8("इस सप्ताह के जन्मदिन पत्र"));
        }
        SaveScreenshot(*window, english ? "today-english.png" : "today-hindi.png");
    }
}

} // namespace
} // namespace ori9
