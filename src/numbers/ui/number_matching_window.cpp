/*
 * Judges whether a typed number suits a date of birth and shows the verdict, its working (total,
 * reduced digit, birth number) and any suggested numbers. The constructor builds the fields, then
 * the buttons, lays them out, connects them and finally tries to read the date it was given.
 * CheckNN runs from the Matching button, from its key, and from eventFilter whenever the number or
 * date field loses focus. The m_checking flag stops the focus moves and message boxes of a running
 * check from starting another check. Reset clears the text but keeps the last accepted date in
 * m_birth.
 */
#include "numbers/ui/number_matching_window.h"

#include "core/message_texts.h"
#include "numbers/number_match.h"
#include "ui/control_keys.h"
#include "ui/fonts.h"
#include "ui/upper_case_line_edit.h"
#include "ui/widget_factory.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ori9 {

namespace {

constexpr const char* kSelectType = "Select Type";
// Ten characters, as in the "17/07/1983" format shown beside the field.
constexpr int kDateLength = 10;

// Returns nullopt when the text fails PassesDateRule, and otherwise whatever ReadDate gives.
std::optional<Date> ProperDate(const std::string& bytes) {
    return PassesDateRule(bytes) ? ReadDate(bytes) : std::nullopt;
}

// Ties the caption to the field it names; the format hint passes no field.
QLabel* Caption(const char* text, QWidget* buddy, QWidget* parent) {
    return CaptionLabel(Latin(text), 10, buddy, parent);
}

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
    QPushButton* button = CaptionButton(Latin(caption), name, parent);
    // A click leaves the focus in the field, so the field's own check does not run first.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

NumberMatchingWindow::NumberMatchingWindow(Services services, Language language,
                                           const QString& birthDateText, QWidget* parent)
    : QDialog(parent), m_services(services), m_language(language),
      m_basePoints(language == Language::English ? 10 : 12) {
    setObjectName(QStringLiteral("Form15"));
    setWindowTitle(QStringLiteral(
        "Number Matching for House, Plot, Shop, Vehicle, Telephone, Mobile & Others"));
    resize(760, 420);

    // The order matters: LayOut places both the fields and the buttons, and ConnectControls
    // connects the buttons and installs filters on the fields, so both must already exist before
    // either runs.
    BuildFields(birthDateText);
    m_matching = Button("matchingButton", "Ma&tching", this);
    m_reset = Button("resetButton", "&Reset", this);
    m_mainMenu = Button("mainMenuButton", "&Main Menu", this);

    LayOut();
    ConnectControls();
    // If the starting text fails the date rule, m_birth stays empty until CheckNN accepts a date.
    m_birth = ProperDate(TypedBytes(birthDateText));
}

// The kind of number, the number, the date of birth, the verdict and its working.
void NumberMatchingWindow::BuildFields(const QString& birthDateText) {
    m_numberKind = new QComboBox(this);
    m_numberKind->setObjectName(QStringLiteral("Combo1"));
    m_numberKind->setEditable(true);
    m_numberKind->addItems({QStringLiteral("House Number"), QStringLiteral("Plot Number"),
                            QStringLiteral("Shop Number"), QStringLiteral("Telephone Number"),
                            QStringLiteral("Mobile Number"), QStringLiteral("Vehicle Number"),
                            QStringLiteral("Others")});
    // The editable combo shows "Select Type", which is not one of its items; Reset puts the same
    // text back.
    m_numberKind->setEditText(Latin(kSelectType));
    m_number = new UpperCaseLineEdit(this);
    m_number->setObjectName(QStringLiteral("Text1"));
    m_birthDate = new QLineEdit(birthDateText, this);
    m_birthDate->setObjectName(QStringLiteral("Text2"));
    m_verdict = new QLineEdit(this);
    m_verdict->setObjectName(QStringLiteral("Text3"));
    m_suggested = new QLineEdit(this);
    m_suggested->setObjectName(QStringLiteral("Text4"));
    // Read-only and unfocusable, so Tab skips these boxes and they never raise the focus-out that
    // runs a check.
    for (QLineEdit* box : {m_verdict, m_suggested}) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setFont(TextFont(m_language, m_basePoints + 2, true));
    }
    // The working of the verdict: the total of the number, the digit it reduces to and
    // the birth number it was judged against, so the operator can explain the result.
    totalBox = new QLineEdit(this);
    totalBox->setObjectName(QStringLiteral("totalBox"));
    reducedBox = new QLineEdit(this);
    reducedBox->setObjectName(QStringLiteral("reducedBox"));
    birthNumberBox = new QLineEdit(this);
    birthNumberBox->setObjectName(QStringLiteral("birthNumberBox"));
    for (QLineEdit* box : {totalBox, reducedBox, birthNumberBox}) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setFont(CaptionFont(11, true));
        box->setMaximumWidth(70);
    }
    for (QWidget* field : {static_cast<QWidget*>(m_numberKind), static_cast<QWidget*>(m_number),
                           static_cast<QWidget*>(m_birthDate)}) {
        field->setFont(CaptionFont(11, true));
    }
    // The suggestion box stays hidden until CheckNN finds a suggestion of at least two characters.
    m_suggested->hide();
}

