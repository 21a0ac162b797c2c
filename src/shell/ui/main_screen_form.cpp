// The main screen as its form state sees it: the fields it reads, the messages it shows,
// the focus it moves, and the reading it shows once the name check is over.
#include "shell/ui/main_screen.h"

#include "core/destiny_number.h"
#include "core/name_working.h"
#include "texts/characteristics.h"
#include "ui/fonts.h"
#include "ui/upper_case_line_edit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace ori9 {

namespace {

QString Message(std::string_view text) {
    // The explicit length means only the view's characters are read, even when the view does not
    // end in a NUL.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// ---- What the form holds --------------------------------------------------------

FormEntries MainScreen::Entries() const {
    // Every field is read fresh; the spelling comes from the chosen item's data, not its displayed
    // text, and stays empty when none is chosen.
    FormEntries entries;
    entries.name = m_name->text().toStdString();
    if (m_spelling->currentIndex() >= 0) {
        entries.spelling = m_spelling->currentData().toString().toStdString();
    }
    entries.date = m_birthDate->text().toStdString();
    entries.language = m_language->currentText().toStdString();
    entries.yearly = m_yearly->isChecked();
    entries.monthly = m_monthly->isChecked();
    entries.daily = m_daily->isChecked();
    entries.startYear = m_startYear->currentText().toStdString();
    entries.endYear = m_endYear->currentText().toStdString();
    entries.startMonth = m_startMonth->currentText().toStdString();
    entries.dailyFrom = m_dailyFrom->text().toStdString();
    entries.dailyTo = m_dailyTo->text().toStdString();
    return entries;
}

CurrentPerson MainScreen::Current() const {
    // The state builds the person from a fresh snapshot of the fields, not from values stored at
    // acceptance.
    return m_form.Current(Entries());
}

bool MainScreen::ConfirmPersonForReport() {
    // The screen passes itself as the view, so the state can read the fields, show messages and
    // move the focus during the check.
    return m_form.ConfirmPersonForReport(*this);
}

void MainScreen::CheckN() {
    m_form.CheckName(*this);
}

QWidget* MainScreen::FieldWidget(FormField field) const {
    switch (field) {
    case FormField::Name:
        return m_name;
    case FormField::Date:
        return m_birthDate;
    case FormField::EndYear:
        return m_endYear;
    case FormField::DailyFrom:
        return m_dailyFrom;
    case FormField::DailyTo:
        return m_dailyTo;
    }
    // Any value outside the listed cases maps to the name field.
    return m_name;
}

bool MainScreen::HasFocus(FormField field) const {
    // A field counts as focused only when it is the application's focus widget, not when focus is
    // inside a child of it.
    return QApplication::focusWidget() == FieldWidget(field);
}

// ---- What the form says and changes ---------------------------------------------

void MainScreen::Tell(std::string_view message) {
    m_services.messages.Inform(Message(message));
}

bool MainScreen::RetryOrCancel(std::string_view message, std::string_view title) {
    // Any answer other than Cancel counts as retry.
    return m_services.messages.RetryCancel(Message(message), Message(title)) !=
           Messages::Answer::Cancel;
}

bool MainScreen::YesOrNo(std::string_view message, std::string_view title) {
    // Only Yes gives true; any other answer is false.
    return m_services.messages.YesNo(Message(message), Message(title)) == Messages::Answer::Yes;
}

void MainScreen::Focus(FormField field) {
    FieldWidget(field)->setFocus();
}

void MainScreen::ShowName(const std::string& name) {
    m_name->setText(QString::fromStdString(name));
}

void MainScreen::ShowDate(const std::string& date) {
    m_birthDate->setText(QString::fromStdString(date));
}

// ---- The reading ----------------------------------------------------------------

// The display step: the numbers, the working and the verdict of the accepted person (or
// none), then the characteristics of the name.
void MainScreen::ShowReading() {
    // A person who is not accepted gets every result cleared, not left showing earlier numbers.
    if (!m_form.Accepted()) {
        ClearReading();
    } else {
        ShowResults(true);
        const Language shown = language();
        const int boxSize =
            shown == Language::English ? MainScreenBaseSize(shown) + 2 : MainScreenBaseSize(shown);
        m_luckyNumber->setFont(TextFont(shown, boxSize));
        m_birthNumber->setFont(TextFont(shown, boxSize));
        m_luckyNumber->setText(QString::number(m_form.LuckyNumber()));
        m_working->setText(Latin(WorkingOf(m_form.NameOk(), m_form.Table()).text.c_str()));
        m_birthNumber->setText(QString::number(m_form.BirthNumber()));
        m_destinyNumber->setFont(TextFont(shown, boxSize));
        // The destiny number comes from every digit of the accepted date of birth.
        m_destinyNumber->setText(QString::number(DestinyNumberOf(m_form.DateOfBirth()).number));
        check();
    }
    // In both branches the characteristics and the spelling verdicts are refreshed; without an
    // accepted person the verdicts get birth number 0.
    FillCharacteristics();
    ShowSpellingVerdicts(m_form.Accepted() ? m_form.BirthNumber() : 0);
}

void MainScreen::ClearReading() {
    for (QLineEdit* result : {m_luckyNumber, m_birthNumber, m_destinyNumber, m_result}) {
        result->clear();
    }
    m_characteristics->clear();
    m_working->clear();
    ShowSpellingVerdicts(0);
}

void MainScreen::check() {
    if (!m_form.Accepted()) {
        return;
    }
    SetResultFont();
    m_result->setText(Shown(m_form.Reading().sentence, language()));
    ShowDestinyVerdict();
}

// Read against both numbers, the verdict of the name against the destiny number shows
// beneath the one against the birth number.
void MainScreen::ShowDestinyVerdict() {
    // Index 1 of the verdict combo means the reading is against birth and destiny; the label is
    // hidden and emptied otherwise, or when no person is accepted.
    const bool shown = m_form.Accepted() && m_verdictAgainst->currentIndex() == 1;
    m_destinyVerdict->setVisible(shown);
    if (!shown) {
        m_destinyVerdict->clear();
        return;
    }
    const int destiny = DestinyNumberOf(m_form.DateOfBirth()).number;
    // The verdict relates the destiny number to the name number of the accepted reading.
    const Verdict verdict = Relationship(destiny, m_form.Reading().name.nameNumber);
    m_destinyVerdict->setFont(TextFont(language(), MainScreenBaseSize(language()) + 2, true));
    m_destinyVerdict->setText(
        QString::fromStdString(DestinyVerdictSentence(destiny, verdict, language())));
}

void MainScreen::SetResultFont() {
    const Language shown = language();
    m_result->setFont(TextFont(shown, MainScreenBaseSize(shown) + 2, true));
}

void MainScreen::FillCharacteristics() {
    const Language shown = language();
    m_characteristics->setFont(TextFont(shown, MainScreenBaseSize(shown) + 4));
    m_characteristics->clear();
    const char* file =
        shown == Language::English ? kEnglishCharacteristicsFile : kHindiCharacteristicsFile;
    const auto content = m_services.data.ReadFile(file);
    if (!content) {
        m_characteristics->addItem(
            QStringLiteral("(The characteristics file %1 is missing.)").arg(Latin(file)));
        return;
    }
    if (!m_form.Accepted()) {
        return;
    }
    for (const std::string& line : CharacteristicsLines(*content, {LkyTag(), BnoTag()})) {
        m_characteristics->addItem(Shown(line, shown) + QStringLiteral("  "));
    }
}

void MainScreen::ShowMonthName() {
    if (const auto name =
            MainFormState::StartMonthName(m_startMonth->currentText().toStdString())) {
        m_monthName->setText(QString::fromStdString(*name));
    }
}

} // namespace ori9
