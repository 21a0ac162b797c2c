/*
 * Runs the daily screen used by both daily kinds. It reads the birth date from its box and
 * computes the reading for the date set by the day buttons. It fills the list from the data folder
 * and collects selected days into a print job. Open fills the boxes and presses Today; each day
 * button re-reads the language and calls MoveTo, which calls Predict. Print, preview and PDF all
 * run one routine over a copy of the job through PrintDays. An event filter on the screen and its
 * children turns Ctrl+letter into button presses.
 */
#include "daily/ui/daily_window.h"

#include "core/io_error.h"
#include "core/message_texts.h"
#include "ui/button_row.h"
#include "ui/fonts.h"
#include "ui/printout_file_name.h"
#include "ui/widget_factory.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace ori9 {

namespace {

// Stands for an empty date-of-birth box: it fails the date rule, as an empty box should.
constexpr const char* kNoBirthDate = "3333333333";

// The letters of the screen's Ctrl keys: the day buttons, the print buttons, "&Main Menu"
// and the focus keys of the name and the date of birth.
bool IsScreenKey(int key) {
    // This must list the same keys as HandleShortcut. The event filter claims Ctrl with a key only
    // when this returns true.
    switch (key) {
    case Qt::Key_P:
    case Qt::Key_T:
    case Qt::Key_D:
    case Qt::Key_S:
    case Qt::Key_G:
    case Qt::Key_M:
    case Qt::Key_N:
    case Qt::Key_B:
        return true;
    default:
        return false;
    }
}

} // namespace

DailyWindow::DailyWindow(DailyKind kind, const Captions& captions, Services services,
                         const CurrentPerson& person, LanguageSource language,
                         const LetterheadSource& letterhead, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_services(services), m_languageSource(std::move(language)),
      m_letterhead(letterhead) {
    // The controls must exist before Open fills them and presses Today, so the first prediction
    // shows as the screen opens.
    BuildControls(captions);
    Open(person);
}

void DailyWindow::BuildControls(const Captions& captions) {
    setObjectName(QString::fromLatin1(captions.objectName));
    setWindowTitle(Latin(captions.windowTitle));
    resize(760, 540);

    titleLabel = new QLabel(Latin(captions.title), this);
    titleLabel->setFont(CaptionFont(16, true));
    titleLabel->setAlignment(Qt::AlignCenter);

    // BuildFields creates m_name, m_birthDate and m_predictionDate. It must run before the named
    // table below, which reads those pointers.
    QLayout* fields = BuildFields();
    m_readingLines = new QListWidget(this);
    m_readingLines->setFocusPolicy(Qt::NoFocus);
    m_readingLines->setSelectionMode(QAbstractItemView::NoSelection);

    selectedDaysLabel = new QLabel(this);
    selectedDaysLabel->setFont(CaptionFont(9));

    previousDayButton = CaptionButton(Latin("P&revious Day"), "previousDayButton", this);
    todayButton = CaptionButton(Latin("T&oday"), "todayButton", this);
    nextDayButton = CaptionButton(Latin("Ne&xt Day"), "nextDayButton", this);
    selectToPrintButton = CaptionButton(Latin(captions.selectButton), "selectToPrintButton", this);
    goToPrintButton = CaptionButton(Latin("&Go to Print"), "goToPrintButton", this);
    previewButton = CaptionButton(Latin("Print Pre&view"), "previewButton", this);
    pdfButton = CaptionButton(Latin("S&ave as PDF"), "pdfButton", this);
    mainMenuButton = CaptionButton(Latin("Main Men&u"), "mainMenuButton", this);

    const std::pair<QObject*, const char*> named[] = {
        {titleLabel, "titleLabel"}, {m_name, "Text1"},
        {m_birthDate, "Text2"},     {m_predictionDate, "Text3"},
        {m_readingLines, "List1"},  {selectedDaysLabel, "selectedDaysLabel"},
    };
    for (const auto& [object, name] : named) {
        object->setObjectName(QString::fromLatin1(name));
    }

    auto* days = new QHBoxLayout;
    for (QPushButton* b : {previousDayButton, todayButton, nextDayButton}) {
        days->addWidget(b);
    }
    days->addStretch();
    days->addWidget(mainMenuButton);

    QHBoxLayout* printing = ButtonRow(
        {selectToPrintButton, goToPrintButton, previewButton, pdfButton}, selectedDaysLabel);

    auto* page = new QVBoxLayout(this);
    page->addWidget(titleLabel);
    page->addLayout(fields);
    page->addWidget(m_readingLines, 1);
    page->addLayout(days);
    page->addLayout(printing);

    // This runs last because the event filter is installed only on children that exist at that
    // moment. A widget added later would not get the screen's Ctrl keys.
    ConnectControls();
}

// The name, the date of birth and the prediction's date, each with its caption.
QLayout* DailyWindow::BuildFields() {
    // Each label becomes its edit's buddy, so the label's & letter moves focus to that box.
    auto field = [this](const char* caption, QLineEdit*& edit, QLabel*& label) {
        label = new QLabel(Latin(caption), this);
        label->setFont(CaptionFont(10, true));
        edit = new QLineEdit(this);
        edit->setFont(CaptionFont(10));
        label->setBuddy(edit);
    };
    QLabel* nameLabel = nullptr;
    QLabel* birthLabel = nullptr;
    QLabel* dateLabel = nullptr;
    field("&Name", m_name, nameLabel);
    field("Date of &Birth", m_birthDate, birthLabel);
    field("Prediction's Date", m_predictionDate, dateLabel);
    m_birthDate->setPlaceholderText(QStringLiteral("dd/mm/yyyy"));
    // The day buttons set the date; a typed one would print under another day's text.
    m_predictionDate->setReadOnly(true);
    m_predictionDate->setFocusPolicy(Qt::NoFocus);

    auto* fields = new QGridLayout;
    fields->addWidget(nameLabel, 0, 0);
    // The name spans columns 1 to 3. Columns 1 and 3 stretch, so both date boxes share the extra
    // width.
    fields->addWidget(m_name, 0, 1, 1, 3);
    fields->addWidget(birthLabel, 1, 0);
    fields->addWidget(m_birthDate, 1, 1);
    fields->addWidget(dateLabel, 1, 2, Qt::AlignRight);
    fields->addWidget(m_predictionDate, 1, 3);
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);

    return fields;
}

