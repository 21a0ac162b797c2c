/*
 * A dialog for choosing where the client register lives: a folder on this computer or a server
 * address. Test and Connect both go through Start, which checks the boxes, runs the opener on a
 * std::async thread and starts a 50 ms timer. Poll waits for the future to become ready and passes
 * its result or error to Finished. For a Connect, Finished keeps the opened register for
 * TakeOpened and accepts the dialog. m_purpose carries the button's intent from Start to Finished,
 * and the destructor waits for any open still running.
 */
#include "records/ui/register_window.h"

#include "core/message_texts.h"
#include "records/register_address.h"
#include "ui/fonts.h"
#include "ui/widget_factory.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>
#include <exception>

namespace ori9 {

RegisterWindow::RegisterWindow(Services services, Opener open, const std::string& location,
                               const std::string& defaultFolder, QWidget* parent)
    : QDialog(parent), m_services(services), m_open(std::move(open)) {
    setObjectName(QStringLiteral("registerWindow"));
    setWindowTitle(QStringLiteral("Client Register"));
    setFont(CaptionFont(10));

    // The current location decides which radio starts checked and which box is filled. When the
    // register is on a server, the folder box shows defaultFolder so a switch back to a file has a
    // folder ready.
    const bool onServer = IsServerAddress(location);
    fileChoice = new QRadioButton(QStringLiteral("This computer (encrypted &file)"));
    fileChoice->setObjectName(QStringLiteral("fileChoice"));
    folderEdit = new QLineEdit(QString::fromStdString(onServer ? defaultFolder : location));
    folderEdit->setObjectName(QStringLiteral("folderEdit"));
    serverChoice = new QRadioButton(QStringLiteral("&Server"));
    serverChoice->setObjectName(QStringLiteral("serverChoice"));
    // A server address is shown with its password removed, so the password is never on screen.
    addressEdit =
        new QLineEdit(onServer ? QString::fromStdString(WithoutPassword(location)) : QString());
    addressEdit->setObjectName(QStringLiteral("addressEdit"));
    addressEdit->setPlaceholderText(QStringLiteral("postgresql://desk@server/ori9"));
    (onServer ? serverChoice : fileChoice)->setChecked(true);
    auto* folderCaption = new QLabel(QStringLiteral("F&older"));
    folderCaption->setBuddy(folderEdit);
    auto* addressCaption = new QLabel(QStringLiteral("&Address"));
    addressCaption->setBuddy(addressEdit);
    auto* note = new QLabel(QString::fromLatin1(messages::kRegisterPasswordNote));
    note->setWordWrap(true);
    resultLabel = new QLabel;
    resultLabel->setObjectName(QStringLiteral("resultLabel"));
    resultLabel->setWordWrap(true);
    resultLabel->setMinimumWidth(460);
    testButton = NamedButton(QStringLiteral("&Test"), "testButton");
    connectButton = NamedButton(QStringLiteral("&Connect"), "connectButton");
    cancelButton = NamedButton(QStringLiteral("Cancel"), "cancelButton");

    auto* grid = new QGridLayout;
    grid->addWidget(fileChoice, 0, 0, 1, 2);
    grid->addWidget(folderCaption, 1, 0);
    grid->addWidget(folderEdit, 1, 1);
    grid->addWidget(serverChoice, 2, 0, 1, 2);
    grid->addWidget(addressCaption, 3, 0);
    grid->addWidget(addressEdit, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(testButton);
    buttons->addWidget(connectButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(note);
    layout->addWidget(resultLabel);
    layout->addLayout(buttons);

    // The timer runs only between Start and a ready future. Poll stops it before handling the
    // result.
    m_poll = new QTimer(this);
    m_poll->setInterval(50);
    connect(m_poll, &QTimer::timeout, this, &RegisterWindow::Poll);
    connect(testButton, &QPushButton::clicked, this, [this] { Start(Purpose::Test); });
    connect(connectButton, &QPushButton::clicked, this, [this] { Start(Purpose::Connect); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Typing in either box checks its radio, so the choice follows the box that was edited last.
    connect(folderEdit, &QLineEdit::textEdited, this, [this] { fileChoice->setChecked(true); });
    connect(addressEdit, &QLineEdit::textEdited, this, [this] { serverChoice->setChecked(true); });
}

// While a future from std::async is still running, the destructor blocks until the opener returns.
// A register that was returned but never taken is destroyed along with the future.
RegisterWindow::~RegisterWindow() {
    if (m_opening.valid()) {
        m_opening.wait(); // a register half opened is closed before the window goes
    }
}

std::string RegisterWindow::Location() const {
    if (serverChoice->isChecked()) {
        return WithoutPassword(addressEdit->text().toStdString());
    }
    // Only the folder text is trimmed. The server branch removes the password from the text as
    // typed.
    return folderEdit->text().trimmed().toStdString();
}

void RegisterWindow::Start(Purpose purpose) {
    // The future stays valid until Poll calls get(), so a second Test or Connect made while an
    // open is running is ignored.
    if (m_opening.valid()) {
        return; // one at a time
    }
    if (serverChoice->isChecked() && addressEdit->text().trimmed().isEmpty()) {
        resultLabel->setText(QString::fromLatin1(messages::kRegisterNoAddress));
        addressEdit->setFocus();
        return;
    }
    if (serverChoice->isChecked() && HoldsPassword(addressEdit->text().toStdString())) {
        // Refused, as on the command line; the password does not stay on the screen.
        addressEdit->setText(
            QString::fromStdString(WithoutPassword(addressEdit->text().toStdString())));
        resultLabel->setText(QString::fromLatin1(messages::kRegisterAddressHoldsPassword));
        addressEdit->setFocus();
        return;
    }
    // The purpose is stored before the thread starts, so Finished acts on the button that began
    // this attempt.
    m_purpose = purpose;
    std::string location = Location();
    if (serverChoice->isChecked() && !IsServerAddress(location)) {
        location = "postgresql://" + location;
    }
    SetBusy(true);
    resultLabel->setText(QStringLiteral("Opening %1 ...").arg(QString::fromStdString(location)));
    // The lambda copies the opener and the location, so the worker thread reads none of the
    // window's members.
    m_opening =
        std::async(std::launch::async, [open = m_open, location] { return open(location); });
    m_poll->start();
}

void RegisterWindow::Poll() {
    // A zero-second wait_for only looks at the state and never blocks the event loop.
    if (!m_opening.valid() ||
        m_opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return;
    }
    m_poll->stop();
    std::unique_ptr<ClientRegister> opened;
    QString problem;
    try {
        // get() rethrows any exception raised by the opener. It also leaves m_opening invalid,
        // which lets the Retry path in Finished call Start again. An opener that returns null
        // without throwing leaves the problem text empty.
        opened = m_opening.get();
    } catch (const std::exception& error) {
        problem = QString::fromStdString(error.what());
    }
    Finished(std::move(opened), problem);
}

void RegisterWindow::Finished(std::unique_ptr<ClientRegister> opened, const QString& problem) {
    SetBusy(false);
    if (!opened) {
        resultLabel->setText(problem);
        if (m_purpose == Purpose::Connect &&
            m_services.messages.RetryCancel(problem, windowTitle()) == Messages::Answer::Retry) {
            Start(Purpose::Connect);
        }
        return;
    }
    resultLabel->setText(
        QStringLiteral("The register opened: %1").arg(QString::fromStdString(opened->Describe())));
    if (m_purpose == Purpose::Connect) {
        // A Test drops `opened` here, so the register it opened is closed when this method
        // returns. Only Connect keeps the register, for TakeOpened.
        m_opened = std::move(opened);
        accept();
    }
}

// Cancel stays enabled while busy. Rejecting the dialog then leads to the destructor's wait for
// the open still running.
void RegisterWindow::SetBusy(bool busy) {
    testButton->setEnabled(!busy);
    connectButton->setEnabled(!busy);
}

} // namespace ori9
