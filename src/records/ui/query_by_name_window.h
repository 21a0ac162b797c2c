#pragma once

#include "services/services.h"
#include "store/client_register.h"

#include <QDialog>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;

namespace ori9 {

class ClientSearchList;

// "Query by Name": the letterhead above the client list, the same search as the open
// screen, and Delete for the current client once the operator confirms it. Undo Delete
// (or Ctrl+Z) puts the last deleted client back in its place while the screen is open.
// The register worker does the deleting; the list stays usable meanwhile.
class QueryByNameWindow : public QDialog {
    Q_OBJECT
  public:
    // The client store must be open.
    explicit QueryByNameWindow(Services services, QWidget* parent = nullptr);

    void DeleteCurrent();
    void UndoDelete();
    // "&Card" (and Enter in the list) opens the current client's card through `open`,
    // where the details are edited under the same number.
    void SetCardOpener(std::function<void(long long clientId)> open);
    void OpenCard();

  private:
    // A delete or an undo is on its way to the register: both buttons wait for it.
    void Begin();
    void End();

    Services m_services;
    bool m_busy = false;
    ClientSearchList* m_list = nullptr;
    std::vector<StoredClient> m_deleted; // the last one is undone first
    std::function<void(long long)> m_openCard;
    QPushButton* m_card = nullptr; // cardButton
    QPushButton* deleteButton = nullptr;
    QPushButton* undoButton = nullptr;
    QPushButton* exitButton = nullptr;
};

} // namespace ori9
