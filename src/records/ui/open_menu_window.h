#pragma once

#include "records/client_record.h"
#include "services/services.h"

#include <QDialog>

#include <functional>

class QPushButton;

namespace ori9 {

class ClientSearchList;

// " Open Menu": lists the clients, narrows the list as the operator types a reference
// number or the start of a name, and opens the chosen client on the main screen.
class OpenMenuWindow : public QDialog {
    Q_OBJECT
  public:
    // `openClient` puts the chosen client on the main screen. The client store must be open.
    OpenMenuWindow(Services services, std::function<void(const ClientRecord&)> openClient,
                   QWidget* parent = nullptr);

    void OpenCurrent();

  private:
    Services m_services;
    std::function<void(const ClientRecord&)> m_openClient;
    ClientSearchList* m_list = nullptr;
    QPushButton* openButton = nullptr;
    QPushButton* mainMenuButton = nullptr;
};

} // namespace ori9