void DailyWindow::ConnectControls() {
    connect(previousDayButton, &QPushButton::clicked, this, [this] {
        SetLanguage();
        // MoveTo steps from m_date, the date last shown, so Previous and Next move relative to the
        // shown day, not to today.
        MoveTo(AddDays(m_date, -1));
    });
    connect(todayButton, &QPushButton::clicked, this, [this] {
        SetLanguage();
        MoveTo(m_services.clock.Today());
    });
    connect(nextDayButton, &QPushButton::clicked, this, [this] {
        SetLanguage();
        MoveTo(AddDays(m_date, 1));
    });
    connect(selectToPrintButton, &QPushButton::clicked, this, &DailyWindow::SelectToPrint);
    connect(goToPrintButton, &QPushButton::clicked, this, &DailyWindow::GoToPrint);
    connect(previewButton, &QPushButton::clicked, this, &DailyWindow::PreviewJob);
    connect(pdfButton, &QPushButton::clicked, this, &DailyWindow::SaveJobAsPdf);
    connect(mainMenuButton, &QPushButton::clicked, this, &DailyWindow::CloseScreen);

    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

void DailyWindow::Open(const CurrentPerson& person) {
    m_job.clear();
    m_name->setText(Shown(person.nameOk, Language::English));
    m_birthDate->setText(QString::fromStdString(FormatDate(person.dateOfBirth)));
    m_date = m_services.clock.Today();
    m_predictionDate->setText(QString::fromStdString(FormatDate(m_date)));
    SetLanguage();
    ShowSelectedCount();
    // The click runs the Today slot: language, date and prediction. A missing or improper birth
    // date therefore shows its message as soon as the screen opens.
    todayButton->click();
}

void DailyWindow::SetLanguage() {
    // Without a source the screen stays in English. Any other language gets the larger base size
    // of 12.
    m_language = m_languageSource ? m_languageSource() : Language::English;
    m_fontSize = m_language == Language::English ? 10 : 12;
}

void DailyWindow::MoveTo(const Date& date) {
    m_date = date;
    m_predictionDate->setText(QString::fromStdString(FormatDate(m_date)));
    Predict();
}

void DailyWindow::Predict() {
    QString birthText = Latin(kNoBirthDate);
    if (!m_birthDate->text().isEmpty()) {
        // The box is trimmed in place, so the trimmed text is also what SelectToPrint later
        // copies.
        m_birthDate->setText(m_birthDate->text().trimmed());
        birthText = m_birthDate->text();
    }
    // Texts that pass the date rule but are no calendar date (day or month 00, letters
    // where digits belong) are refused like any other improper date.
    const std::optional<Date> birth = ReadDate(TypedBytes(birthText));
    // A refused date returns before the list or m_reading is touched. The message asks for the
    // name when that box is empty, and otherwise for a proper birth date.
    if (!birth) {
        if (m_name->text().isEmpty()) {
            m_services.messages.Inform(Latin(messages::kDailyEnterName));
            m_name->setFocus();
        } else {
            m_services.messages.Inform(Latin(messages::kDailyProperBirthDate));
            m_birthDate->setFocus();
        }
        return;
    }
    // The reading is kept so Select to Print can copy it into the job.
    m_reading = ReadDay(*birth, m_date);
    const DailyList list = DailyListFor(m_kind, *m_reading, m_language, m_services.data);
    m_readingLines->setFont(TextFont(m_language, m_fontSize + 2, list.bold));
    m_readingLines->clear();
    QStringList items;
    for (const std::string& item : list.items) {
        items << Shown(item, m_language);
    }
    m_readingLines->addItems(items);
}

void DailyWindow::SelectToPrint() {
    m_fontSize = 12;
    SelectedDay day;
    day.kind = m_kind;
    day.language = m_language;
    day.dateText = TypedBytes(m_predictionDate->text());
    // This copies the reading last shown, which is none before the first accepted date; that day
    // then prints only its heading.
    day.reading = m_reading;
    // The person comes from the boxes as they stand at the moment of selection.
    day.person = {TypedBytes(m_name->text()), TypedBytes(m_birthDate->text())};
    m_job.push_back(std::move(day));
    ShowSelectedCount();
}

Printouts::Routine DailyWindow::JobRoutine() const {
    // The job is captured by copy, so later selections or GoToPrint's clearing do not change a
    // routine already handed over. The data and the letterhead source are captured by reference:
    // the routine must not outlive this window, and the letterhead is read only when the routine
    // runs.
    return [days = m_job, &data = m_services.data, &letterhead = m_letterhead](
               PrintDevice& device) { PrintDays(days, data, letterhead.Read(), device); };
}

QString DailyWindow::JobFileName() const {
    // Named for the person of the job (the first day's), or the one on the screen.
    const QString client =
        m_job.empty() ? m_name->text() : Shown(m_job.front().person.name, Language::English);
    return PrintoutFileName(client, m_kind == DailyKind::Share
                                        ? QStringLiteral("Daily share predictions")
                                        : QStringLiteral("Daily predictions"));
}

void DailyWindow::GoToPrint() {
    // Cancelling the print dialog keeps the job open with every selected day.
    if (!m_services.printouts.Print(this, JobRoutine(), JobFileName())) {
        return;
    }
    // Only a completed print empties the job; preview and PDF leave every selected day in place.
    m_job.clear();
    ShowSelectedCount();
}

void DailyWindow::PreviewJob() {
    m_services.printouts.Preview(this, JobRoutine());
}

void DailyWindow::SaveJobAsPdf() {
    try {
        m_services.printouts.ExportPdf(this, JobRoutine(), JobFileName());
    } catch (const IoError& error) {
        // An IoError becomes a message on the screen; any other exception passes on to the caller.
        m_services.messages.Inform(QString::fromStdString(error.what()));
    }
}

void DailyWindow::ShowSelectedCount() {
    selectedDaysLabel->setText(
        QStringLiteral("Days selected for printing: %1").arg(static_cast<int>(m_job.size())));
}

void DailyWindow::CloseScreen() {
    // Inside the main window the screen is a child window: its frame closes with it.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        frame->close();
        return;
    }
    close();
}

bool DailyWindow::HandleShortcut(int key) {
    QPushButton* pressed = nullptr;
    // N and B only move focus. The other keys click their button, so the same slot runs as with
    // the mouse.
    switch (key) {
    case Qt::Key_P:
        pressed = previousDayButton;
        break;
    case Qt::Key_T:
        pressed = todayButton;
        break;
    case Qt::Key_D:
        pressed = nextDayButton;
        break;
    case Qt::Key_S:
        pressed = selectToPrintButton;
        break;
    case Qt::Key_G:
        pressed = goToPrintButton;
        break;
    case Qt::Key_M:
        pressed = mainMenuButton;
        break;
    case Qt::Key_N:
        m_name->setFocus();
        return true;
    case Qt::Key_B:
        m_birthDate->setFocus();
        return true;
    default:
        return false;
    }
    pressed->click();
    return true;
}

bool DailyWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The modifiers must be Ctrl alone, so Ctrl+Shift with the same letter passes on.
        if (key->modifiers() == Qt::ControlModifier && IsScreenKey(key->key())) {
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept(); // the fields' own Ctrl keys give way to the screen's
                return true;
            }
            // The result is returned to the child that received the key, so a handled key stops
            // there.
            return HandleShortcut(key->key());
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ori9
