// The checks of the main screen: the name check, the birth-date check, the display
// step with the verdict, the characteristics list, and the handlers that run when a
// field is left.
#include "shell/ui/main_screen.h"

#include "core/devanagari_spelling.h"

#include "core/digits.h"
#include "core/message_texts.h"
#include "core/name_number.h"
#include "core/name_working.h"
#include "core/relationship.h"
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

// ---- The name check -------------------------------------------------------------

void MainScreen::Inform(const char* text, QWidget* focus) {
    // Setting m_checkSpoke records that the operator has already seen a message, so
    // ConfirmPersonOnScreen does not add its own fallback message after CheckN.
    m_checkSpoke = true;
    m_services.messages.Inform(Latin(text));
    focus->setFocus();
}

// Every path, including the early return for an unspellable Devanagari name, ends with the date
// check, the display step and the characteristics, so the screen always matches the latest accept
// or refuse decision.
void MainScreen::CheckN() {
    // Until a name is accepted, name_ok holds a single space, so a refused name never leaves an
    // older accepted spelling in it.
    name_ok.assign(1, ' '); // (assign, not = " ": GCC 12 warns falsely on the latter)
    // The checked text lets DateLeft tell whether the name was edited after this check.
    m_checkedName = Text1->text();
    m_dobErr = false;
    // The name counts as accepted until one of the refusals below turns this off.
    m_nameAcc = true;
    m_checkSpoke = false;

    std::string name = TypedBytes(Text1->text());
    std::string devanagari;
    if (NameIsDevanagari()) {
        // The rules count the Roman spelling chosen beside the field.
        devanagari = Text1->text().toStdString();
        const Result<NameSpelling> spelling = SpellName(devanagari);
        if (!spelling.ok()) {
            // The date is still checked and the display cleared, so numbers belonging to an
            // earlier name do not stay on the screen.
            m_nameAcc = false;
            Inform(spelling.reason().c_str(), Text1);
            BirthDateCheck();
            DisplayStep();
            FillCharacteristics();
            return;
        }
        // A spelling chosen in the combo wins; with none chosen (index -1), the first spelling
        // SpellName offers is counted.
        name = spellingCombo->currentIndex() >= 0 ? TypedBytes(spellingCombo->currentText())
                                                  : spelling.value().spellings.front();
    }
    const NameReading reading = ReadName(name);
    switch (reading.refusal) {
    case NameRefusal::Empty:
    case NameRefusal::AddsUpToZero:
        m_nameAcc = false;
        Inform(NameRefusalText(reading.refusal), Text1);
        break;
    case NameRefusal::SpecialCharacter: {
        m_nameAcc = false;
        m_checkSpoke = true;
        // Cancel empties the name, Retry keeps it for editing; either way the focus returns to the
        // name field.
        const auto answer = m_services.messages.RetryCancel(Latin(messages::kSpecialCharacter),
                                                            Latin(messages::kInvalidNameTitle));
        if (answer == Messages::Answer::Cancel) {
            Text1->clear();
        }
        Text1->setFocus();
        break;
    }
    case NameRefusal::None:
        m_badNamePending = false;
        // When bad2 is 1, the bad-total question is never asked and the name is accepted as read.
        if (bad2 != 1 && reading.bad) {
            // A question already answered for this exact text is not put off: AskToChangeBadName
            // then returns the stored answer without asking again.
            const bool answered = m_badNameAnswer && m_badNameAnswer->first == Text1->text();
            if (m_putOffBadNameQuestion && !answered) {
                m_badNamePending = true; // asked once the date has been typed
            } else if (AskToChangeBadName(Text1->text())) {
                m_nameAcc = false;
                Text1->setFocus();
            }
        }
        break;
    }
    // Only an accepted name updates name_ok, the Devanagari text, LKY_NO and the stored name
    // reading.
    if (m_nameAcc) {
        name_ok = name;
        m_acceptedDevanagari = devanagari;
        LKY_NO = reading.total;
        m_person.name = reading;
    }
    // The date is checked even after a refused name, so m_dobErr and dob are current before
    // DisplayStep decides whether to show or clear.
    BirthDateCheck();
    DisplayStep();
    FillCharacteristics();
}

// The pair holds the name and whether the operator answered NO (keep it). For example, after NO
// for "RAM" the pair is ("RAM", true), and leaving the field again returns false without a
// question.
bool MainScreen::AskToChangeBadName(const QString& name) {
    // Asked once for a name: leaving the field again does not ask again until the name
    // changes.
    if (m_badNameAnswer && m_badNameAnswer->first == name) {
        return !m_badNameAnswer->second;
    }
    m_checkSpoke = true;
    const auto answer = m_services.messages.YesNo(Latin(messages::kChangeBadName),
                                                  Latin(messages::kBadNumberTitle));
    const bool change = answer == Messages::Answer::Yes;
    m_badNameAnswer = std::make_pair(name, !change);
    return change;
}

