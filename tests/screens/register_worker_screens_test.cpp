// The client screens over a register that answers slowly, as one on a server does: the
// requests run on the register worker's thread, the screens keep taking keys meanwhile,
// a save is never made twice, and an open list reads itself again when another desk
// changes the register.
#include "matching/ui/match_making_window.h"
#include "records/ui/client_table_model.h"
#include "records/ui/open_menu_window.h"
#include "records/ui/query_by_name_window.h"
#include "records/ui/register_window.h"
#include "records/ui/save_record_window.h"
#include "screens/record_screens_support.h"
#include "shell/ui/main_screen.h"
#include "shell/ui/main_window.h"
#include "support/fake_register.h"
#include "support/test_services.h"
#include "tools/ui/readings_editor_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

namespace ori9 {
namespace {

// Lets the program's events run until `done` holds or the time is up.
bool WaitUntil(const std::function<bool()>& done, int ms = 5000) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(5);
    }
    return true;
}

// The reference numbers the grid shows now, without asking for more.
std::vector<long long> ShownRefs(QWidget& screen) {
    QAbstractItemModel* model = Child<QTableView>(screen, "clientGrid")->model();
    std::vector<long long> refs;
    for (int row = 0; row < model->rowCount(); ++row) {
        refs.push_back(model->data(model->index(row, 0)).toLongLong());
    }
    return refs;
}

QString Text(QWidget& screen, const char* label) {
    return Child<QLabel>(screen, label)->text();
}

class SlowRegisterTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureQtApp(); }

    SlowRegisterTest() { reg.AppendAll({Client(1, "RAM"), Client(2, "SITA"), Client(3, "RAVI")}); }
    Services services() {
        return Services{fakes.messages,    fakes.clock, fakes.displayMode, fakes.help,
                        fakes.farewell,    fakes.data,  fakes.printouts,   fakes.openStores,
                        fakes.passphrases, worker,      fakes.choices};
    }

    TestServices fakes;
    FakeRegister reg;
    RegisterWorker worker{
        {[this]() -> ClientRegister* { return &reg; }, [] { return std::string(); }}};
};

TEST_F(SlowRegisterTest, TheListTakesKeysWhileTheRegisterIsSearched) {
    reg.Shut();
    OpenMenuWindow window(services(), [](const ClientRecord&) {});
    window.show();
    ASSERT_TRUE(WaitUntil([&] { return reg.Waiting() == 1; }));
    EXPECT_EQ(Text(window, "busyLabel"), "Searching...");

    // The register keeps the first page back; the name box takes every key meanwhile.
    auto* name = Child<QLineEdit>(window, "Text2");
    name->setFocus();
    QTest::keyClicks(name, "ra");
    EXPECT_EQ(name->text(), "RA");
    EXPECT_EQ(Text(window, "busyLabel"), "Searching...");
    // Open waits for the list: nothing is opened from a list still on its way.
    Click(window, "openButton");
    EXPECT_TRUE(fakes.messages.texts().isEmpty());

    reg.Open();
    ASSERT_TRUE(WaitUntil([&] { return Text(window, "busyLabel").isEmpty(); }));
    EXPECT_EQ(ShownRefs(window), (std::vector<long long>{1, 3}));
}

