#pragma once

#include "store/client_store.h"

#include <QAbstractTableModel>
#include <QString>

#include <optional>
#include <vector>

namespace ori9 {

// The client grid's rows: the clients a filter lets through, in stored order, fetched
// from the store a page at a time as the view scrolls (canFetchMore/fetchMore), so a
// register of any size shows its first screenful at once.
class ClientTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    static constexpr int kPageSize = 32; // about one screenful of the grid

    enum Column { RefNo, Name, DateOfBirth, DateOfPrediction, Add1, Add2, Add3, ColumnCount };

    explicit ClientTableModel(ClientStore& store, QObject* parent = nullptr);

    // Shows the clients of another filter (the list starts again from its first row).
    void setFilter(const ClientFilter& filter);
    const ClientFilter& filter() const { return m_filter; }
    // Runs the same filter again, e.g. after a save or a delete.
    void refresh();

    // The client of a row, when the row has been fetched.
    std::optional<StoredClient> clientAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

  signals:
    // The store could not be read; the list shows what was fetched before.
    void storeFailed(const QString& message);

  private:
    ClientStore& m_store;
    ClientFilter m_filter;
    std::vector<StoredClient> m_rows;
    bool m_atEnd = false;
};

} // namespace ori9