void MainScreen::BirthDateCheck() {
    // After a date message the focus goes to the date only when the name was accepted; otherwise
    // it goes back to the name, so that is fixed first.
    QWidget* focusAfterMessage = m_nameAcc ? static_cast<QWidget*>(Text2) : Text1;
    if (!Text2->text().isEmpty()) {
        // Writing the trimmed text back keeps the field and m_dobTxt equal to what DateLeft
        // compares against.
        Text2->setText(Text2->text().trimmed());
        m_dobTxt = Text2->text();
        const auto date = ReadDate(TypedBytes(Text2->text()));
        // An unreadable date leaves dob as it was.
        if (!date) {
            m_dobErr = true;
            Inform(messages::kProperBirthDate, focusAfterMessage);
        } else {
            dob = *date;
        }
    } else {
        m_dobErr = true;
        Inform(messages::kEnterBirthDate, focusAfterMessage);
    }
    // The birth number comes from whichever dob is stored, which is the last readable date when
    // this one failed.
    b_no = BirthNumber(dob.day);
}

void MainScreen::DisplayStep() {
    if (!m_nameAcc || m_dobErr) {
        ClearResults(); // the numbers shown belong to a name or a date no longer there
        return;
    }
    ShowResults(true);
    lng = Combo1->currentText();
    const Language shown = language();
    // The whole reading is rebuilt from the accepted name reading, the date and the language
    // shown.
    m_person = ReadPerson(m_person.name, dob, shown);
    // The accepted name and date are kept so ConfirmPersonOnScreen can tell whether the fields
    // changed since.
    m_accepted = true;
    m_acceptedName = Text1->text();
    m_acceptedDate = Text2->text();
    // English boxes are two points larger than the base size; other languages use the base size.
    const int boxSize =
        shown == Language::English ? MainScreenBaseSize(shown) + 2 : MainScreenBaseSize(shown);
    Text3->setFont(TextFont(shown, boxSize));
    Text4->setFont(TextFont(shown, boxSize));
    Text3->setText(QString::number(LKY_NO));
    workingLabel->setText(Latin(WorkingOf(name_ok).text.c_str()));
    Text4->setText(QString::number(b_no));
    check();
}

void MainScreen::ClearResults() {
    m_accepted = false;
    m_person = PersonReading{};
    m_resultSentence.clear();
    re.clear();
    for (QLineEdit* result : {Text3, Text4, Text5}) {
        result->clear();
    }
    List1->clear();
    workingLabel->clear();
}

void MainScreen::check() {
    // Nothing is shown until DisplayStep has accepted a name and a date.
    if (!m_accepted) {
        return;
    }
    const Language shown = language();
    m_resultSentence = m_person.sentence;
    SetResultFont();
    Text5->setText(Shown(m_resultSentence, shown));
    re = m_person.verdictWord;
}

void MainScreen::SetResultFont() {
    const Language shown = language();
    Text5->setFont(TextFont(shown, MainScreenBaseSize(shown) + 2, true));
}

void MainScreen::FillCharacteristics() {
    const Language shown = language();
    List1->setFont(TextFont(shown, MainScreenBaseSize(shown) + 4));
    List1->clear();
    const char* file =
        shown == Language::English ? kEnglishCharacteristicsFile : kHindiCharacteristicsFile;
    const auto content = m_services.data.ReadFile(file);
    // The missing-file line shows even when no person is accepted.
    if (!content) {
        List1->addItem(
            QStringLiteral("(The characteristics file %1 is missing.)").arg(Latin(file)));
        return;
    }
    if (!m_accepted) {
        return;
    }
    // Only the lines tagged for the current lucky and birth numbers are listed, each with two
    // trailing spaces.
    for (const std::string& line : CharacteristicsLines(*content, {LkyTag(), BnoTag()})) {
        List1->addItem(Shown(line, shown) + QStringLiteral("  "));
    }
}

// ---- Focus handlers -------------------------------------------------------------

void MainScreen::NameLeft() {
    // During the exit question the name reads EXIT, so it is never empty and the "type your name"
    // branch is skipped.
    if (m_exitFlg) {
        Text1->setText(QStringLiteral("EXIT"));
    }
    if (!Text1->text().isEmpty()) {
        // Only a full ten-character date is read here; a shorter one gets a message, and an empty
        // one only moves the focus to the date field.
        if (Text2->text().size() == 10) {
            Text2->setText(Text2->text().trimmed());
            m_dobTxt = Text2->text();
            if (!ReadDate(TypedBytes(Text2->text()))) {
                ClearResults();
                m_services.messages.Inform(Latin(messages::kProperBirthDate));
                Text2->setFocus();
            } else {
                // On the way into the date field the user goes on typing the date: a
                // question now would take those keys, so it waits until the date is left.
                m_putOffBadNameQuestion = QApplication::focusWidget() == Text2;
                CheckN();
                m_putOffBadNameQuestion = false;
            }
        } else if (!Text2->text().isEmpty()) {
            // No date message is shown while the exit question is being asked.
            if (Text1->text() != QStringLiteral("EXIT")) {
                m_services.messages.Inform(Latin(messages::kEnterProperBirthDate));
            }
            Text2->setFocus();
        } else {
            Text2->setFocus();
        }
        return;
    }
    m_services.messages.Inform(Latin(messages::kTypeYourName));
    ClearResults();
    Text1->setFocus();
}

