/*
 * A dialog that takes a man's and a woman's name and date of birth, judges them with Match and
 * shows the verdict's banner and text in a list. Matching validates the four fields through
 * CheckField and m_flags, computes the result and stores it with the couple and language in
 * m_shown, then enables the printout buttons. ReportRoutine, ReportFileName and the share callback
 * read m_shown when a button is pressed, so a printout always follows the last report shown, not
 * the current field texts. Reset clears only the display and disables printing; m_shown survives
 * it.
 */
#include "matching/ui/match_making_window.h"

#include "core/message_texts.h"
#include "matching/match_texts.h"
#include "ui/control_keys.h"
#include "ui/fonts.h"
#include "ui/printout_buttons.h"
#include "ui/printout_file_name.h"
#include "ui/share_dialog.h"
#include "ui/upper_case_line_edit.h"
#include "ui/widget_factory.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace ori9 {

namespace {

// Point sizes of the list; the Hindi size also sets the couple label's font.
constexpr int kEnglishPoints = 11;
constexpr int kHindiPoints = 12;
// On screen a key line is any line that begins with the six-character key.
constexpr std::size_t kScreenKeyWidth = 6;
// Each text line of the section is cut to its first 170 characters on screen; shorter lines stay
// whole.
constexpr std::size_t kScreenLineWidth = 170;

// Box defaults to QLineEdit; the name fields use UpperCaseLineEdit. The hint serves as both
// tooltip and placeholder, and the parent owns the widget.
template <class Box = QLineEdit>
Box* Field(const char* name, const QString& text, const QString& hint, QWidget* parent) {
    auto* field = new Box(text, parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setToolTip(hint);
    field->setPlaceholderText(hint);
    field->setFont(CaptionFont(10, true));
    return field;
}

// A date that both passes the date rule and is a calendar date.
std::optional<Date> ProperDate(const QString& text) {
    // The date rule is checked first, so ReadDate only sees text of the rule's form; its optional
    // result is returned as it is.
    const std::string bytes = TypedBytes(text);
    if (!PassesDateRule(bytes)) {
        return std::nullopt;
    }
    return ReadDate(bytes);
}

} // namespace

MatchMakingWindow::MatchMakingWindow(Services services, std::function<Language()> language,
                                     const LetterheadSource& letterhead, QWidget* parent)
    : QDialog(parent), m_services(services), m_language(std::move(language)),
      m_letterhead(letterhead) {
    setObjectName(QStringLiteral("MatchMaking"));
    setWindowTitle(QStringLiteral("Match Making"));
    resize(780, 560); // within the 800 x 600 screen the program is made for

    // Both date boxes open with today's date, so the preset couple can be judged at once.
    const QString today = QString::fromStdString(FormatDate(m_services.clock.Today()));
    const QString dateHint = QStringLiteral("Enter date of birth as dd/mm/yyyy");
    // Names in capitals as typed, as on the main screen.
    m_maleName = Field<UpperCaseLineEdit>("Text1", QStringLiteral("Male"),
                                          QStringLiteral("Enter name of Male"), this);
    m_maleBirthDate = Field("Text2", today, dateHint, this);
    m_femaleName = Field<UpperCaseLineEdit>("Text3", QStringLiteral("Female"),
                                            QStringLiteral("Enter name of Female"), this);
    m_femaleBirthDate = Field("Text4", today, dateHint, this);
    m_reading = new QListWidget(this);
    m_reading->setObjectName(QStringLiteral("List1"));
    m_matching = CaptionButton(Latin("Mat&ching"), "matchingButton", this);
    m_reset = CaptionButton(Latin("&Reset"), "resetButton", this);
    m_print = CaptionButton(Latin("&Print"), "printButton", this);
    m_preview = CaptionButton(Latin("Pre&view"), "previewButton", this);
    m_pdf = CaptionButton(Latin("Save as P&DF"), "pdfButton", this);
    m_share = CaptionButton(Latin("Send by E-mail"), "shareButton", this);
    m_mainMenu = CaptionButton(Latin("&Main Menu"), "mainMenuButton", this);

    // The widgets must exist before LayOut and ConnectControls. Printouts are disabled before the
    // first Matching, so they stay disabled if any preset fails its check.
    LayOut();
    ConnectControls();
    EnablePrintouts(false);
    Matching(); // the screen opens with the report of the two presets
}

void MatchMakingWindow::LayOut() {
    auto* title = new QLabel(QStringLiteral("MATCHING REPORT"), this);
    title->setFont(CaptionFont(16, true));
    title->setAlignment(Qt::AlignCenter);
    auto* fields = new QGridLayout;
    const QString captions[] = {QStringLiteral("Name of Male"), QStringLiteral("Date of Birth"),
                                QStringLiteral("Name of Female"), QStringLiteral("Date of Birth")};
    QLineEdit* boxes[] = {m_maleName, m_maleBirthDate, m_femaleName, m_femaleBirthDate};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(captions[i], this);
        label->setFont(CaptionFont(9, true));
        label->setBuddy(boxes[i]);
        // Two fields per row: i / 2 picks the row and (i % 2) * 2 the label's column, so i = 3
        // puts its label at row 1, column 2 and its box at column 3.
        fields->addWidget(label, i / 2, (i % 2) * 2);
        fields->addWidget(boxes[i], i / 2, (i % 2) * 2 + 1);
    }
    // The signs and birth numbers the verdict rests on, as the printout shows them.
    coupleLabel = new QLabel(this);
    coupleLabel->setObjectName(QStringLiteral("coupleLabel"));
    coupleLabel->setFont(CaptionFont(10, true));
    coupleLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* detailed = new QLabel(QStringLiteral("Detailed Matching"), this);
    detailed->setFont(CaptionFont(11, true));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button :
         {m_matching, m_reset, m_print, m_preview, m_pdf, m_share, m_mainMenu}) {
        buttons->addWidget(button);
    }
    auto* page = new QVBoxLayout(this);
    page->addWidget(title);
    page->addLayout(fields);
    page->addWidget(coupleLabel);
    page->addWidget(detailed);
    // Stretch factor 1 gives the list all spare height.
    page->addWidget(m_reading, 1);
    page->addLayout(buttons);
}