TEST_F(SlowRegisterTest, ASaveOnItsWayIsNotMadeTwiceAndTellsTheNumberItGot) {
    CurrentPerson person;
    person.nameOk = "GITA";
    person.dateOfBirth = Date{5, 8, 1975};
    SaveRecordWindow window(services(), person);
    window.show();
    TypeInto(window, "Text4", "12 MG Road");
    TypeInto(window, "Text6", "Jaipur");
    reg.Shut();
    Click(window, "saveButton");
    ASSERT_TRUE(WaitUntil([&] { return reg.Waiting() == 1; }));
    EXPECT_EQ(Text(window, "stateLabel"), "Saving...");
    EXPECT_FALSE(Child<QPushButton>(window, "saveButton")->isEnabled());

    // Ctrl+S again while the save waits: no second save. The boxes still take keys.
    QTest::keyClick(Child<QLineEdit>(window, "Text6"), Qt::Key_S, Qt::ControlModifier);
    TypeInto(window, "Text5", "Near the temple");
    EXPECT_EQ(Child<QLineEdit>(window, "Text5")->text(), "Near the temple");
    EXPECT_TRUE(fakes.messages.texts().isEmpty());

    reg.Open();
    ASSERT_TRUE(WaitUntil([&] { return !fakes.messages.texts().isEmpty(); }));
    EXPECT_EQ(fakes.messages.texts(), QStringList{"Record Saved as Registration No. 4"});
    EXPECT_EQ(window.result(), QDialog::Accepted);
    worker.Drain();
    EXPECT_EQ(StoredRefs(reg), (std::vector<long long>{1, 2, 3, 4}));
}

TEST_F(SlowRegisterTest, ADeleteOnItsWayKeepsTheButtonsWaiting) {
    QueryByNameWindow window(services());
    window.show();
    ASSERT_TRUE(WaitUntil([&] { return ShownRefs(window).size() == 3; }));
    reg.Shut();
    fakes.messages.Script(Messages::Answer::Yes);
    Click(window, "deleteButton");
    ASSERT_TRUE(WaitUntil([&] { return reg.Waiting() == 1; }));
    EXPECT_FALSE(Child<QPushButton>(window, "deleteButton")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(window, "undoButton")->isEnabled());

    reg.Open();
    ASSERT_TRUE(WaitUntil([&] { return ShownRefs(window) == std::vector<long long>{2, 3}; }));
    EXPECT_TRUE(Child<QPushButton>(window, "undoButton")->isEnabled());
    Click(window, "undoButton");
    EXPECT_TRUE(WaitUntil([&] { return ShownRefs(window) == std::vector<long long>{1, 2, 3}; }));
}

TEST_F(SlowRegisterTest, AnOpenListShowsWhatAnotherDeskAdded) {
    worker.StartWatching();
    QueryByNameWindow window(services());
    window.show();
    ASSERT_TRUE(WaitUntil([&] { return ShownRefs(window).size() == 3; }));
    reg.AddedElsewhere(Client(9, "GITA"));
    EXPECT_TRUE(WaitUntil([&] { return ShownRefs(window) == std::vector<long long>{1, 2, 3, 9}; }));
}

// Whether each of these columns of the grid is as wide as its widest shown cell.
bool ColumnsShowTheirContent(QWidget& screen) {
    const QAbstractItemView* grid = Child<QTableView>(screen, "clientGrid");
    bool whole = true;
    for (const int column : {ClientTableModel::Name, ClientTableModel::DateOfBirth,
                             ClientTableModel::Add1, ClientTableModel::Add2}) {
        const int width = Child<QTableView>(screen, "clientGrid")->columnWidth(column);
        if (width < grid->sizeHintForColumn(column)) {
            ADD_FAILURE() << "column " << column << " is " << width << " wide for "
                          << grid->sizeHintForColumn(column);
            whole = false;
        }
    }
    return whole;
}

