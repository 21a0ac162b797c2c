/*
 * Tests the window that stores the current person as a client record. Opened with a CurrentPerson,
 * it shows the name and date of birth, takes three address boxes and an optional registration
 * number, checks them on save and appends the record to the fake client store with the fake
 * clock's date. Results are read back through fakes.messages, which records each message shown and
 * can be scripted with an answer, and through the store's Find or StoredRefs. An empty number box
 * takes the last stored number plus one at save time. A typed number is stored as typed and gives
 * the shorter "Record Saved". A stored client with the same name and date of birth is asked about
 * before anything is written.
 */
#include "core/current_person.h"
#include "records/ui/client_table_model.h"
#include "records/ui/save_record_window.h"
#include "screens/record_screens_support.h"
#include "shell/ui/main_screen.h"
#include "shell/ui/main_window.h"
#include "support/test_services.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace ori9 {
namespace {

using Answer = Messages::Answer;

class SaveRecordTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureQtApp(); }

    // Assigning to window destroys any earlier window. The fakes are kept, so a second Open in the
    // same test sees the records already stored.
    void Open(std::string name = "RAM KUMAR") {
        CurrentPerson person;
        person.nameOk = std::move(name);
        person.dateOfBirth = Date{5, 8, 1975};
        window = std::make_unique<SaveRecordWindow>(fakes.services(), person);
        window->show();
    }
    QString Box(const char* name) { return Child<QLineEdit>(*window, name)->text(); }

    TestServices fakes;
    std::unique_ptr<SaveRecordWindow> window;
};

TEST_F(SaveRecordTest, FirstSaveTakesNumberOneAndStoresTheRecordWithToday) {
    Open();
    EXPECT_EQ(window->windowTitle(), "Save a Record");
    // The number box starts empty even though the store could already name the next number.
    EXPECT_EQ(Box("Text1"), ""); // the number is taken as the record is stored
    EXPECT_EQ(Box("Text2"), "RAM KUMAR");
    EXPECT_EQ(Box("Text3"), "05/08/1975");
    TypeInto(*window, "Text4", "12 MG Road");
    TypeInto(*window, "Text6", "Jaipur");
    // Text5 is left empty: address two is optional.
    Click(*window, "saveButton");

    EXPECT_EQ(fakes.messages.texts(), QStringList{"Record Saved as Registration No. 1"});
    EXPECT_EQ(window->result(), QDialog::Accepted);
    const auto stored = fakes.stores.clients->Find(ClientFilter::All());
    ASSERT_EQ(stored.size(), 1u);
    // Fields in order: number 1, name, date of birth, the fake clock's today, then add1, an empty
    // add2 and add3.
    const ClientRecord expected{1,  "RAM KUMAR", Date{5, 8, 1975}, Date{12, 12, 2026}, "12 MG Road",
                                "", "Jaipur"};
    EXPECT_EQ(stored[0].record, expected);

    // The next save takes the last stored number plus one.
    fakes.messages.Clear();
    // The store still holds record 1, so this automatic number is 2.
    Open("SITA DEVI");
    EXPECT_EQ(Box("Text1"), "");
    TypeInto(*window, "Text4", "4 Park Street");
    TypeInto(*window, "Text6", "Kolkata");
    Click(*window, "saveButton");
    EXPECT_EQ(fakes.messages.texts(), QStringList{"Record Saved as Registration No. 2"});
}

TEST_F(SaveRecordTest, TheNameBoxShowsTheWholeName) {
    for (const char* name : {"RAM KUMAR", "SHRI VENKATA SATYANARAYANA MURTHY PRASAD",
                             "M/S SHARMA BROTHERS JEWELLERS AND DIAMOND MERCHANTS PVT. LTD."}) {
        Open(name);
        // Lets the layout settle before the box is measured.
        QApplication::processEvents();
        auto* box = Child<QLineEdit>(*window, "Text2");
        const int needed = box->fontMetrics().horizontalAdvance(box->text());
        // Keeps 8 pixels spare inside the box for the longest name, while the window stays within
        // the 800-pixel width of the main window.
        EXPECT_LE(needed, box->contentsRect().width() - 8) << name;
        EXPECT_LE(window->width(), 800) << name;
    }
}