void MatchMakingWindow::ConnectControls() {
    connect(m_matching, &QPushButton::clicked, this, &MatchMakingWindow::Matching);
    connect(m_reset, &QPushButton::clicked, this, &MatchMakingWindow::Reset);
    // The routine and file name are lambdas, evaluated at each click, so they use whatever m_shown
    // holds then.
    ConnectPrintoutButtons(
        this, m_services, m_print, m_preview, m_pdf, [this] { return ReportRoutine(); },
        [this] { return ReportFileName(); });
    // With nothing shown yet, the share falls back to the main screen's current language and an
    // empty description.
    ConnectShareButton(this, m_services, m_share, [this] {
        return SharedPrintout{
            ReportRoutine(), ReportFileName(), m_shown ? m_shown->language : m_language(),
            m_shown ? Shown(m_shown->couple.maleName, Language::English) + QStringLiteral(" and ") +
                          Shown(m_shown->couple.femaleName, Language::English)
                    : QString()};
    });
    connect(m_mainMenu, &QPushButton::clicked, this, &MatchMakingWindow::close);

    // A key clicks its button only while that button is enabled, so the print key does nothing
    // until a report is shown.
    auto* keys = new ControlKeys(this);
    const std::pair<int, QPushButton*> ctrl[] = {{Qt::Key_C, m_matching},
                                                 {Qt::Key_R, m_reset},
                                                 {Qt::Key_P, m_print},
                                                 {Qt::Key_M, m_mainMenu}};
    for (const auto& [key, button] : ctrl) {
        keys->Add(key, [button] {
            if (button->isEnabled()) {
                button->click();
            }
        });
    }
    keys->Install();
}

// Called once per field in field order, so every fault gets its own message. Because
// FocusFirstFault picks the earliest cleared flag, focus ends on the first faulty field.
void MatchMakingWindow::CheckField(bool ok, const char* message, bool& flag) {
    if (ok) {
        return;
    }
    m_services.messages.Inform(Latin(message));
    flag = false;
    FocusFirstFault();
}

void MatchMakingWindow::FocusFirstFault() {
    QLineEdit* boxes[] = {m_maleName, m_maleBirthDate, m_femaleName, m_femaleBirthDate};
    for (int i = 0; i < 4; ++i) {
        if (!m_flags[i]) {
            boxes[i]->setFocus();
            return;
        }
    }
}

