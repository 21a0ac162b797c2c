/*
 * Drives the File menu's backup items and the backup made while the program closes. The
 * constructor wires Backup Now and Backup Folder to their handlers and fills the last-backup line,
 * which is filled again after every finished backup and every folder change. Backups::Make is
 * given this object as receiver and answers through one of two callbacks, success or failure.
 * Closing is split into two calls: StartClosingBackup marks the backup Running and starts it, then
 * FinishClosingBackup runs a local event loop that the answer's callback quits through
 * m_closingAnswered.
 */
#include "shell/ui/backup_menu.h"

#include "core/message_texts.h"
#include "records/ui/backup_folder_window.h"

#include <QAction>
#include <QDir>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include <chrono>

namespace ori9 {

namespace {

// How long closing waits for the backup after the goodbye screen (which it runs beside).
constexpr std::chrono::seconds kClosingWait{15};

// Message texts are plain char strings; fromLatin1 turns each byte into one character.
QString Text(const char* latin) {
    return QString::fromLatin1(latin);
}

QString PathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// The folder proposed the first time: one of the user's own.
std::filesystem::path ProposedFolder() {
    // When no documents folder is known the path is empty, and the home folder takes its place,
    // giving "<home>/ORI-9 Numerology backups".
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString base = documents.isEmpty() ? QDir::homePath() : documents;
    return (base + QStringLiteral("/ORI-9 Numerology backups")).toStdString();
}

} // namespace

BackupMenu::BackupMenu(Services services, Backups& backups, Items items, QWidget* window)
    : QObject(window), m_services(services), m_backups(backups), m_items(items), m_window(window) {
    connect(m_items.backupNow, &QAction::triggered, this, &BackupMenu::BackupNow);
    connect(m_items.folder, &QAction::triggered, this, [this] { ChooseFolder(); });
    m_items.backupNow->setEnabled(true);
    m_items.folder->setEnabled(true);
    // Kept disabled so it shows as a line of text and can never be triggered.
    m_items.lastBackup->setEnabled(false);
    ShowLastBackup();
}

void BackupMenu::ShowLastBackup() {
    const QString last = m_backups.LastMadeLine();
    m_items.lastBackup->setText(last);
    const auto folder = m_backups.Folder();
    // With a folder the tip reads "<now tip><folder>. <last line>"; without one, "<no-folder tip>.
    // <last line>".
    const QString tip =
        folder ? Text(messages::kBackupNowTip) + PathText(*folder) + QStringLiteral(". ") + last
               : Text(messages::kBackupNoFolderTip) + QStringLiteral(". ") + last;
    m_items.backupNow->setStatusTip(tip);
    m_items.backupNow->setToolTip(tip);
    m_items.lastBackup->setStatusTip(tip);
}

void BackupMenu::SetBusy(bool busy) {
    m_busy = busy;
    m_items.backupNow->setEnabled(!busy);
}

bool BackupMenu::ChooseFolder() {
    // The chooser opens at the folder in use, or at the proposed one when none is set; Cancel
    // leaves the folder as it was.
    BackupFolderWindow chooser(m_services, m_backups.Folder().value_or(ProposedFolder()), m_window);
    if (chooser.exec() != QDialog::Accepted) {
        return false;
    }
    m_backups.SetFolder(chooser.Folder());
    ShowLastBackup();
    return true;
}

void BackupMenu::BackupNow() {
    if (m_busy) {
        return; // one backup at a time
    }
    // No folder yet: the operator is asked first, and cancelling ends without a backup.
    if (!m_backups.Folder() && !ChooseFolder()) {
        return;
    }
    // A USB stick not plugged in: the operator may plug it in and try again.
    for (;;) {
        // Each pass reads the folder again; the error_code overload does not throw, so an
        // unreachable path counts as missing just like an absent one.
        std::error_code error;
        const std::filesystem::path folder = *m_backups.Folder();
        if (std::filesystem::is_directory(folder, error)) {
            break;
        }
        if (m_services.messages.RetryCancel(Text(messages::kBackupFolderMissing) +
                                                PathText(folder) +
                                                Text(messages::kBackupFolderMissingEnd),
                                            QString()) != Messages::Answer::Retry) {
            return;
        }
    }
    // Busy is set before Make, so further clicks return early until one of the two callbacks
    // clears it.
    SetBusy(true);
    m_backups.Make(
        this,
        [this](const BackupMade& made) {
            SetBusy(false);
            ShowLastBackup();
            QString text = Text(messages::kBackupMade) + PathText(made.path.filename()) +
                           Text(messages::kBackupMadeIn) + PathText(made.path.parent_path()) +
                           QStringLiteral("\n") + m_backups.LastMadeLine();
            if (made.removed > 0) {
                text += QStringLiteral("\n") + Text(messages::kBackupsRemoved) +
                        QString::number(made.removed);
            }
            m_services.messages.Inform(text);
        },
        [this](const QString& why) {
            // The failure path clears busy as well; without this, Backup Now would stay disabled.
            SetBusy(false);
            m_services.messages.Inform(Text(messages::kBackupNotMade) + why +
                                       Text(messages::kBackupRegisterUnchanged));
        });
}

void BackupMenu::StartClosingBackup() {
    // A filled optional means no register is open; this call waits until the register has been
    // looked for the first time.
    if (m_services.clients.Unavailable()) {
        return; // no register open (the operator was told why): nothing to back up
    }
    if (!m_backups.Folder() && !ChooseFolder()) {
        return; // no folder yet, and none chosen: closing goes on without a backup
    }
    // Set before Make, so that if the answer comes during the call, its Done or Failed is the
    // state that remains.
    m_closing = Closing::Running;
    m_backups.Make(
        this,
        [this](const BackupMade&) {
            m_closing = Closing::Done;
            ShowLastBackup();
            // m_closingAnswered is set only while FinishClosingBackup waits; at any other time the
            // answer just records its state.
            if (m_closingAnswered) {
                m_closingAnswered();
            }
        },
        [this](const QString& why) {
            m_closing = Closing::Failed;
            m_closingProblem = why;
            if (m_closingAnswered) {
                m_closingAnswered();
            }
        });
}

void BackupMenu::FinishClosingBackup() {
    if (m_closing == Closing::Running) {
        QEventLoop waiting;
        QTimer::singleShot(kClosingWait, &waiting, &QEventLoop::quit);
        // The loop ends on the backup's answer or after kClosingWait (15 s), whichever comes
        // first.
        m_closingAnswered = [&waiting] { waiting.quit(); };
        // Only the backup's answer and the timer: the operator has chosen to leave.
        waiting.exec(QEventLoop::ExcludeUserInputEvents);
        // Cleared because the loop is local: an answer arriving after this call returns must not
        // reach a loop that is gone.
        m_closingAnswered = nullptr;
    }
    // Done and None say nothing; Failed gives the reason, and Running after the wait names the
    // folder still being written.
    if (m_closing == Closing::Failed) {
        m_services.messages.Inform(Text(messages::kClosingBackupNotMade) + m_closingProblem);
    } else if (m_closing == Closing::Running) {
        const auto folder = m_backups.Folder();
        m_services.messages.Inform(Text(messages::kClosingBackupStillRunning) +
                                   (folder ? PathText(*folder) : QString()));
    }
}

} // namespace ori9
