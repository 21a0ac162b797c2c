/*
 * Shows the client search list with Open and Main Menu buttons, and hands the chosen client's
 * record to the `openClient` callback. Clicking a button or pressing the key bound to it through
 * ControlKeys leads to OpenCurrent or close. OpenCurrent does nothing while the list is still
 * reading, tells the operator when no client is current, and otherwise passes the record on and
 * closes the dialog.
 */
#include "records/ui/open_menu_window.h"

#include "core/message_texts.h"
#include "records/ui/client_search_list.h"
#include "ui/control_keys.h"
#include "ui/fonts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ori9 {

OpenMenuWindow::OpenMenuWindow(Services services,
                               std::function<void(const ClientRecord&)> openClient, QWidget* parent)
    : QDialog(parent), m_services(services), m_openClient(std::move(openClient)) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral(" Open Menu"));
    setFont(CaptionFont(10));

    m_list = new ClientSearchList(m_services.clients, m_services.messages,
                                  QStringLiteral("Enter Reference No."),
                                  QStringLiteral("Enter Name of Client"));
    openButton = new QPushButton(QStringLiteral("&Open"));
    openButton->setObjectName(QStringLiteral("openButton"));
    mainMenuButton = new QPushButton(QStringLiteral("&Main Menu"));
    mainMenuButton->setObjectName(QStringLiteral("mainMenuButton"));
    // With auto-default off, neither button becomes the dialog's default, so Enter typed into the
    // search boxes does not press Open or Main Menu.
    for (QPushButton* button : {openButton, mainMenuButton}) {
        button->setAutoDefault(false);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(openButton);
    buttons->addWidget(mainMenuButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    connect(openButton, &QPushButton::clicked, this, &OpenMenuWindow::OpenCurrent);
    connect(mainMenuButton, &QPushButton::clicked, this, &QDialog::close);
    auto* keys = new ControlKeys(this);
    keys->Add(Qt::Key_O, [this] { OpenCurrent(); });
    keys->Add(Qt::Key_M, [this] { close(); });
    keys->Install();
}

void OpenMenuWindow::OpenCurrent() {
    // A click made while the list is still filling is dropped rather than queued, so it never
    // opens a client the operator has not seen.
    if (m_list->Busy()) {
        return; // the list is still being read
    }
    const auto client = m_list->Current();
    if (!client) {
        m_services.messages.Inform(Latin(messages::kNoClientToOpen));
        return;
    }
    // The callback runs before close(), so the main screen already holds the client when the
    // dialog goes.
    m_openClient(client->record);
    close();
}

} // namespace ori9
