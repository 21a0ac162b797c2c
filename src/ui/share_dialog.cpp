/*
 * A dialog with address, subject and phone fields, filled from the SharedPrintout, and buttons to
 * send by mail or open WhatsApp. Each path first checks its own field. WriteFile then writes the
 * PDF into m_folder and turns an IoError into a message. Mail hands the file, address and subject
 * to the mail program and closes the dialog on success. WhatsApp opens the chat link and the
 * folder and leaves the dialog open.
 */
#include "ui/share_dialog.h"

#include "core/io_error.h"
#include "core/mail_hand_over.h"
#include "core/message_texts.h"
#include "print/ui/pdf_file.h"
#include "ui/widget_factory.h"

#include <QDesktopServices>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <system_error>

namespace ori9 {

// A fixed name under QDir::tempPath(), so each share made through ConnectShareButton writes into
// the same folder.
std::filesystem::path ShareFolder() {
    return std::filesystem::path(QDir::tempPath().toStdString()) / "ori9-share";
}

ShareDialog::ShareDialog(const Services& services, SharedPrintout printout,
                         std::filesystem::path folder, QWidget* parent)
    : QDialog(parent), m_services(services), m_printout(std::move(printout)),
      m_folder(std::move(folder)) {
    setObjectName(QStringLiteral("ShareDialog"));
    setWindowTitle(QStringLiteral("Send to the client"));
    m_address = new QLineEdit(this);
    m_address->setObjectName(QStringLiteral("mailAddress"));
    m_address->setPlaceholderText(QStringLiteral("name@example.com"));
    // The stored address and phone are trimmed before they are shown, and both fields stay
    // editable.
    m_address->setText(m_printout.address.trimmed());
    m_subject = new QLineEdit(
        QString::fromStdString(MailSubject(m_printout.language, m_printout.client.toStdString())),
        this);
    m_subject->setObjectName(QStringLiteral("mailSubject"));
    m_phone = new QLineEdit(this);
    m_phone->setObjectName(QStringLiteral("phoneNumber"));
    m_phone->setPlaceholderText(QStringLiteral("+91 98765 43210"));
    m_phone->setText(m_printout.phone.trimmed());
    // NamedButton turns off autoDefault, so Enter typed in a field presses none of these buttons.
    m_sendMail = NamedButton(QStringLiteral("Send by &e-mail"), "sendMailButton", this);
    m_whatsApp = NamedButton(QStringLiteral("&WhatsApp"), "whatsAppButton", this);
    m_close = NamedButton(QStringLiteral("&Close"), "closeButton", this);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("E-&mail address"), m_address);
    fields->addRow(QStringLiteral("&Subject"), m_subject);
    fields->addRow(QStringLiteral("&Phone (WhatsApp)"), m_phone);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_sendMail, m_whatsApp, m_close}) {
        buttons->addWidget(button);
    }
    auto* page = new QVBoxLayout(this);
    page->addLayout(fields);
    page->addLayout(buttons);

    connect(m_sendMail, &QPushButton::clicked, this, &ShareDialog::SendByMail);
    connect(m_whatsApp, &QPushButton::clicked, this, &ShareDialog::OpenWhatsApp);
    connect(m_close, &QPushButton::clicked, this, &ShareDialog::reject);
}

std::optional<std::filesystem::path> ShareDialog::WriteFile() {
    std::error_code error;
    // These error_code overloads report failures into `error` rather than throwing, so neither
    // step can end WriteFile early.
    std::filesystem::create_directories(m_folder, error);
    // The client's printouts are the practice's alone.
    std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all, error);
    // The printout's file name, such as "RAM KUMAR - Predictions.pdf", is placed directly in the
    // sharing folder.
    const std::filesystem::path file =
        m_folder / std::filesystem::path(m_printout.fileName.toStdString());
    try {
        WritePdf(file, m_printout.routine);
    } catch (const IoError& failure) {
        m_services.messages.Inform(QString::fromStdString(failure.what()));
        return std::nullopt;
    }
    return file;
}

void ShareDialog::SendByMail() {
    const std::string address = m_address->text().trimmed().toStdString();
    // The address is checked before any file is written. A mistyped address leaves the folder
    // untouched and puts the cursor back in the field.
    if (const Result<> checked = CheckMailAddress(address); !checked.ok()) {
        m_services.messages.Inform(QString::fromStdString(checked.reason()));
        m_address->setFocus();
        return;
    }
    const std::optional<std::filesystem::path> file = WriteFile();
    if (!file) {
        return;
    }
    try {
        // The hand-over can fail in two ways, as a Result or as an IoError. Both become a message
        // and keep the dialog open.
        const Result<> handed =
            HandToMailProgram({file->string(), address, m_subject->text().toStdString()});
        if (!handed.ok()) {
            m_services.messages.Inform(QString::fromStdString(handed.reason()));
            return;
        }
    } catch (const IoError& failure) {
        m_services.messages.Inform(QString::fromStdString(failure.what()));
        return;
    }
    accept();
}

void ShareDialog::OpenWhatsApp() {
    // The phone number is checked and turned into the chat link first, so a bad number writes no
    // file.
    const Result<std::string> chat = WhatsAppChatUrl(m_phone->text().trimmed().toStdString());
    if (!chat.ok()) {
        m_services.messages.Inform(QString::fromStdString(chat.reason()));
        m_phone->setFocus();
        return;
    }
    const std::optional<std::filesystem::path> file = WriteFile();
    if (!file) {
        return;
    }
    // WhatsApp takes no attachment from a link: the folder is shown, to drag the PDF in.
    QDesktopServices::openUrl(QUrl(QString::fromStdString(chat.value())));
    // The folder opens after the chat, and the dialog stays open so the operator can still send by
    // mail.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(m_folder.string())));
}

void ConnectShareButton(QWidget* screen, const Services& services, QPushButton* share,
                        std::function<SharedPrintout()> printout) {
    QObject::connect(share, &QPushButton::clicked, screen, [screen, services, printout] {
        auto* dialog = new ShareDialog(services, printout(), ShareFolder(), screen);
        // Each press makes a new dialog, and WA_DeleteOnClose frees it once it is closed. open()
        // shows it window-modal without blocking this handler.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });
}

} // namespace ori9