void NumberMatchingWindow::LayOut() {
    auto* heading = new QLabel(QStringLiteral("NUMBER  MATCHING"), this);
    heading->setFont(CaptionFont(16, true));
    heading->setAlignment(Qt::AlignCenter);
    auto* fields = new QGridLayout;
    fields->addWidget(Caption("&Select Option", m_numberKind, this), 0, 0);
    fields->addWidget(m_numberKind, 0, 1);
    fields->addWidget(Caption("&Enter Number", m_number, this), 1, 0);
    fields->addWidget(m_number, 1, 1);
    fields->addWidget(Caption("&Date of Birth", m_birthDate, this), 2, 0);
    fields->addWidget(m_birthDate, 2, 1);
    fields->addWidget(Caption("Format:    17/07/1983", nullptr, this), 2, 2);
    auto* working = new QHBoxLayout;
    working->addWidget(totalBox);
    working->addWidget(Caption("Reduced to", reducedBox, this));
    working->addWidget(reducedBox);
    working->addWidget(Caption("Birth No.", birthNumberBox, this));
    working->addWidget(birthNumberBox);
    working->addStretch();
    fields->addWidget(Caption("Total", totalBox, this), 3, 0);
    fields->addLayout(working, 3, 1, 1, 2);
    fields->addWidget(Caption("Result", m_verdict, this), 4, 0);
    fields->addWidget(m_verdict, 4, 1, 1, 2);
    fields->addWidget(m_suggested, 5, 1, 1, 2);
    fields->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_matching, m_reset, m_mainMenu}) {
        buttons->addWidget(button);
    }
    auto* page = new QVBoxLayout(this);
    page->addWidget(heading);
    page->addLayout(fields);
    page->addStretch();
    page->addLayout(buttons);
}

void NumberMatchingWindow::ConnectControls() {
    connect(m_matching, &QPushButton::clicked, this, &NumberMatchingWindow::CheckNN);
    connect(m_reset, &QPushButton::clicked, this, &NumberMatchingWindow::Reset);
    connect(m_mainMenu, &QPushButton::clicked, this, &NumberMatchingWindow::close);

    // T, R and M click the three buttons, and S, E and D move to the fields, matching the &
    // letters of their captions.
    auto* keys = new ControlKeys(this);
    keys->Add(Qt::Key_T, [this] { m_matching->click(); });
    keys->Add(Qt::Key_R, [this] { m_reset->click(); });
    keys->Add(Qt::Key_M, [this] { m_mainMenu->click(); });
    keys->Add(Qt::Key_S, [this] { m_numberKind->setFocus(); });
    keys->Add(Qt::Key_E, [this] { m_number->setFocus(); });
    keys->Add(Qt::Key_D, [this] { m_birthDate->setFocus(); });
    keys->Install();
    // With these filters, leaving either field runs the check through eventFilter.
    m_number->installEventFilter(this);
    m_birthDate->installEventFilter(this);
}

