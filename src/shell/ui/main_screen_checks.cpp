// The checks of the main screen: the name check, the birth-date check, the display
// step with the verdict, the characteristics list, and the handlers that run when a
// field is left.
#include "shell/ui/main_screen.h"

#include "core/digits.h"
#include "core/message_texts.h"
#include "core/name_number.h"
#include "core/relationship.h"
#include "texts/characteristics.h"
#include "ui/fonts.h"
#include "ui/upper_case_line_edit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace ori9 {

// ---- The name check -------------------------------------------------------------

void MainScreen::CheckN() {
    name_ok.assign(1, ' '); // (assign, not = " ": GCC 12 warns falsely on the latter)
    m_dobErr = false;
    m_nameAcc = true;
    bool rejected = false;

    const std::string name = TypedBytes(Text1->text());
    if (name.empty()) {
        m_services.messages.Inform(Latin(messages::kTypeYourName));
        m_nameAcc = false;
        Text1->setFocus();
    }
    const NameScan scan = ScanName(name);
    if (!scan.accepted()) {
        m_nameAcc = false;
        rejected = true;
        const auto answer = m_services.messages.RetryCancel(Latin(messages::kSpecialCharacter),
                                                            Latin(messages::kInvalidNameTitle));
        if (answer == Messages::Answer::Cancel) {
            Text1->clear();
        }
        Text1->setFocus();
    } else if (bad2 != 1 && IsBadNumber(scan.total)) {
        const auto answer = m_services.messages.YesNo(Latin(messages::kChangeBadName),
                                                      Latin(messages::kBadNumberTitle));
        if (answer == Messages::Answer::Yes) {
            rejected = true;
            m_nameAcc = false;
            Text1->setFocus();
        }
    }
    if (scan.total == 0) {
        rejected = true; // spaces, dots, brackets and zeros only: refused without a message
        m_nameAcc = false;
    }
    if (!rejected) {
        name_ok = name;
        LKY_NO = scan.total;
    }
    BirthDateCheck();
    DisplayStep();
    FillCharacteristics();
}

void MainScreen::BirthDateCheck() {
    QWidget* focusAfterMessage = m_nameAcc ? static_cast<QWidget*>(Text2) : Text1;
    if (!Text2->text().isEmpty()) {
        Text2->setText(Text2->text().trimmed());
        m_dobTxt = Text2->text();
        const auto date = ReadDate(TypedBytes(Text2->text()));
        if (!date) {
            m_services.messages.Inform(Latin(messages::kProperBirthDate));
            m_dobErr = true;
            focusAfterMessage->setFocus();
        } else {
            dob = *date;
        }
    } else {
        m_services.messages.Inform(Latin(messages::kEnterBirthDate));
        m_dobErr = true;
        focusAfterMessage->setFocus();
    }
    b_no = BirthNumber(dob.day);
}

void MainScreen::DisplayStep() {
    m_lkyRoot = RepeatedDigitSum(LKY_NO);
    if (m_nameAcc && !m_dobErr) {
        ShowResults(true);
        lng = Combo1->currentText();
        const Language shown = language();
        const int boxSize =
            shown == Language::English ? MainScreenBaseSize(shown) + 2 : MainScreenBaseSize(shown);
        Text3->setFont(TextFont(shown, boxSize));
        Text4->setFont(TextFont(shown, boxSize));
        Text3->setText(QString::number(LKY_NO));
        Text4->setText(QString::number(b_no));
        m_lkyKey = KeyNumber(LKY_NO);
        m_lkyTag = LkyTag(m_lkyKey);
        if (m_lkyRoot > 0 && b_no > 0) {
            check();
        }
    }
    m_bnoTag = BnoTag(m_lkyRoot);
}

void MainScreen::check() {
    const Language shown = language();
    if (b_no >= 1 && b_no <= 9) {
        m_resultSentence = VerdictSentence(Relationship(b_no, m_lkyRoot), shown);
    }
    SetResultFont();
    Text5->setText(Shown(m_resultSentence, shown));
    for (Verdict verdict : {Verdict::Favourable, Verdict::Unfavourable, Verdict::Neutral}) {
        if (m_resultSentence == VerdictSentence(verdict, shown)) {
            re = ShortVerdictWord(verdict, shown);
        }
    }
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
    if (!content) {
        List1->addItem(
            QStringLiteral("(The characteristics file %1 is missing.)").arg(Latin(file)));
        return;
    }
    for (const std::string& line : CharacteristicsLines(*content, {m_lkyTag, m_bnoTag})) {
        List1->addItem(Shown(line, shown) + QStringLiteral("  "));
    }
}

// ---- Focus handlers -------------------------------------------------------------

void MainScreen::NameLeft() {
    if (m_exitFlg) {
        Text1->setText(QStringLiteral("EXIT"));
    }
    if (!Text1->text().isEmpty()) {
        if (Text2->text().size() == 10) {
            Text2->setText(Text2->text().trimmed());
            m_dobTxt = Text2->text();
            if (!ReadDate(TypedBytes(Text2->text()))) {
                m_services.messages.Inform(Latin(messages::kProperBirthDate));
                Text2->setFocus();
            } else {
                CheckN();
            }
        } else if (!Text2->text().isEmpty()) {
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
    Text3->clear();
    Text4->clear();
    Text5->clear();
    List1->clear();
    Text1->setFocus();
}

void MainScreen::DateLeft() {
    if (Text1->text().isEmpty()) {
        Text1->setFocus();
        return;
    }
    Text2->setText(Text2->text().trimmed());
    m_dobNew = Text2->text();
    if (m_dobNew == m_dobTxt) {
        return; // not changed since it was last tested
    }
    if (m_dobNew.size() == 10) {
        m_dobTxt = m_dobNew;
        if (!ReadDate(TypedBytes(m_dobNew))) {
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
    if (Combo1->currentText() != lng) {
        CheckN();
    }
}

void MainScreen::MonthLeft() {
    bool isNumber = false;
    const int month = Combo4->currentText().toInt(&isNumber);
    if (isNumber && month >= 1 && month <= 12 && Combo4->currentText() == QString::number(month)) {
        Text8->setText(QString::fromStdString(MonthName(month)));
    }
}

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
