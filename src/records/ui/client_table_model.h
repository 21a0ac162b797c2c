#pragma once

#include "store/client_register.h"

#include <QAbstractTableModel>
#include <QString>

#include <optional>
#include <vector>

namespace ori9 {

class RegisterWorker;

// The client grid's rows: the clients a filter lets through, in stored order, fetched
// from the register a page at a time as the view scrolls (canFetchMore/fetchMore), so a
// register of any size shows its first screenful at once. A page is read by the register
// worker: the rows arrive later (pageArrived), and while a page is on its way (busy) no
// other is asked for.
class ClientTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    static constexpr int kPageSize = 32; // about one screenful of the grid

    enum Column { RefNo, Name, DateOfBirth, DateOfPrediction, Add1, Add2, Add3, ColumnCount };

    explicit ClientTableModel(RegisterWorker& worker, QObject* parent = nullptr);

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
    // A page has been asked for and has not arrived yet.
    bool busy() const { return m_busy; }
    // Every client the filter lets through has been read.
    bool atEnd() const { return m_atEnd; }
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

  signals:
    // The store could not be read; the list shows what was fetched before.
    void storeFailed(const QString& message);
    // A page asked for has arrived (or failed); busy() is false again.
    void pageArrived();

  private:
    RegisterWorker& m_worker;
    ClientFilter m_filter;
    std::vector<StoredClient> m_rows;
    bool m_atEnd = false;
    bool m_busy = false;
    int m_generation = 0; // a page asked for an earlier filter is dropped
};

} // namespace ori9
