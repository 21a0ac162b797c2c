#pragma once

#include "store/client_register.h"

#include <QWidget>

#include <optional>
#include <set>

class QLabel;
class QLineEdit;
class QTableView;

namespace ori9 {

class ClientTableModel;
class Messages;
class RegisterWorker;
class UpperCaseLineEdit;

// The client list of the open and query screens: a reference box, a name box and a phone
// box that narrow the list as the operator types (the name box in capitals, or the start
// of a name in Devanagari; the phone box by its digits alone; the last box changed
// decides), and the grid "List of Clients". After every change of the list its first
// client is the current one, as a list that was just filled starts at its first record.
// The register worker reads the list: while it does, the boxes take keys as ever and a
// short "Searching..." stands beside the caption. The list reads itself again when
// another desk changes the register. While the register does not answer, the caption says
// the list may be out of date; it reads itself again once the register is back.
class ClientSearchList : public QWidget {
    Q_OBJECT
  public:
    ClientSearchList(RegisterWorker& worker, Messages& messages, const QString& refCaption,
                     const QString& nameCaption, QWidget* parent = nullptr);

    // The client of the current row; nullopt when the list has none.
    std::optional<StoredClient> Current() const;
    // Reads the list again and makes the row `row` current: the one that took the place
    // of a deleted client, or the first when the list is shorter.
    void RefreshAt(int row);
    // Reads the list again and makes this client current when it is listed.
    void RefreshAtClient(long long id);
    int CurrentRow() const;
    // A page of the list is being read.
    bool Busy() const;

  signals:
    // The list has settled: the rows asked for are there and the current row is chosen.
    void settled();

  private:
    void BuildGrid();
    void LayOut(const QString& refCaption, const QString& nameCaption);
    void ConnectControls(RegisterWorker& worker, Messages& messages);
    // The row to make current once the list has been read far enough: a row number, or
    // the row of a client.
    struct Wanted {
        int row = 0;
        std::optional<long long> clientId;
    };

    void Search(const ClientFilter& filter);
    void Want(Wanted wanted);
    void Settle();
    void Select(int row);
    void ShowBusy();
    void ShowAnswering(bool answering);
    void FitColumns();

    ClientTableModel* m_model = nullptr;
    QLineEdit* m_refNo = nullptr;        // Text1
    UpperCaseLineEdit* m_name = nullptr; // Text2
    QLineEdit* m_phone = nullptr;        // phoneSearch
    QTableView* m_grid = nullptr;
    QLabel* m_busyLabel = nullptr;
    QLabel* m_staleLabel = nullptr;
    std::optional<Wanted> m_wanted;
    bool m_settling = false;
    bool m_fitting = false;          // the list itself is sizing its columns
    std::set<int> m_sizedByOperator; // columns the operator dragged to a width
};

} // namespace ori9