void MatchMakingWindow::Matching() {
    const Language language = m_language();
    // All flags are reset each run so faults from an earlier run do not steer the focus.
    for (bool& flag : m_flags) {
        flag = true;
    }
    // The trimmed text is written back into the boxes, so parsing and the stored couple see no
    // surrounding spaces.
    m_maleBirthDate->setText(m_maleBirthDate->text().trimmed());
    m_femaleBirthDate->setText(m_femaleBirthDate->text().trimmed());
    const std::optional<Date> male = ProperDate(m_maleBirthDate->text());
    const std::optional<Date> female = ProperDate(m_femaleBirthDate->text());
    CheckField(!m_maleName->text().isEmpty(), messages::kTypeMaleName, m_flags[0]);
    CheckField(male.has_value(), messages::kProperMaleDate, m_flags[1]);
    CheckField(!m_femaleName->text().isEmpty(), messages::kTypeFemaleName, m_flags[2]);
    CheckField(female.has_value(), messages::kProperFemaleDate, m_flags[3]);
    if (!male || !female || !m_flags[0] || !m_flags[2]) {
        return; // the list keeps what it showed
    }

    // The language is read once here and stored with the report, so the printout uses the language
    // the screen showed even if the main screen's language changes later.
    const MatchResult result = Match(*male, *female, language);
    m_shown = ShownReport{
        {TypedBytes(m_maleName->text()), *male, TypedBytes(m_femaleName->text()), *female},
        result,
        language};
    m_reading->clear();
    const bool english = language == Language::English;
    const CoupleCaptions& captions = CoupleCaptionsIn(language);
    const QString birthNumber = Shown(captions.birthNumber, language);
    coupleLabel->setFont(english ? CaptionFont(10, true) : TextFont(language, kHindiPoints, true));
    // For example "MALE:  <sign>,  Birth No. <n>" for the man, then eight spaces and the same for
    // the woman; the birth-number caption is used for both.
    coupleLabel->setText(
        QStringLiteral("%1:  %2,  %3 %4        %5:  %6,  %7 %8")
            .arg(m_maleName->text(), Shown(SignName(male->day, male->month, language), language),
                 birthNumber, QString::number(result.maleNumber), m_femaleName->text(),
                 Shown(SignName(female->day, female->month, language), language), birthNumber,
                 QString::number(result.femaleNumber)));
    // An unknown key base yields two empty strings, which still add two blank rows.
    for (const std::string& line : VerdictBanner(result.keyBase, language)) {
        m_reading->addItem(Shown(line, language));
    }
    m_reading->addItem(QStringLiteral(" "));
    m_reading->setFont(TextFont(language, (english ? kEnglishPoints : kHindiPoints) + 2));
    // On screen any line beginning with the six-character key starts the section, as with
    // "EXECLE". The printout reads the same key without this width.
    const Section section =
        m_services.data.ReadSectionWithKeyWidth(kMatchFile, result.key, kScreenKeyWidth);
    for (const std::string& line : section.lines) {
        // Each text line is indented two spaces under the banner.
        m_reading->addItem(QStringLiteral("  ") +
                           Shown(line.substr(0, kScreenLineWidth), language));
    }
    EnablePrintouts(true);
}

// The field texts and m_shown are kept; only the display and the printout buttons are reset.
void MatchMakingWindow::Reset() {
    m_reading->clear();
    coupleLabel->clear();
    EnablePrintouts(false);
    m_maleName->setFocus();
}

void MatchMakingWindow::EnablePrintouts(bool enabled) {
    for (QPushButton* button : {m_print, m_preview, m_pdf, m_share}) {
        button->setEnabled(enabled);
    }
}

// Without a shown report the routine only ends an empty document. Otherwise the report is copied
// and its text read now, when the button is pressed.
Printouts::Routine MatchMakingWindow::ReportRoutine() const {
    if (!m_shown) {
        return [](PrintDevice& device) { device.EndDocument(); };
    }
    const ShownReport shown = *m_shown;
    const std::vector<std::string> text =
        m_services.data.ReadSection(kMatchFile, shown.result.key).lines;
    // The letterhead is read at printing: the first print may have filled it in.
    return [shown, text, &letterhead = m_letterhead](PrintDevice& device) {
        PrintMatchReport(shown.couple, shown.result, shown.language, text, letterhead.Read(),
                         device);
    };
}

// Names are rendered as English text for the file name; with nothing shown, the name part is
// empty.
QString MatchMakingWindow::ReportFileName() const {
    if (!m_shown) {
        return PrintoutFileName({}, QStringLiteral("Match making"));
    }
    return PrintoutFileName(Shown(m_shown->couple.maleName, Language::English) +
                                QStringLiteral(" and ") +
                                Shown(m_shown->couple.femaleName, Language::English),
                            QStringLiteral("Match making"));
}

// Does not run Matching, so the list keeps its old report until "Mat&ching" is pressed.
void MatchMakingWindow::SetCouple(const QString& maleName, const QString& maleBirthDate,
                                  const QString& femaleName, const QString& femaleBirthDate) {
    m_maleName->setText(maleName);
    m_maleBirthDate->setText(maleBirthDate);
    m_femaleName->setText(femaleName);
    m_femaleBirthDate->setText(femaleBirthDate);
}

} // namespace ori9