bool NumberMatchingWindow::eventFilter(QObject* watched, QEvent* event) {
    // While a check runs, its own setFocus calls and message boxes also move focus; m_checking
    // stops these from starting another check.
    if (event->type() == QEvent::FocusOut && (watched == m_number || watched == m_birthDate) &&
        !m_checking) {
        // Losing the focus to a message box or a menu is not leaving the field.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Tabbing or clicking to another control does run the check.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            CheckNN();
        }
    }
    // The event always goes on to QDialog; the filter never consumes it.
    return QDialog::eventFilter(watched, event);
}

// If the number was accepted, focus goes to the date field; otherwise it goes to the number field,
// so the number is corrected first.
void NumberMatchingWindow::RefuseDate(const char* message) {
    m_services.messages.Inform(Latin(message));
    m_dateError = true;
    (m_accepted ? static_cast<QWidget*>(m_birthDate) : static_cast<QWidget*>(m_number))->setFocus();
}

void NumberMatchingWindow::CheckNN() {
    if (m_checking) {
        return;
    }
    // Both flags start clean on each run and are lowered by whichever step refuses.
    m_checking = true;
    QString suggestion;
    m_dateError = false;
    m_accepted = true;

    const std::string number = TypedBytes(m_number->text());
    // An empty number is refused here, but the check carries on so the date is still tested and
    // can raise its own message.
    if (number.empty()) {
        m_services.messages.Inform(Latin(messages::kTypeNumber));
        m_accepted = false;
        m_number->setFocus();
    }
    // This first call, with birth number 0, is used only to find an invalid character; the verdict
    // comes from the second call at 473.
    NumberMatch match = MatchNumber(number, 0, m_language);
    if (match.invalidAt) {
        m_accepted = false;
        // Shows the single offending byte in brackets: for "12#4" with invalidAt 2, the message
        // ends in "[ # ]".
        const QString character = Shown(number.substr(*match.invalidAt, 1), Language::English);
        const auto answer = m_services.messages.RetryCancel(
            QStringLiteral("%1  [ %2 ]").arg(Latin(messages::kSpecialCharacter), character),
            Latin(messages::kInvalidNumberTitle));
        // Retry keeps the typed number for editing; any other answer clears it.
        if (answer != Messages::Answer::Retry) {
            m_number->clear();
        }
        m_number->setFocus();
    }

    const std::string dateText = TypedBytes(m_birthDate->text());
    // The number field is read again here because the previous step may have cleared it. An empty
    // number, or a date that is not exactly 10 bytes long (for example "7/7/1983" at 8), gives the
    // "valid birth date" message.
    if (m_number->text().isEmpty() || dateText.size() != kDateLength) {
        RefuseDate(messages::kValidBirthDate);
    } else if (const auto birth = ProperDate(dateText)) {
        // Only a date that passes the rule replaces m_birth; a refused date leaves the previous
        // one in place.
        m_birth = birth;
    } else {
        RefuseDate(messages::kProperBirthDate);
    }
    // With no date accepted yet, the birth number is 0.
    const int birthNumber = m_birth ? BirthNumber(m_birth->day) : 0;

    // The verdict and working boxes are written only when both fields were accepted and
    // MatchNumber gives a verdict; otherwise they keep their previous text.
    if (m_accepted && !m_dateError) {
        match = MatchNumber(number, birthNumber, m_language);
        if (match.verdict) {
            m_verdict->setText(Shown(match.sentence, m_language));
            totalBox->setText(QString::number(match.total));
            reducedBox->setText(QString::number(match.reduced));
            birthNumberBox->setText(QString::number(birthNumber));
            suggestion = Shown(match.suggestion, m_language);
        }
    }
    // The suggestion box is always rewritten, empty unless a verdict set it, and shown only for
    // two or more characters.
    m_suggested->setText(suggestion);
    m_suggested->setVisible(suggestion.size() >= 2);
    // Every path after the early return reaches this line, so the guard is always lowered.
    m_checking = false;
}

void NumberMatchingWindow::Reset() {
    // Reset clears only the widgets; m_birth and the flags keep their values for the next check.
    m_suggested->clear();
    m_suggested->hide();
    m_number->clear();
    m_birthDate->clear();
    m_verdict->clear();
    for (QLineEdit* box : {totalBox, reducedBox, birthNumberBox}) {
        box->clear();
    }
    m_numberKind->setEditText(Latin(kSelectType));
}

} // namespace ori9