TEST_F(SlowRegisterTest, TheListShowsWholeNamesAndAddressesAndKeepsTheOperatorsWidths) {
    const auto longClient = [](long long refNo, const char* name) {
        return ClientRecord{refNo,
                            name,
                            Date{11, 5, 1990},
                            Date{1, 1, 2020},
                            "FLAT 12, SHANTI APARTMENTS",
                            "NEAR HANUMAN MANDIR, SECTOR 4",
                            "JAIPUR"};
    };
    reg.AppendAll({longClient(4, "RAJESH KUMAR SHARMA"), longClient(5, "RAMACHANDRAN IYER")});
    worker.StartWatching();
    QueryByNameWindow window(services());
    window.resize(800, 560);
    window.show();
    ASSERT_TRUE(WaitUntil([&] { return ShownRefs(window).size() == 5; }));
    QTest::qWait(50); // what the first page brought is laid out
    EXPECT_TRUE(ColumnsShowTheirContent(window)) << "on first opening";

    // A search, as the operator types it.
    auto* name = Child<QLineEdit>(window, "Text2");
    name->setFocus();
    QTest::keyClicks(name, "ra");
    ASSERT_TRUE(WaitUntil([&] { return ShownRefs(window) == std::vector<long long>{1, 3, 4, 5}; }));
    QTest::qWait(50);
    EXPECT_TRUE(ColumnsShowTheirContent(window)) << "after a search";

    // Another desk adds a client with a longer name.
    reg.AddedElsewhere(longClient(9, "RAGHUNANDAN PRASAD SRIVASTAVA"));
    ASSERT_TRUE(WaitUntil([&] { return ShownRefs(window).size() == 5; }));
    QTest::qWait(50);
    EXPECT_TRUE(ColumnsShowTheirContent(window)) << "after a live update";

    // The operator drags the Name column wider by its right edge: kept through a search.
    auto* grid = Child<QTableView>(window, "clientGrid");
    QHeaderView* header = grid->horizontalHeader();
    const int before = header->sectionSize(ClientTableModel::Name);
    const int edge = header->sectionViewportPosition(ClientTableModel::Name) + before - 1;
    const int middle = header->height() / 2;
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(edge, middle));
    QTest::mouseMove(header->viewport(), QPoint(edge + 40, middle));
    QTest::mouseMove(header->viewport(), QPoint(edge + 80, middle));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(edge + 80, middle));
    const int dragged = header->sectionSize(ClientTableModel::Name);
    ASSERT_GT(dragged, before + 40);
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Backspace);
    QTest::keyClick(name, Qt::Key_Backspace);
    ASSERT_TRUE(WaitUntil([&] { return ShownRefs(window).size() == 6; }));
    QTest::qWait(50);
    EXPECT_EQ(header->sectionSize(ClientTableModel::Name), dragged);
}

TEST_F(SlowRegisterTest, NoRegisterIsToldOnEveryRequest) {
    RegisterWorker none({[]() -> ClientRegister* { return nullptr; },
                         [] { return std::string("The server ori9-db does not answer."); }});
    EXPECT_EQ(none.Unavailable(), QString("The server ori9-db does not answer."));
    QString told;
    none.Ask(
        nullptr, [](ClientRegister& r) { return r.NextReferenceNumber(); }, [](long long) {},
        [&told](const QString& why) { told = why; });
    none.Drain();
    EXPECT_EQ(told, "The server ori9-db does not answer.");
}

TEST_F(SlowRegisterTest, AnOpenListSaysItIsOutOfDateWhileTheServerIsAwayAndReadsItselfWhenBack) {
    QueryByNameWindow window(services());
    window.show();
    ASSERT_TRUE(WaitUntil([&] { return ShownRefs(window).size() == 3; }));
    EXPECT_EQ(Text(window, "staleLabel"), "");

    reg.GoAway();
    // A search while the server is away: the list keeps its rows and says they may be old,
    // without a box for every page it could not read.
    QTest::keyClicks(Child<QLineEdit>(window, "Text2"), "s");
    ASSERT_TRUE(WaitUntil([&] { return !Text(window, "staleLabel").isEmpty(); }));
    EXPECT_EQ(Text(window, "staleLabel"),
              "The register does not answer: this list may be out of date");
    EXPECT_TRUE(fakes.messages.texts().isEmpty()) << fakes.messages.texts().join('|').toStdString();
    EXPECT_FALSE(worker.Answering());

    // Another desk stored a client meanwhile. The server comes back: the worker finds it by
    // itself (nothing is pressed), and the list reads itself again.
    reg.AddedUnheard(Client(9, "SHYAM"));
    reg.ComeBack();
    ASSERT_TRUE(WaitUntil([&] { return Text(window, "staleLabel").isEmpty(); }, 15000));
    EXPECT_TRUE(WaitUntil([&] { return ShownRefs(window) == std::vector<long long>{2, 9}; }));
    EXPECT_TRUE(worker.Answering());
}