TEST_F(SaveRecordTest, EachRefusedSaveNamesItsBoxAndStoresNothing) {
    struct Case {
        const char* box;
        const char* typed;
        const char* message;
    };
    // 31/02 is refused because February has no 31st, and "12A" because it is not a whole number.
    // Each case breaks just one box, with the others valid.
    const Case cases[] = {
        {"Text2", "", "Name should not be blank. Enter in Capital words"},
        {"Text4", "", "Address_1 should not be blank"},
        {"Text6", "", "City should not be blank"},
        {"Text3", "31/02/1975", "Please enter PROPER date of birth - dd/mm/yyyy"},
        {"Text1", "12A", "Registration No should be a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        fakes.messages.Clear();
        Open();
        TypeInto(*window, "Text4", "12 MG Road");
        TypeInto(*window, "Text6", "Jaipur");
        // TypeInto replaces the box's text, so an empty string blanks the name that Open filled
        // in.
        TypeInto(*window, c.box, QString::fromLatin1(c.typed));
        // Moving focus away checks that a refusal sends focus back to the box at fault.
        TypeInto(*window, "Text5", "Near the temple"); // the focus is elsewhere when saving
        Click(*window, "saveButton");
        EXPECT_EQ(fakes.messages.texts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(window->focusWidget(), Child<QLineEdit>(*window, c.box));
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(StoredRefs(*fakes.stores.clients).empty());
    }
}

TEST_F(SaveRecordTest, AnAddressTypedInDevanagariIsStoredAndListedAsTyped) {
    Open();
    TypeInto(*window, "Text4", QStringLiteral("14 गांधी नगर"));
    TypeInto(*window, "Text5", QStringLiteral("पहली मंज़िल, Café"));
    TypeInto(*window, "Text6", QStringLiteral("नई दिल्ली"));
    // Devanagari typed key by key must reach the box unchanged.
    EXPECT_EQ(Box("Text4"), QStringLiteral("14 गांधी नगर")); // typed, key by key
    Click(*window, "saveButton");
    EXPECT_EQ(fakes.messages.texts(), QStringList{"Record Saved as Registration No. 1"});
    const auto stored = fakes.stores.clients->Find(ClientFilter::All());
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].record.add1, "14 गांधी नगर");
    EXPECT_EQ(stored[0].record.add2, "पहली मंज़िल, Café");
    EXPECT_EQ(stored[0].record.add3, "नई दिल्ली");

    // The client list reads the same store after fetchMore loads its rows, and it shows the
    // addresses as typed.
    ClientTableModel list(fakes.clients);
    list.fetchMore({});
    ASSERT_EQ(list.rowCount(), 1);
    EXPECT_EQ(list.index(0, ClientTableModel::Add1).data().toString(),
              QStringLiteral("14 गांधी नगर"));
    EXPECT_EQ(list.index(0, ClientTableModel::Add2).data().toString(),
              QStringLiteral("पहली मंज़िल, Café"));
    EXPECT_EQ(list.index(0, ClientTableModel::Add3).data().toString(), QStringLiteral("नई दिल्ली"));
}

TEST_F(SaveRecordTest, SpacesAreNotBlankAndAddressTwoMayBeEmpty) {
    Open();
    TypeInto(*window, "Text4", " ");
    TypeInto(*window, "Text6", " ");
    // A typed number: stored as 77, and the message names no number.
    TypeInto(*window, "Text1", "77");
    Click(*window, "saveButton");
    EXPECT_EQ(fakes.messages.texts(), QStringList{"Record Saved"});
    EXPECT_EQ(StoredRefs(*fakes.stores.clients), std::vector<long long>{77});
}

