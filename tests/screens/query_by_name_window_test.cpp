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
            fakes.stores.clients->Append(Client(ref, "RAM"));
        }
    }
    // The registration number of the list's current client, or -1.
    long long CurrentRef(QWidget& window) {
        auto* grid = Child<QTableView>(window, "clientGrid");
        const QModelIndex current = grid->currentIndex();
        return current.isValid()
                   ? grid->model()->data(grid->model()->index(current.row(), 0)).toLongLong()
                   : -1;
    }

    TestServices fakes;
};

TEST_F(QueryByNameTest, ShowsTheLetterheadAboveTheList) {
    Letterhead letterhead = fakes.stores.clients->Read();
    letterhead.header = "SHARMA NUMEROLOGY";
    letterhead.h3 = "Phone 12345";
    fakes.stores.clients->WriteLetterhead(letterhead);
    QueryByNameWindow window(fakes.services());
    EXPECT_EQ(window.windowTitle(), "Qurrey by Name");
    EXPECT_EQ(Child<QLabel>(window, "headerLabel")->text(), "SHARMA NUMEROLOGY");
    EXPECT_EQ(Child<QLabel>(window, "h1Label")->text(), QString::fromStdString(letterhead.h1));
    EXPECT_EQ(Child<QLabel>(window, "h3Label")->text(), "Phone 12345");
}

TEST_F(QueryByNameTest, DeleteMovesToTheNextClientOrBackToTheFirst) {
    Add({1, 2, 3});
    QueryByNameWindow window(fakes.services());
    window.show();
    EXPECT_EQ(CurrentRef(window), 1);
    Click(window, "deleteButton"); // no question asked
    EXPECT_EQ(StoredRefs(*fakes.stores.clients), (Refs{2, 3}));
    EXPECT_EQ(CurrentRef(window), 2);

    auto* grid = Child<QTableView>(window, "clientGrid");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(1, 1)).center());
    EXPECT_EQ(CurrentRef(window), 3);
    Click(window, "deleteButton");
    EXPECT_EQ(ListedRefs(window), (Refs{2}));
    EXPECT_EQ(CurrentRef(window), 2); // past the last client: the first
    Click(window, "deleteButton");
    EXPECT_EQ(ListedRefs(window), Refs{});
    EXPECT_TRUE(fakes.messages.shown().empty());

    Click(window, "deleteButton");
    EXPECT_EQ(fakes.messages.texts(), QStringList{"No Record To Delete"});
}

TEST_F(QueryByNameTest, CtrlZPutsDeletedClientsBackInTheirPlaces) {
    Add({1, 2, 3});
    QueryByNameWindow window(fakes.services());
    window.show();
    Click(window, "deleteButton");
    Click(window, "deleteButton");
    EXPECT_EQ(StoredRefs(*fakes.stores.clients), (Refs{3}));

    QTest::keyClick(Child<QLineEdit>(window, "Text1"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(StoredRefs(*fakes.stores.clients), (Refs{2, 3}));
    EXPECT_EQ(CurrentRef(window), 2);
    QTest::keyClick(Child<QLineEdit>(window, "Text1"), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(Child<QLineEdit>(window, "Text1"), Qt::Key_Z, Qt::ControlModifier);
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
    EXPECT_EQ(ListedRefs(window), (Refs{2, 3}));
    Click(window, "deleteButton");
    EXPECT_EQ(StoredRefs(*fakes.stores.clients), (Refs{1, 3}));
    EXPECT_EQ(ListedRefs(window), (Refs{3}));
}

} // namespace
} // namespace ori9
