#include "services/program_settings.h"

#include <QCoreApplication>
#include <QSettings>
#include <QString>

namespace ori9 {

namespace {

const QString kProgramName = QStringLiteral("ORI-9 Numerology");
// Qt's own name for a maker nobody named.
const QString kUnnamedMaker = QStringLiteral("Unknown Organization");

} // namespace

void NameProgram() {
    QCoreApplication::setOrganizationName(QStringLiteral("ORI-9"));
    QCoreApplication::setApplicationName(kProgramName);
}

void AdoptSettingsOfEarlierCopies() {
    QSettings settings;
    if (!settings.allKeys().isEmpty()) {
        return; // taken over before, or this program has settings of its own
    }
    const QSettings earlier(QSettings::NativeFormat, QSettings::UserScope, kUnnamedMaker,
                            kProgramName);
    for (const QString& key : earlier.allKeys()) {
        settings.setValue(key, earlier.value(key));
    }
    settings.sync();
}

} // namespace ori9
