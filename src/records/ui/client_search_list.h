#pragma once

#include "store/client_store.h"

#include <QWidget>

#include <optional>

class QLineEdit;
class QTableView;

namespace ori9 {

class ClientTableModel;
class Messages;
class UpperCaseLineEdit;

// The client list of the open and query screens: a reference box and a name box that
// narrow the list as the operator types (the name box in capitals; the last box changed
// decides), and the grid "List of Clients". After every change of the list its first
// client is the current one, as a list that was just filled starts at its first record.
class ClientSearchList : public QWidget {
    Q_OBJECT
  public:
    ClientSearchList(ClientStore& store, Messages& messages, const QString& refCaption,
                     const QString& nameCaption, QWidget* parent = nullptr);

    // The client of the current row; nullopt when the list has none.
    std::optional<StoredClient> Current() const;
    // Reads the list again and makes the row `row` current: the one that took the place
    // of a deleted client, or the first when the list is shorter.
    void RefreshAt(int row);
    // Reads the list again and makes this client current when it is listed.
    void RefreshAtClient(long long id);
    int CurrentRow() const;

  private:
    void Search(const ClientFilter& filter);
    void MakeCurrent(int row);

    ClientTableModel* m_model = nullptr;
    QLineEdit* Text1 = nullptr;         // reference number
    UpperCaseLineEdit* Text2 = nullptr; // name
    QTableView* m_grid = nullptr;
};

} // namespace ori9
