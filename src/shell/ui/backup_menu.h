#pragma once

#include "services/backups.h"
#include "services/services.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace ori9 {

// File > Backup Now and Backup Folder..., the line under them that says when the last
// backup was made (also the status tip of Backup Now), and the backup the program makes
// when it closes. The folder is asked the first time; a backup runs on the register
// worker's thread, so the window never freezes while it is written.
class BackupMenu final : public QObject {
    Q_OBJECT
  public:
    struct Items {
        QAction* backupNow = nullptr;
        QAction* folder = nullptr;
        QAction* lastBackup = nullptr; // a line to read, never chosen
    };
    BackupMenu(Services services, Backups& backups, Items items, QWidget* window);

    void BackupNow();
    // Asks for the folder (the one in use shown); false when the operator cancels.
    bool ChooseFolder();

    // At closing, once the operator said Yes: starts the backup (asking for the folder
    // when none was chosen yet), so that it runs while the goodbye screen shows.
    void StartClosingBackup();
    // Then waits for it a short while and tells a backup that failed, or that is still
    // being written; the window closes either way, and the register is never changed.
    void FinishClosingBackup();

  private:
    enum class Closing { None, Running, Done, Failed };

    void ShowLastBackup();
    void SetBusy(bool busy);

    Services m_services;
    Backups& m_backups;
    Items m_items;
    QWidget* m_window;
    bool m_busy = false;
    Closing m_closing = Closing::None;
    QString m_closingProblem;
    std::function<void()> m_closingAnswered;
};

} // namespace ori9
