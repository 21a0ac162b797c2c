/*
 * Tests the name query window. It covers its letterhead labels, deleting with a confirmation,
 * undoing with Ctrl+Z or Alt+U, deleting inside a filtered list, and the uniqueness of its Alt-key
 * captions. Clients go into the fake client store, and the window lists them in clientGrid with
 * the reference in column 0. CurrentRef reads that column for the grid's current row. A delete
 * needs a scripted Yes from fakes.messages; left unscripted, the question is answered No.
 */
#include "records/ui/query_by_name_window.h"
#include "screens/record_screens_support.h"
#include "support/test_services.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace ori9 {
namespace {

using Refs = std::vector<long long>;

class QueryByNameTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureQtApp(); }

    void Add(std::initializer_list<long long> refs) {
        for (const long long ref : refs) {
            // All clients added here share the name RAM, so only their references tell them apart.
            fakes.stores.clients->Append(Client(ref, "RAM"));
        }
    }
    // The registration number of the list's current client, or -1.
    long long CurrentRef(QWidget& window) {
        auto* grid = Child<QTableView>(window, "clientGrid");
        const QModelIndex current = grid->currentIndex();
        // Column 0 of the current row holds the reference; with no current row the result is -1.
        return current.isValid()
                   ? grid->model()->data(grid->model()->index(current.row(), 0)).toLongLong()
                   : -1;
    }

    // Delete pressed and its question answered Yes.
    void DeleteConfirmed(QWidget& window) {
        // The answer is scripted before the click so it is waiting when the delete question is
        // asked.
        fakes.messages.Script(Messages::Answer::Yes);
        Click(window, "deleteButton");
    }

    TestServices fakes;
};

TEST_F(QueryByNameTest, ShowsTheLetterheadAboveTheList) {
    Letterhead letterhead = fakes.stores.clients->Read();
    letterhead.header = "SHARMA NUMEROLOGY";
    letterhead.h3 = "Phone 12345";
    // The letterhead is written before the window is constructed, and it is never shown, so the
    // labels are checked as construction filled them.
    fakes.stores.clients->WriteLetterhead(letterhead);
    QueryByNameWindow window(fakes.services());
    EXPECT_EQ(window.windowTitle(), "Query by Name");
    EXPECT_EQ(Child<QLabel>(window, "headerLabel")->text(), "SHARMA NUMEROLOGY");
    EXPECT_EQ(Child<QLabel>(window, "h1Label")->text(), QString::fromStdString(letterhead.h1));
    EXPECT_EQ(Child<QLabel>(window, "h3Label")->text(), "Phone 12345");
}

TEST_F(QueryByNameTest, DeleteMovesToTheNextClientOrBackToTheFirst) {
    Add({1, 2, 3});
    QueryByNameWindow window(fakes.services());
    window.show();
    EXPECT_EQ(CurrentRef(window), 1);
    DeleteConfirmed(window);
    EXPECT_EQ(StoredRefs(*fakes.stores.clients), (Refs{2, 3}));
    // Deleting 1 moves the current row to the next client, 2.
    EXPECT_EQ(CurrentRef(window), 2);

    auto* grid = Child<QTableView>(window, "clientGrid");
    // Row 1 of the remaining {2, 3} is client 3.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(1, 1)).center());
    EXPECT_EQ(CurrentRef(window), 3);
    DeleteConfirmed(window);
    EXPECT_EQ(ListedRefs(window), (Refs{2}));
    EXPECT_EQ(CurrentRef(window), 2); // past the last client: the first
    DeleteConfirmed(window);
    EXPECT_EQ(ListedRefs(window), Refs{});
    // Cleared so that only the message from deleting on an empty list is counted.
    fakes.messages.Clear();

    Click(window, "deleteButton");
    // With nothing listed, no question is asked; only this message appears.
    EXPECT_EQ(fakes.messages.texts(), QStringList{"No Record To Delete"});
}

