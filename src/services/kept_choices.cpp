/*
 * Keeps the main screen's choices as text in QSettings under two fixed keys, and reads them back
 * through KeptChoices so that any store of that shape serves. Each Value or Keep opens its own
 * QSettings for the program's named settings.
 */
#include "services/kept_choices.h"

#include <QSettings>
#include <QString>

namespace ori9 {

namespace {

constexpr std::string_view kLetterTableKey = "mainScreen/letterTable";
constexpr std::string_view kVerdictKey = "mainScreen/verdictAgainst";

QString Key(std::string_view key) {
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

} // namespace

std::optional<std::string> SettingsChoices::Value(std::string_view key) const {
    const QSettings settings;
    const QVariant value = settings.value(Key(key));
    if (!value.isValid()) {
        return std::nullopt;
    }
    return value.toString().toStdString();
}

void SettingsChoices::Keep(std::string_view key, const std::string& value) {
    QSettings settings;
    settings.setValue(Key(key), QString::fromStdString(value));
}

MainScreenChoices ReadMainScreenChoices(const KeptChoices& kept) {
    MainScreenChoices choices;
    if (const auto table = kept.Value(kLetterTableKey)) {
        // An unknown table name reads as Chaldean, and so does no kept value at all.
        choices.letterTable = LetterTableFromName(*table).value_or(LetterTable::Chaldean);
    }
    // Only the exact text "both" sets this; "birth", any other text or no value reads as false.
    choices.verdictAgainstDestiny = kept.Value(kVerdictKey) == std::optional<std::string>("both");
    return choices;
}

void KeepMainScreenChoices(KeptChoices& kept, const MainScreenChoices& choices) {
    kept.Keep(kLetterTableKey, LetterTableName(choices.letterTable));
    kept.Keep(kVerdictKey, choices.verdictAgainstDestiny ? "both" : "birth");
}

} // namespace ori9
