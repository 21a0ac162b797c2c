/*
 * Checks that ClientTableModel pulls clients from a register through a RegisterWorker a page at a
 * time, in stored order, and starts over when its filter changes or it is refreshed. Each test's
 * fixture fills a ClientStore in a fresh temporary folder with 150 records. The worker reads that
 * store inline, so every fetchMore has its rows before it returns. One test lets a real QTableView
 * ask for rows on its own.
 */
#include "records/ui/client_table_model.h"
#include "services/register_worker.h"
#include "support/qt_app.h"

#include <QSignalSpy>
#include <QTableView>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace ori9 {
namespace {

class ClientTableModelTest : public testing::Test {
  protected:
    ClientTableModelTest() {
        EnsureQtApp();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ori9-grid-XXXXXX").string();
        // mkdtemp fills in the trailing XXXXXX in place, so it needs pattern's writable buffer;
        // the folder it makes is unique to this fixture.
        m_folder = mkdtemp(pattern.data());
        m_store = std::make_unique<ClientStore>(m_folder / "Base");
        std::vector<ClientRecord> records;
        // Every third reference gets a RAM name: 3, 6, ..., 150 gives 50 RAM records, which is why
        // the prefix filter below expects 50 rows starting at RAM 3, then ref 6.
        for (long long ref = 1; ref <= 150; ++ref) {
            records.push_back({ref,
                               (ref % 3 == 0 ? "RAM " : "SITA ") + std::to_string(ref),
                               {5, 8, 1975},
                               {13, 12, 2026},
                               "12 MALL ROAD",
                               "",
                               "DELHI"});
        }
        m_store->AppendAll(records);
    }
    ~ClientTableModelTest() override {
        // The store is closed before its folder is removed, and the error_code overload keeps a
        // failed removal from throwing out of the destructor.
        m_store.reset();
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }

    std::filesystem::path m_folder;
    std::unique_ptr<ClientStore> m_store;
    // The getter reads m_store each time the worker calls it, so it sees the store the constructor
    // body creates.
    RegisterWorker m_worker{{[this]() -> ClientRegister* { return m_store.get(); }, {}},
                            RegisterWorker::Threading::Inline};
};

TEST_F(ClientTableModelTest, FetchesAPageAtATimeInStoredOrder) {
    ClientTableModel model(m_worker);
    EXPECT_EQ(model.rowCount(), 0);
    ASSERT_TRUE(model.canFetchMore({}));
    model.fetchMore({});
    EXPECT_EQ(model.rowCount(), ClientTableModel::kPageSize);
    while (model.canFetchMore({})) {
        model.fetchMore({});
    }
    EXPECT_EQ(model.rowCount(), 150);
    EXPECT_EQ(model.index(149, ClientTableModel::RefNo).data().toString(), "150");

    model.setFilter(ClientFilter::NamePrefix("RAM"));
    // A new filter drops the rows already fetched; they come back only through fetchMore.
    EXPECT_EQ(model.rowCount(), 0);
    while (model.canFetchMore({})) {
        model.fetchMore({});
    }
    EXPECT_EQ(model.rowCount(), 50);
    EXPECT_EQ(model.index(0, ClientTableModel::Name).data().toString(), "RAM 3");
    EXPECT_EQ(model.clientAt(1)->record.refNo, 6);
    // Row 50 is one past the 50 matching rows, so no client comes back.
    EXPECT_FALSE(model.clientAt(50));
}

TEST_F(ClientTableModelTest, ShowsTheColumnsOfTheClientList) {
    ClientTableModel model(m_worker);
    model.fetchMore({});
    const QStringList expected = {"Ref.  No.", "Name", "Date of Birth", "Date of Prediction",
                                  "ADD1",      "ADD2", "ADD3"};
    ASSERT_EQ(model.columnCount(), expected.size());
    for (int column = 0; column < model.columnCount(); ++column) {
        EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), expected[column]);
    }
    const QStringList row = {"1", "SITA 1", "05-Aug-1975", "13-Dec-2026", "12 MALL ROAD",
                             "",  "DELHI"};
    for (int column = 0; column < model.columnCount(); ++column) {
        EXPECT_EQ(model.index(0, column).data().toString(), row[column]);
    }
}

// Lets the view lay itself out; it asks the model for rows from queued timers.
void SettleView() {
    for (int round = 0; round < 5; ++round) {
        QApplication::processEvents();
    }
}

TEST_F(ClientTableModelTest, AViewFetchesItsFirstScreenfulAndARefreshShowsNewRecords) {
    ClientTableModel model(m_worker);
    QTableView view;
    view.resize(600, 400);
    view.setModel(&model);
    view.show();
    SettleView();
    // The view fetched rows by itself, but only some of the 150.
    EXPECT_GE(model.rowCount(), 1);
    EXPECT_LT(model.rowCount(), 150);

    model.setFilter(ClientFilter::NamePrefix("ZED"));
    SettleView();
    EXPECT_EQ(model.rowCount(), 0);
    m_store->Append({151, "ZED", {1, 1, 2000}, {13, 12, 2026}, "A", "", "C"});
    // The record appended after the filter was set appears only once refresh reads the register
    // again.
    model.refresh();
    SettleView();
    EXPECT_EQ(model.rowCount(), 1);
}

} // namespace
} // namespace ori9