TEST_F(QueryByNameTest, CtrlZPutsDeletedClientsBackInTheirPlaces) {
    Add({1, 2, 3});
    QueryByNameWindow window(fakes.services());
    window.show();
    DeleteConfirmed(window);
    DeleteConfirmed(window);
    EXPECT_EQ(StoredRefs(*fakes.stores.clients), (Refs{3}));

    QTest::keyClick(Child<QLineEdit>(window, "Text1"), Qt::Key_Z, Qt::ControlModifier);
    // Undo restores the latest deletion first. Client 2 returns to its place before 3 and becomes
    // the current row.
    EXPECT_EQ(StoredRefs(*fakes.stores.clients), (Refs{2, 3}));
    EXPECT_EQ(CurrentRef(window), 2);
    QTest::keyClick(Child<QLineEdit>(window, "Text1"), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(Child<QLineEdit>(window, "Text1"), Qt::Key_Z, Qt::ControlModifier);
    // The second Ctrl+Z brings back 1 at the front; the third finds nothing left to undo, so the
    // list stays the same.
    EXPECT_EQ(StoredRefs(*fakes.stores.clients), (Refs{1, 2, 3}));
    EXPECT_EQ(ListedRefs(window), (Refs{1, 2, 3}));
}

TEST_F(QueryByNameTest, DeletesOnlyWithinTheSearchedList) {
    fakes.stores.clients->Append(Client(1, "RAM"));
    fakes.stores.clients->Append(Client(2, "SITA"));
    fakes.stores.clients->Append(Client(3, "SHYAM"));
    QueryByNameWindow window(fakes.services());
    window.show();
    TypeInto(window, "Text2", "s");
    // "s" is shown as upper case and matches SITA and SHYAM but not RAM.
    EXPECT_EQ(ListedRefs(window), (Refs{2, 3}));
    DeleteConfirmed(window);
    // The delete removes the current row of the searched list, 2, not client 1, which is first in
    // the store.
    EXPECT_EQ(StoredRefs(*fakes.stores.clients), (Refs{1, 3}));
    EXPECT_EQ(ListedRefs(window), (Refs{3}));
}

TEST_F(QueryByNameTest, DeleteAsksNamingTheClientAndNoKeepsIt) {
    fakes.stores.clients->Append(Client(4, "SITA DEVI", Date{9, 1, 1980}));
    QueryByNameWindow window(fakes.services());
    window.show();
    Click(window, "deleteButton"); // answered No
    ASSERT_EQ(fakes.messages.shown().size(), 1u);
    EXPECT_EQ(fakes.messages.shown()[0].kind, "yes-no");
    EXPECT_EQ(fakes.messages.shown()[0].text,
              "Delete client SITA DEVI, born 09/01/1980 (Reference No. 4)?");
    EXPECT_EQ(fakes.messages.shown()[0].title, "Delete Client");
    EXPECT_EQ(StoredRefs(*fakes.stores.clients), Refs{4});
    // Undo stays disabled because the answer No deleted nothing.
    EXPECT_FALSE(Child<QPushButton>(window, "undoButton")->isEnabled());
}

TEST_F(QueryByNameTest, AltKeysDeleteAndUndoAndNoOtherCaptionTakesThem) {
    Add({1, 2, 3});
    QueryByNameWindow window(fakes.services());
    window.show();
    window.activateWindow();
    // Alt shortcuts reach only the active window, so the test waits for it before pressing keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* grid = Child<QTableView>(window, "clientGrid");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(1, 1)).center());
    ASSERT_EQ(CurrentRef(window), 2);

    fakes.messages.Script(Messages::Answer::Yes);
    PressAltKey(&window, Qt::Key_D);
    EXPECT_EQ(StoredRefs(*fakes.stores.clients), (Refs{1, 3}));
    PressAltKey(&window, Qt::Key_U);
    EXPECT_EQ(StoredRefs(*fakes.stores.clients), (Refs{1, 2, 3})); // back in its place
    EXPECT_EQ(CurrentRef(window), 2);
    // After undoing the only deletion there is nothing left to undo, so the button turns off.
    EXPECT_FALSE(Child<QPushButton>(window, "undoButton")->isEnabled());

    // Each Alt letter marks one caption only.
    QStringList marked;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        const QString text = button->text();
        // Takes the letter right after the first '&' in a caption and upper-cases it, so "&d" and
        // "&D" count the same.
        if (const qsizetype amp = text.indexOf(QLatin1Char('&')); amp >= 0 && amp + 1 < text.size())
            marked << text.mid(amp + 1, 1).toUpper();
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const QString text = label->text();
        if (const qsizetype amp = text.indexOf(QLatin1Char('&')); amp >= 0 && amp + 1 < text.size())
            marked << text.mid(amp + 1, 1).toUpper();
    }
    // Exactly one caption may claim each of D and U, or an Alt press could land on the wrong
    // control.
    EXPECT_EQ(marked.count("D"), 1);
    EXPECT_EQ(marked.count("U"), 1);
}

} // namespace
} // namespace ori9
