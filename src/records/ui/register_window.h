#pragma once

#include "services/services.h"
#include "store/client_register.h"

#include <QDialog>

#include <functional>
#include <future>
#include <memory>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace ori9 {

// File > Register...: where the client register is kept. "This computer (encrypted
// file)" with its folder, or "Server" with the database address. Test opens the register
// chosen and tells what it found; Connect opens it and, when it opened, closes the window
// with it (a register that cannot be reached is told, with Retry). Opening runs on a
// thread of its own, so the window stays responsive while a server is asked. No password
// is ever typed here: the server's own files (.pgpass, a service file) or PGPASSWORD
// carry it.
class RegisterWindow final : public QDialog {
    Q_OBJECT
  public:
    using Opener = std::function<std::unique_ptr<ClientRegister>(const std::string& location)>;

    // `location` is the register in use: a folder, or a server address. `defaultFolder`
    // is the folder shown when the register is on a server.
    RegisterWindow(Services services, Opener open, const std::string& location,
                   const std::string& defaultFolder, QWidget* parent = nullptr);
    ~RegisterWindow() override;

    // The place chosen, without a password (after Connect).
    std::string Location() const;
    // The register Connect opened.
    std::unique_ptr<ClientRegister> TakeOpened() { return std::move(m_opened); }

  private:
    enum class Purpose { Test, Connect };
    void Start(Purpose purpose);
    void Poll();
    void Finished(std::unique_ptr<ClientRegister> opened, const QString& problem);
    void SetBusy(bool busy);

    Services m_services;
    Opener m_open;
    Purpose m_purpose = Purpose::Test;
    std::future<std::unique_ptr<ClientRegister>> m_opening;
    std::unique_ptr<ClientRegister> m_opened;
    QTimer* m_poll = nullptr;

    QRadioButton* fileChoice = nullptr;
    QLineEdit* folderEdit = nullptr;
    QRadioButton* serverChoice = nullptr;
    QLineEdit* addressEdit = nullptr;
    QLabel* resultLabel = nullptr;
    QPushButton* testButton = nullptr;
    QPushButton* connectButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

} // namespace ori9
