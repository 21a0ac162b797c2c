/*
 * Keeps the backup folder and a record of the last backup in QSettings under three "backup/" keys,
 * and has the register worker make the backup itself. Make reads the folder, takes the time once
 * from the injected clock, and hands BackupRegister to the worker; only on success are that time
 * and the backup's path stored before done runs. With no folder set it fails at once and the
 * worker is never asked.
 */
#include "services/backups.h"

#include "core/message_texts.h"

#include <QSettings>

#include <utility>

namespace ori9 {

namespace {

const QString kFolderKey = QStringLiteral("backup/folder");
const QString kLastWhenKey = QStringLiteral("backup/last");
const QString kLastPathKey = QStringLiteral("backup/lastPath");

BackupStamp StampOf(const QDateTime& when) {
    const QDate day = when.date();
    const QTime time = when.time();
    // Day, month and year come first, then hour, minute and second, so a backup is stamped to the
    // second.
    return {{day.day(), day.month(), day.year()}, time.hour(), time.minute(), time.second(), 1};
}

} // namespace

Backups::Backups(RegisterWorker& worker, QSettings& settings, Clock now)
    : m_worker(worker), m_settings(settings), m_now(std::move(now)) {}

std::optional<std::filesystem::path> Backups::Folder() const {
    const QString folder = m_settings.value(kFolderKey).toString();
    if (folder.isEmpty()) {
        return std::nullopt;
    }
    return std::filesystem::path(folder.toStdString());
}

void Backups::SetFolder(const std::filesystem::path& folder) {
    m_settings.setValue(kFolderKey, QString::fromStdString(folder.string()));
    // Written to storage at once rather than when QSettings next chooses to.
    m_settings.sync();
}

std::optional<Backups::Last> Backups::LastMade() const {
    const QDateTime when = m_settings.value(kLastWhenKey).toDateTime();
    // A missing key gives an invalid QDateTime, which counts as no backup yet.
    if (!when.isValid()) {
        return std::nullopt;
    }
    return Last{when, m_settings.value(kLastPathKey).toString()};
}

QString Backups::LastMadeLine() const {
    const auto last = LastMade();
    if (!last) {
        return QString::fromLatin1(messages::kNoBackupYet);
    }
    return QString::fromLatin1(messages::kLastBackup) +
           last->when.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

void Backups::Make(QObject* receiver, std::function<void(const BackupMade&)> done,
                   std::function<void(const QString&)> failed) {
    const auto folder = Folder();
    if (!folder) {
        failed(QString::fromLatin1(messages::kBackupFolderEmpty));
        return;
    }
    // The time is read once, so the backup's stamp and the stored last time cannot differ.
    const QDateTime when = m_now();
    m_worker.Ask(
        receiver,
        [folder = *folder, stamp = StampOf(when)](ClientRegister& reg) {
            return BackupRegister(reg, folder, stamp);
        },
        [this, when, done = std::move(done)](const BackupMade& made) {
            // Written only on success; a failed backup leaves the previous record in place.
            m_settings.setValue(kLastWhenKey, when);
            m_settings.setValue(kLastPathKey, QString::fromStdString(made.path.string()));
            m_settings.sync();
            done(made);
        },
        std::move(failed));
}

} // namespace ori9
