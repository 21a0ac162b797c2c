// Sending a printout to a client: the PDF is written into the sharing folder and handed to
// the desktop's mail program with the client's address and a subject in the client's
// language, or shown in the file manager beside a WhatsApp chat with the client's number.
// The program sends nothing itself and asks for no mail password.
#pragma once

#include "core/language.h"
#include "services/services.h"

#include <QDialog>
#include <QString>

#include <filesystem>
#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

namespace ori9 {

// What a screen shares: the printout, its file name, and the client it is for (the
// dialog opens with the client's address and phone filled in).
struct SharedPrintout {
    Printouts::Routine routine;
    QString fileName; // "RAM KUMAR - Predictions.pdf"
    Language language = Language::English;
    QString client;    // names the subject: "Your numerology report - RAM KUMAR"
    QString address{}; // the client's e-mail address, when the record keeps one
    QString phone{};   // the client's phone number (WhatsApp), when the record keeps one
};

// The folder the shared PDFs are written into: ori9-share in the temporary folder, the
// user's alone.
std::filesystem::path ShareFolder();

class ShareDialog final : public QDialog {
  public:
    ShareDialog(const Services& services, SharedPrintout printout, std::filesystem::path folder,
                QWidget* parent = nullptr);

  private:
    void SendByMail();
    void OpenWhatsApp();
    // The PDF in the sharing folder; nothing when it could not be written (told).
    std::optional<std::filesystem::path> WriteFile();

    Services m_services;
    SharedPrintout m_printout;
    std::filesystem::path m_folder;
    QLineEdit* m_address = nullptr;
    QLineEdit* m_subject = nullptr;
    QLineEdit* m_phone = nullptr;
    QPushButton* m_sendMail = nullptr;
    QPushButton* m_whatsApp = nullptr;
    QPushButton* m_close = nullptr;
};

// A screen's "Send by e-mail" button: each press opens the dialog over the screen for the
// printout `printout()` gives at that moment.
void ConnectShareButton(QWidget* screen, const Services& services, QPushButton* share,
                        std::function<SharedPrintout()> printout);

} // namespace ori9
