#pragma once

#include "services/register_backup.h"
#include "services/register_worker.h"

#include <QDateTime>
#include <QString>

#include <filesystem>
#include <functional>
#include <optional>

class QObject;
class QSettings;

namespace ori9 {

// The backups of the client register as the program makes them (File > Backup Now, and at
// closing): the folder the practice chose and the last backup made, both kept in the
// program's settings, and the backup itself made on the register worker's thread, so the
// screens never wait for it.
class Backups {
  public:
    using Clock = std::function<QDateTime()>;

    Backups(
        RegisterWorker& worker, QSettings& settings,
        Clock now = [] { return QDateTime::currentDateTime(); });

    // The folder chosen; nothing before the first choice.
    std::optional<std::filesystem::path> Folder() const;
    void SetFolder(const std::filesystem::path& folder);

    struct Last {
        QDateTime when;
        QString path;
    };
    // The last backup the program made; nothing before the first.
    std::optional<Last> LastMade() const;
    // "Last backup: 14/03/2026 18:30" (or that none was made yet).
    QString LastMadeLine() const;

    // Makes a backup into the chosen folder, dated now, and removes the old ones the
    // keeping rule lets go. `done` or `failed` (with the message to show) is called on
    // the screens' thread; nothing once `receiver` is gone.
    void Make(QObject* receiver, std::function<void(const BackupMade&)> done,
              std::function<void(const QString&)> failed);

  private:
    RegisterWorker& m_worker;
    QSettings& m_settings;
    Clock m_now;
};

} // namespace ori9