TEST_F(SaveRecordTest, CtrlKeysCancelMoveBetweenAddressesAndSave) {
    Open();
    TypeInto(*window, "Text4", "12 MG Road");
    TypeInto(*window, "Text5", "Near the temple");
    TypeInto(*window, "Text6", "Jaipur");
    // Ctrl+C empties the three address boxes only, even inside a box that could copy.
    QTest::keyClick(Child<QLineEdit>(*window, "Text6"), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Box("Text4"), "");
    EXPECT_EQ(Box("Text5"), "");
    EXPECT_EQ(Box("Text6"), "");
    EXPECT_EQ(Box("Text1"), "");
    EXPECT_EQ(Box("Text2"), "RAM KUMAR");
    EXPECT_EQ(window->focusWidget(), Child<QLineEdit>(*window, "Text4"));

    // Ctrl+3 jumps to Text6 and Ctrl+1 to Text4. Typing then fills the box that was jumped to, and
    // Ctrl+S saves.
    QTest::keyClick(window->focusWidget(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(window->focusWidget(), Child<QLineEdit>(*window, "Text6"));
    QTest::keyClicks(window->focusWidget(), "Agra");
    QTest::keyClick(window->focusWidget(), Qt::Key_1, Qt::ControlModifier);
    QTest::keyClicks(window->focusWidget(), "Fort Road");
    QTest::keyClick(window->focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(fakes.messages.texts(), QStringList{"Record Saved as Registration No. 1"});
    const auto stored = fakes.stores.clients->Find(ClientFilter::All());
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].record.add1, "Fort Road");
    EXPECT_EQ(stored[0].record.add3, "Agra");
}

TEST_F(SaveRecordTest, MainScreensSaveButtonSavesItsPerson) {
    MainWindow main(fakes.services());
    main.show();
    fakes.messages.Clear();
    const CurrentPerson person = main.Screen().Current();
    // The main screen's save button opens the window modally with the screen's current person. The
    // second lambda runs while it is shown.
    const bool shown =
        WhileModalShown<SaveRecordWindow>([&] { Click(main.Screen(), "saveButton"); },
                                          [&](SaveRecordWindow& save) {
                                              TypeInto(save, "Text4", "12 MG Road");
                                              TypeInto(save, "Text6", "Jaipur");
                                              Click(save, "saveButton");
                                          });
    ASSERT_TRUE(shown);
    EXPECT_EQ(fakes.messages.texts(), QStringList{"Record Saved as Registration No. 1"});
    const auto stored = fakes.stores.clients->Find(ClientFilter::All());
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].record.name, person.nameOk);
    EXPECT_EQ(stored[0].record.dob, person.dateOfBirth);
}