TEST_F(SlowRegisterTest, ASaveWhileTheServerIsAwayStaysInTheDialogAndIsStoredOnce) {
    CurrentPerson person;
    person.nameOk = "GITA";
    person.dateOfBirth = Date{5, 8, 1975};
    SaveRecordWindow window(services(), person);
    window.show();
    TypeInto(window, "Text4", "12 MG Road");
    TypeInto(window, "Text6", "Jaipur");

    // Away: told, nothing stored, the dialog open with what was typed.
    reg.GoAway();
    Click(window, "saveButton");
    ASSERT_TRUE(WaitUntil([&] { return !fakes.messages.texts().isEmpty(); }));
    EXPECT_TRUE(fakes.messages.texts()[0].startsWith("The client register could not be changed"))
        << fakes.messages.texts()[0].toStdString();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Child<QLineEdit>(window, "Text6")->text(), "Jaipur");
    EXPECT_TRUE(Child<QPushButton>(window, "saveButton")->isEnabled());

    // Back, but the answer of the next store is lost after the server kept it: the operator
    // is told it may be stored, and Save again finds it and asks (No keeps one).
    reg.ComeBack();
    ASSERT_TRUE(WaitUntil([&] { return worker.Answering(); }, 15000));
    reg.LoseNextAnswer();
    fakes.messages.Clear();
    Click(window, "saveButton");
    ASSERT_TRUE(WaitUntil([&] { return !fakes.messages.texts().isEmpty(); }));
    EXPECT_NE(fakes.messages.texts()[0].indexOf("may have kept it"), -1)
        << fakes.messages.texts()[0].toStdString();
    fakes.messages.Clear();
    fakes.messages.Script(Messages::Answer::No);
    Click(window, "saveButton");
    ASSERT_TRUE(WaitUntil([&] { return !fakes.messages.texts().isEmpty(); }));
    EXPECT_NE(fakes.messages.texts()[0].indexOf("is already saved as Reference No. 4"), -1)
        << fakes.messages.texts()[0].toStdString();
    worker.Drain();
    EXPECT_EQ(StoredRefs(reg), (std::vector<long long>{1, 2, 3, 4}));
}

TEST_F(SlowRegisterTest, ALetterheadThatCannotBeReadIsToldBeforeAPrintoutGoesWithoutIt) {
    reg.SpoilLetterhead();
    MainWindow main(services());
    main.show();
    QTest::mouseClick(Child<QPushButton>(main.Screen(), "matchButton"), Qt::LeftButton);
    auto* match = main.findChild<MatchMakingWindow*>();
    ASSERT_NE(match, nullptr);
    fakes.messages.Clear();
    const QString told = "The letterhead cannot be read: page 4 is damaged\nThis printout would "
                         "carry no practice name or address. Print it without the letterhead?";
    // No: nothing is printed.
    fakes.messages.Script(Messages::Answer::No);
    QTest::mouseClick(Child<QPushButton>(*match, "printButton"), Qt::LeftButton);
    ASSERT_EQ(fakes.messages.texts(), QStringList{told});
    EXPECT_TRUE(fakes.printouts.jobs.empty());
    // Yes: printed without it, and asked again next time.
    fakes.messages.Script(Messages::Answer::Yes);
    QTest::mouseClick(Child<QPushButton>(*match, "printButton"), Qt::LeftButton);
    EXPECT_EQ(fakes.printouts.jobs.size(), 1u);
    EXPECT_EQ(fakes.messages.texts(), (QStringList{told, told}));
}

class RegisterWindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureQtApp(); }
    TestServices fakes;
};

