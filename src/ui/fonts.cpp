#include "ui/fonts.h"

#include "texts/cp1252.h"
#include "texts/display_text.h"

#include <QStringList>

namespace ori9 {

QFont TextFont(Language language, int points, bool bold) {
    QFont font;
    if (language == Language::English) {
        font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    } else {
        font.setFamilies(
            {QStringLiteral("Noto Sans Devanagari"), QStringLiteral("Noto Serif Devanagari")});
    }
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

QFont CaptionFont(int points, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

int MainScreenBaseSize(Language language) {
    return language == Language::English ? 8 : 12;
}

QString Shown(std::string_view bytes, Language language) {
    return QString::fromStdString(DisplayText(bytes, language));
}

std::string TypedBytes(const QString& text) {
    const std::string utf8 = text.toStdString();
    if (auto bytes = Utf8ToCp1252(utf8)) {
        return *bytes;
    }
    std::string bytes;
    for (const QChar c : text) {
        auto one = Utf8ToCp1252(QString(c).toStdString());
        bytes += one && one->size() == 1 ? *one : std::string("?");
    }
    return bytes;
}

} // namespace ori9