void MainScreen::DateLeft() {
    // With no name, the date is ignored and the focus goes back to the name.
    if (Text1->text().isEmpty()) {
        Text1->setFocus();
        return;
    }
    Text2->setText(Text2->text().trimmed());
    m_dobNew = Text2->text();
    // An unchanged date triggers a check only when a bad-name question is waiting or the name
    // changed since the last check.
    if (m_dobNew == m_dobTxt) {
        if (m_badNamePending || Text1->text() != m_checkedName) {
            CheckN(); // the name changed and the date stays: the pair is checked now
        }
        return; // not changed since it was last tested
    }
    // A date shorter than ten characters sends the focus back to the name field, whose handler
    // reports it.
    if (m_dobNew.size() == 10) {
        m_dobTxt = m_dobNew;
        if (!ReadDate(TypedBytes(m_dobNew))) {
            ClearResults(); // the numbers shown belong to a date no longer on the screen
            m_services.messages.Inform(Latin(messages::kProperBirthDate));
            Text2->setFocus();
        } else {
            CheckN();
        }
        return;
    }
    Text1->setFocus(); // leaving the name field then reports the date
}

void MainScreen::LanguageLeft() {
    ChooseFont(Combo1->currentText());
    // lng holds the language of the last display step, so only a real change of language runs the
    // check again.
    if (Combo1->currentText() != lng) {
        CheckN();
    }
}

void MainScreen::MonthLeft() {
    bool isNumber = false;
    const int month = Combo4->currentText().toInt(&isNumber);
    // Only the plain form of a month is used: "07" fails because QString::number(7) is "7", and
    // "13" is out of range. In either case the month name shown stays as it was.
    if (isNumber && month >= 1 && month <= 12 && Combo4->currentText() == QString::number(month)) {
        Text8->setText(QString::fromStdString(MonthName(month)));
    }
}

bool MainScreen::ConfirmPersonForReport() {
    // The periods are checked only after the name and the date pass.
    return ConfirmPersonOnScreen() && PeriodsOk();
}

bool MainScreen::ConfirmPersonOnScreen() {
    // These quick checks give their own message and focus without running the full name check.
    if (Text1->text().trimmed().isEmpty()) {
        Inform(messages::kTypeYourName, Text1);
        return false;
    }
    const QString dateText = Text2->text().trimmed();
    if (dateText.isEmpty()) {
        Inform(messages::kEnterBirthDate, Text2);
        return false;
    }
    if (!ReadDate(TypedBytes(dateText))) {
        Inform(messages::kProperBirthDate, Text2);
        return false;
    }
    // The full check runs again when anything changed since acceptance or when a bad-name question
    // is still waiting.
    if (!m_accepted || m_badNamePending || Text1->text() != m_acceptedName ||
        dateText != m_acceptedDate) {
        CheckN();
        if (!m_accepted) {
            // The fallback message appears only when CheckN refused without saying anything, so
            // the operator never sees two messages.
            if (!m_checkSpoke) {
                Inform(messages::kTypeYourName, Text1);
            }
            return false;
        }
    }
    return true;
}

bool MainScreen::PeriodsOk() {
    // Only yearly predictions need ordered years. Text that is not a number reads as 0, so an
    // empty end year against a start of 2020 is refused.
    if (Check1->isChecked() && Combo3->currentText().toInt() < Combo2->currentText().toInt()) {
        Inform(messages::kEndYearBeforeStart, Combo3);
        return false;
    }
    return true;
}

// The period texts are passed as typed and are not checked here.
CurrentPerson MainScreen::Current() const {
    CurrentPerson person;
    person.accepted = m_accepted;
    person.nameOk = name_ok;
    person.nameDevanagari = m_acceptedDevanagari;
    person.luckyNumber = LKY_NO;
    person.birthNumber = b_no;
    person.dateOfBirth = dob;
    // The language comes from the combo's current text, not from lng, so it can differ from the
    // reading shown if the combo changed without being left.
    person.language = LanguageFromText(Combo1->currentText().toStdString());
    person.yearly = Check1->isChecked();
    person.monthly = Check2->isChecked();
    person.daily = Check3->isChecked();
    person.startYearText = TypedBytes(Combo2->currentText());
    person.endYearText = TypedBytes(Combo3->currentText());
    person.startMonthText = TypedBytes(Combo4->currentText());
    person.dailyFromText = TypedBytes(Text6->text());
    person.dailyToText = TypedBytes(Text7->text());
    return person;
}

// The start date is checked first; the first bad one is reported, m_rangeErr is set and the focus
// goes to that field.
bool MainScreen::DailyRangeOk() {
    m_rangeErr = false;
    if (!ReadDate(TypedBytes(Text6->text()))) {
        m_services.messages.Inform(Latin(messages::kProperDailyStart));
        m_rangeErr = true;
        Text6->setFocus();
        return false;
    }
    if (!ReadDate(TypedBytes(Text7->text()))) {
        m_services.messages.Inform(Latin(messages::kProperDailyEnd));
        m_rangeErr = true;
        Text7->setFocus();
        return false;
    }
    return true;
}

} // namespace ori9