TEST_F(RegisterWindowTest, TestTellsWhatTheRegisterSaysAndConnectTakesTheOneThatOpened) {
    std::vector<std::string> asked;
    const auto open = [&asked](const std::string& location) -> std::unique_ptr<ClientRegister> {
        asked.push_back(location);
        if (location.find("down") != std::string::npos) {
            throw IoError(IoError::Kind::Unreachable, location,
                          "The server down.example does not answer.");
        }
        return std::make_unique<FakeRegister>();
    };
    RegisterWindow window(fakes.services(), open, "/srv/ori9", "/srv/ori9");
    window.show();
    EXPECT_LE(window.sizeHint().width(), 800);
    EXPECT_LE(window.sizeHint().height(), 600);
    EXPECT_TRUE(Child<QRadioButton>(window, "fileChoice")->isChecked());

    // A password typed into the address is refused with the reason, never used, and does
    // not stay on the screen; Connect refuses it the same way.
    for (const char* button : {"testButton", "connectButton"}) {
        TypeInto(window, "addressEdit", "postgresql://desk:secret@down.example/ori9");
        EXPECT_TRUE(Child<QRadioButton>(window, "serverChoice")->isChecked());
        Click(window, button);
        EXPECT_EQ(Text(window, "resultLabel"),
                  "The address holds a password, which the program never uses or keeps. Give "
                  "the password in ~/.pgpass (or PGPASSWORD, or a service file) and leave it out "
                  "of the address.");
        EXPECT_EQ(Child<QLineEdit>(window, "addressEdit")->text(),
                  "postgresql://desk@down.example/ori9");
        EXPECT_TRUE(asked.empty());
        EXPECT_TRUE(fakes.messages.texts().isEmpty());
        EXPECT_TRUE(window.isVisible());
    }

    Click(window, "testButton");
    ASSERT_TRUE(WaitUntil([&] { return Child<QPushButton>(window, "testButton")->isEnabled(); }));
    EXPECT_EQ(Text(window, "resultLabel"), "The server down.example does not answer.");
    EXPECT_EQ(asked, std::vector<std::string>{"postgresql://desk@down.example/ori9"});
    EXPECT_EQ(Child<QLineEdit>(window, "addressEdit")->text(),
              "postgresql://desk@down.example/ori9");

    // Connect to a server that is down: told with Retry; Retry asks again.
    fakes.messages.Script(Messages::Answer::Retry);
    Click(window, "connectButton");
    ASSERT_TRUE(WaitUntil([&] {
        return asked.size() == 3 && Child<QPushButton>(window, "testButton")->isEnabled();
    }));
    EXPECT_EQ(fakes.messages.texts(), (QStringList{"The server down.example does not answer.",
                                                   "The server down.example does not answer."}));
    EXPECT_TRUE(window.isVisible());

    TypeInto(window, "addressEdit", "postgresql://desk@up.example/ori9");
    Click(window, "connectButton");
    ASSERT_TRUE(WaitUntil([&] { return !window.isVisible(); }));
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(window.Location(), "postgresql://desk@up.example/ori9");
    EXPECT_NE(window.TakeOpened(), nullptr);
}

// The editor shows what it just stored, before and after the register worker answers: the
// state line says "Edited" and Reset is offered at once, without picking the item again.
TEST_F(SlowRegisterTest, TheReadingsEditorShowsASavedReadingAsEditedAtOnce) {
    ReadingsEditorWindow window(services());
    window.show();
    worker.Drain();
    ASSERT_TRUE(
        WaitUntil([&] { return !Child<QPlainTextEdit>(window, "editedText")->isReadOnly(); }));
    auto* list = Child<QListWidget>(window, "sectionList");
    ASSERT_GT(list->count(), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    auto* edited = Child<QPlainTextEdit>(window, "editedText");
    edited->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(edited, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edited, "My own words.");
    auto* reset = Child<QPushButton>(window, "resetButton");
    EXPECT_FALSE(reset->isEnabled());

    Click(window, "saveButton");
    EXPECT_TRUE(Text(window, "stateLabel").startsWith("Edited"))
        << Text(window, "stateLabel").toStdString();
    EXPECT_TRUE(reset->isEnabled());
    worker.Drain();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Text(window, "stateLabel").startsWith("Edited"))
        << Text(window, "stateLabel").toStdString();
    EXPECT_TRUE(reset->isEnabled());
    EXPECT_EQ(edited->toPlainText(), "My own words.");
}

} // namespace
} // namespace ori9