TEST_F(SaveRecordTest, TheSameClientAgainIsAskedAboutNamingItsNumberAndNoStoresNothing) {
    // Only number 7 matches both name and date of birth. Number 8 differs in date and number 9 in
    // name, so the question names 7.
    fakes.stores.clients->AppendAll({Client(7, "RAM KUMAR", Date{5, 8, 1975}),
                                     Client(8, "RAM KUMAR", Date{6, 8, 1975}),
                                     Client(9, "RAM KUMARI", Date{5, 8, 1975})});
    const QString question = "RAM KUMAR, born 05/08/1975, is already saved as Reference No. 7.\n"
                             "Save this client again as a new record?";
    struct Case {
        Answer answer;
        std::vector<long long> storedAfter;
        QStringList messages;
    };
    // No stores nothing and leaves the window open with its boxes. Yes stores number 10, the
    // highest stored number 9 plus one, and then closes.
    const Case cases[] = {
        {Answer::No, {7, 8, 9}, {question}},
        {Answer::Yes, {7, 8, 9, 10}, {question, "Record Saved as Registration No. 10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer == Answer::Yes ? "Yes" : "No");
        fakes.messages.Clear();
        // The scripted answer is given to the next question shown.
        fakes.messages.Script(c.answer);
        Open();
        TypeInto(*window, "Text4", "12 MG Road");
        TypeInto(*window, "Text6", "Jaipur");
        Click(*window, "saveButton");
        EXPECT_EQ(fakes.messages.texts(), c.messages);
        EXPECT_EQ(fakes.messages.shown().front().title, "Client Already Saved");
        EXPECT_EQ(StoredRefs(*fakes.stores.clients), c.storedAfter);
        EXPECT_EQ(window->isVisible(), c.answer == Answer::No); // No: the boxes stay as typed
    }
}

TEST_F(SaveRecordTest, AnotherDateOrNameIsNotTheSameClient) {
    fakes.stores.clients->AppendAll(
        {Client(1, "RAM KUMAR", Date{6, 8, 1975}), Client(2, "RAM KUMARI", Date{5, 8, 1975})});
    Open();
    TypeInto(*window, "Text4", "12 MG Road");
    TypeInto(*window, "Text6", "Jaipur");
    Click(*window, "saveButton");
    // Neither stored client matches, so no question is asked and the number is 2 + 1 = 3.
    EXPECT_EQ(fakes.messages.texts(), QStringList{"Record Saved as Registration No. 3"});
    EXPECT_EQ(StoredRefs(*fakes.stores.clients), (std::vector<long long>{1, 2, 3}));
}

TEST_F(SaveRecordTest, ADateTypedOverAndNotLeftIsTheOneSaved) {
    MainWindow main(fakes.services());
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // The date is typed over in the main screen and the field is never left. Ctrl+S from inside it
    // must still carry the typed date to the save window.
    TypeInto(main.Screen(), "Text2", "15/08/1990"); // typed over, the field not left
    QString shownDate;
    const bool shown = WhileModalShown<SaveRecordWindow>(
        [&] {
            QTest::keyClick(Child<QLineEdit>(main.Screen(), "Text2"), Qt::Key_S,
                            Qt::ControlModifier);
        },
        [&](SaveRecordWindow& save) {
            shownDate = Child<QLineEdit>(save, "Text3")->text();
            // Rejecting closes the window without storing anything.
            save.reject();
        });
    ASSERT_TRUE(shown);
    EXPECT_EQ(shownDate, "15/08/1990");
}

} // namespace
} // namespace ori9

namespace ori9 {
namespace {

// A suite without the shared fakes: each case below builds its own TestServices.
class SaveRecordNumbers : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureQtApp(); }
};

// Another copy of the program saves while this screen is open: the automatic number is
// handed out as the save is written, so the two clients never share a number; a number
// the operator typed is stored as typed.
TEST_F(SaveRecordNumbers, TheAutomaticNumberIsTakenWhenSavedAndATypedOneAsTyped) {
    // Number 0 here: AppendWithNextNumber gives the record its number.
    const ClientRecord other{0, "SITA", Date{1, 1, 1980}, Date{12, 12, 2026}, "A", "", "B"};
    struct Case {
        const char* typed; // nullptr: the box is left empty, the number automatic
        long long stored;
        const char* message;
    };
    for (const Case& one :
         {Case{nullptr, 2, "Record Saved as Registration No. 2"}, Case{"1", 1, "Record Saved"}}) {
        TestServices services;
        CurrentPerson person;
        person.nameOk = "RAM KUMAR";
        person.dateOfBirth = Date{5, 8, 1975};
        SaveRecordWindow window(services.services(), person);
        window.show();
        ASSERT_EQ(Child<QLineEdit>(window, "Text1")->text(), "");
        // Another save lands after the window opened and takes number 1. The automatic case must
        // then take 2, while a typed 1 is stored as 1 beside it.
        services.stores.clients->AppendWithNextNumber(other); // takes number 1
        if (one.typed != nullptr) {
            TypeInto(window, "Text1", one.typed);
        }
        TypeInto(window, "Text4", "12 MG Road");
        TypeInto(window, "Text6", "Jaipur");
        Click(window, "saveButton");
        const auto stored = services.stores.clients->Find(ClientFilter::All());
        // The record saved here comes second, after the one appended from outside.
        ASSERT_EQ(stored.size(), 2u);
        EXPECT_EQ(stored[1].record.name, "RAM KUMAR");
        EXPECT_EQ(stored[1].record.refNo, one.stored) << (one.typed ? one.typed : "automatic");
        EXPECT_EQ(services.messages.texts(), QStringList{one.message});
    }
}

} // namespace
} // namespace ori9
