#include "ui/printout_file_name.h"

namespace ori9 {

QString PrintoutFileName(const QString& client, const QString& sheet) {
    QString name;
    for (const QChar c : client) {
        const bool unfit = c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c);
        name += unfit ? QChar(u' ') : c;
    }
    name = name.simplified();
    // A name of dots alone would name no file (or the folder above).
    if (name.count(QChar(u'.')) == name.size()) {
        name.clear();
    }
    return (name.isEmpty() ? sheet : name + QStringLiteral(" - ") + sheet) + QStringLiteral(".pdf");
}

} // namespace ori9
