#include "ui/fonts.h"

#include "codecs/cp1252.h"
#include "texts/display_text.h"

#include <QFontDatabase>
#include <QStringList>

#include <map>
#include <tuple>

namespace ori9 {

namespace {

// The family a face is set in: the wanted one where it is installed, else its twin. Asked
// of the font database once per face, so that no screen makes Qt look for a family that is
// not there (a slow search through every installed font).
QString InstalledFamily(const QString& wanted, const QString& twin) {
    static const QStringList installed = QFontDatabase::families();
    return installed.contains(wanted) ? wanted : twin;
}

const QString& TimesFamily() {
    static const QString family =
        InstalledFamily(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    return family;
}

const QString& ArialFamily() {
    static const QString family =
        InstalledFamily(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    return family;
}

const QString& DevanagariFamily() {
    static const QString family = InstalledFamily(QStringLiteral("Noto Sans Devanagari"),
                                                  QStringLiteral("Noto Serif Devanagari"));
    return family;
}

// One QFont per family, size and weight, shared by every screen: Qt finds the font behind a
// shared QFont once, not once per widget.
QFont SharedFont(const QString& family, int points, bool bold) {
    static std::map<std::tuple<QString, int, bool>, QFont> fonts;
    const auto [found, added] = fonts.try_emplace({family, points, bold});
    if (added) {
        found->second.setFamilies({family});
        found->second.setPointSize(points);
        found->second.setBold(bold);
    }
    return found->second;
}

} // namespace

QFont TextFont(Language language, int points, bool bold) {
    return SharedFont(language == Language::English ? TimesFamily() : DevanagariFamily(), points,
                      bold);
}

QFont CaptionFont(int points, bool bold) {
    return SharedFont(ArialFamily(), points, bold);
}

int MainScreenBaseSize(Language language) {
    return language == Language::English ? 8 : 12;
}

QString Shown(std::string_view bytes, Language language) {
    return QString::fromStdString(DisplayText(bytes, language));
}

std::string TypedBytes(const QString& text) {
    return TypedCp1252(text.toStdString());
}

} // namespace ori9
