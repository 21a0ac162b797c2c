/*
 * Builds and runs the main numerology form: the person's fields, the computed numbers and verdict,
 * the prediction periods and a grid of buttons. The widgets show and collect values, and the
 * decisions go to m_form, which is handed the screen itself as its view. Leaving a field, Preview,
 * Save, New and Exit all call into m_form. BuildControls makes, lays out and names every widget.
 * Load then fills in the sample person, today's periods and the choices kept from the last run
 * before m_form reads them. One event filter on every child handles the Ctrl, F1 and Alt+F4 keys
 * and reports when the name, date or language is left. Buttons that open other screens emit
 * screenRequested with their object name.
 */
#include "shell/ui/main_screen.h"

#include "core/devanagari_spelling.h"
#include "core/message_texts.h"
#include "core/person.h"
#include "core/relationship.h"
#include "records/client_record.h"
#include "records/client_validation.h"
#include "ui/fonts.h"
#include "ui/upper_case_line_edit.h"
#include "ui/widget_factory.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace ori9 {

namespace {

// The person the screen opens with.
constexpr const char* kSampleName = "SURESH GUPTA";
constexpr const char* kSampleBirthDate = "19/03/1975";
// Cast once to int, so it compares directly with QString::size() in the name check.
constexpr int kLongestName = static_cast<int>(kLongestClientName); // as the register keeps it

QLabel* Caption(const QString& text, QWidget* buddy, QWidget* parent) {
    return CaptionLabel(text, 9, buddy, parent);
}

QPushButton* Button(const QString& text, QWidget* parent) {
    return CaptionButton(text, nullptr, parent);
}

bool IsUserFocusChange(const QFocusEvent* event) {
    // Losing the focus to a message box or a menu is not leaving the field.
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}

} // namespace

MainScreen::MainScreen(Services services, QString startLanguage, QWidget* parent)
    : QWidget(parent), m_services(services), m_form(startLanguage.toStdString()) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("  Main Menu"));
    // Controls come first because Load writes into the fields and m_form.Load reads them back.
    BuildControls();
    Load(startLanguage);
}

void MainScreen::BuildControls() {
    setFont(CaptionFont(9));
    MakeNameFields();
    MakeResultFields();
    MakePeriodFields();
    MakeButtons();
    // LayOut runs after every Make call since it places their widgets; ResultsLayout, called from
    // it, also fills m_resultWidgets for ShowResults.
    LayOut();
    SetTabOrder();
    ConnectControls();
    // NameControls gives the buttons the object names that RequestScreen emits and ScreenButton
    // looks up.
    NameControls();
    // The screen sees every key first, and the four fields report when they are left.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

// The name (and its Roman spelling when typed in Devanagari), the date of birth, the
// language, and the letter table and what the verdict is read against.
void MainScreen::MakeNameFields() {
    m_name = new UpperCaseLineEdit(this);
    m_name->setToolTip(
        Latin("Enter Name (name can be Firm's name, Trade mark, Partner's name also)"));
    // A name is at most 120 characters (300 typed in Devanagari, whose spelling is then
    // held to 120); a longer one is cut, and a message says so.
    connect(m_name, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The limit comes from the current text, so pasting Devanagari over a Roman name gets the
        // Devanagari limit at once.
        const int longest = NameIsDevanagari() ? static_cast<int>(kMaxSpellingInput) : kLongestName;
        if (text.size() > longest) {
            // setText fires textChanged again with the cut text, which is within the limit. That
            // nested call runs UpdateSpellings before the message below appears.
            m_name->setText(text.left(longest));
            m_services.messages.Inform(
                Latin(NameIsDevanagari() ? messages::kDevanagariNameCut : messages::kNameCut));
            return;
        }
        UpdateSpellings();
    });
    // A name typed in Devanagari: its Roman spellings, the usual first; the one chosen is
    // the name the rules count.
    m_spelling = new QComboBox(this);
    m_spelling->setToolTip(QStringLiteral("The Roman spelling of the name that is counted"));
    m_spelling->setVisible(false);
    m_spelling->setSizeAdjustPolicy(QComboBox::AdjustToContents); // the spelling in full
    m_spelling->setMinimumContentsLength(12);
    // activated fires only on the operator's own pick, not on setCurrentIndex in UpdateSpellings.
    // The chosen spelling is checked, and the full check runs when m_form accepts it.
    connect(m_spelling, &QComboBox::activated, this, [this] {
        CheckN();
        if (m_form.Accepted()) {
            check();
        }
    });
    m_birthDate = new QLineEdit(this);
    m_birthDate->setToolTip(Latin("Enter Date of Birth"));
    m_birthDate->setMaxLength(40);
    // The language, year and month boxes pick from their lists only; typing selects an item.
    m_language = new QComboBox(this);
    m_language->addItems({QStringLiteral("English"), QStringLiteral("Hindi")});

    // The letter table names are counted with, and what the verdict is read against.
    m_letterTable = new QComboBox(this);
    m_letterTable->addItems(
        {QStringLiteral("Own table (Chaldean)"), QStringLiteral("Pythagorean")});
    m_letterTable->setToolTip(QStringLiteral(
        "The bad numbers and the readings were written for the program's own table"));
    m_verdictAgainst = new QComboBox(this);
    m_verdictAgainst->addItems(
        {QStringLiteral("Birth number"), QStringLiteral("Birth and destiny numbers")});
    // Hidden at first. It is not in m_resultWidgets, so ShowResults neither shows nor hides it.
    m_destinyVerdict = new QLabel(this);
    m_destinyVerdict->setVisible(false);
}

// The numbers, the working, the verdict and the characteristics of the name.
void MainScreen::MakeResultFields() {
    m_luckyNumber = new QLineEdit(this);
    m_luckyNumber->setReadOnly(true);
    m_luckyNumber->setToolTip(Latin("Lucky number is as per your Name"));
    m_birthNumber = new QLineEdit(this);
    m_birthNumber->setReadOnly(true);
    m_birthNumber->setToolTip(Latin("Birth number is as per Date of Birth"));
    m_destinyNumber = new QLineEdit(this);
    m_destinyNumber->setReadOnly(true);
    m_destinyNumber->setToolTip(
        QStringLiteral("Destiny number: every digit of the date of birth added and reduced"));
    for (QLineEdit* number : {m_luckyNumber, m_birthNumber, m_destinyNumber}) {
        number->setFocusPolicy(Qt::NoFocus); // nothing to type there: Tab passes them by
        number->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The working of the lucky number, letter by letter: "R 2 + A 1 + M 4 = 7".
    m_working = new QLabel(this);
    m_working->setObjectName(QStringLiteral("workingLabel"));
    m_working->setWordWrap(true);
    // Selectable so the working can be copied, though nothing can be typed there.
    m_working->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_result = new QLineEdit(this);
    m_result->setReadOnly(true);
    m_result->setToolTip(Latin("Result means whether your name is favourable, neutral or "
                               "un-favourable as per your date of birth"));
    m_characteristics = new QListWidget(this);
    m_characteristics->setFont(TextFont(Language::English, 12));
    // Each characteristic is read whole: long lines wrap inside the box.
    m_characteristics->setWordWrap(true);
    m_characteristics->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_characteristics->setTextElideMode(Qt::ElideNone);
    m_listTitle = Caption(QStringLiteral("Main Characteristics of Name"), nullptr, this);
}

// The periods of the predictions: years, a month, days.
void MainScreen::MakePeriodFields() {
    m_yearly = new QCheckBox(QStringLiteral("Yearly   Predictions  From"), this);
    m_startYear = new QComboBox(this);
    m_endYear = new QComboBox(this);
    for (QComboBox* years : {m_startYear, m_endYear}) {
        // Both year boxes list 1997 to 2050. For a year outside that range, setCurrentText in Load
        // finds no item and leaves the box as it was.
        for (int year = 1997; year <= 2050; ++year) {
            years->addItem(QString::number(year));
        }
    }
    m_startYear->setToolTip(QStringLiteral("Starting"));
    m_endYear->setToolTip(QStringLiteral("Ending"));
    m_monthly = new QCheckBox(QStringLiteral("M&onthly Predictions  From"), this);
    m_startMonth = new QComboBox(this);
    // Months as the numbers 1 to 12; ShowMonthName puts the name beside the chosen one.
    for (int month = 1; month <= 12; ++month) {
        m_startMonth->addItem(QString::number(month));
    }
    m_monthName = new QLineEdit(this);
    m_monthName->setReadOnly(true);
    m_daily = new QCheckBox(QStringLiteral("Daily -  Predictions   From"), this);
    m_dailyFrom = new QLineEdit(this);
    m_dailyTo = new QLineEdit(this);
}

void MainScreen::MakeButtons() {
    m_previewButton = Button(QStringLiteral("Prev&iew"), this);
    m_printButton = Button(QStringLiteral("P&rint"), this);
    m_saveButton = Button(QStringLiteral("Sa&ve"), this);
    m_newButton = Button(QStringLiteral("Ne&w"), this);
    m_dailyGeneralButton = Button(QStringLiteral("Daily &General"), this);
    m_dailyShareButton = Button(QStringLiteral("Dail&y Share"), this);
    m_matchButton = Button(QStringLiteral("Match-Ma&king"), this);
    m_numberButton = Button(QStringLiteral("N&umber Matching"), this);
    m_babyButton = Button(QStringLiteral("B&aby Names"), this);
    m_exitButton = Button(QStringLiteral("E&xit"), this);
}

// The buttons in the order of their grid and of Tab.
QList<QPushButton*> MainScreen::Buttons() const {
    // Ten buttons. LayOut places them five to a row, and SetTabOrder follows the same order.
    return {m_previewButton,    m_printButton, m_saveButton,   m_newButton,  m_dailyGeneralButton,
            m_dailyShareButton, m_matchButton, m_numberButton, m_babyButton, m_exitButton};
}

QGridLayout* MainScreen::PersonLayout() {
    auto* person = new QGridLayout;
    person->addWidget(Caption(QStringLiteral("Enter &Name"), m_name, this), 0, 0);
    person->addWidget(m_name, 0, 1, 1, 2);
    // The spelling chooser has a column of its own right of the name; while hidden the layout
    // gives it no room.
    person->addWidget(m_spelling, 0, 3);
    person->addWidget(Caption(QStringLiteral("Date of &Birth"), m_birthDate, this), 1, 0);
    person->addWidget(m_birthDate, 1, 1);
    person->addWidget(Caption(QStringLiteral("Format: DD/MM/YYYY"), nullptr, this), 1, 2);
    person->addWidget(Caption(QStringLiteral("&Language"), m_language, this), 2, 0);
    person->addWidget(m_language, 2, 1);
    return person;
}

QGridLayout* MainScreen::ResultsLayout() {
    auto* results = new QGridLayout;
    QLabel* luckyLabel = Caption(QStringLiteral("Lucky No."), m_luckyNumber, this);
    QLabel* birthLabel = Caption(QStringLiteral("Birth No."), m_birthNumber, this);
    QLabel* resultLabel = Caption(QStringLiteral("Result"), m_result, this);
    results->addWidget(luckyLabel, 0, 0);
    results->addWidget(m_luckyNumber, 0, 1);
    results->addWidget(birthLabel, 0, 2);
    results->addWidget(m_birthNumber, 0, 3);
    QLabel* destinyLabel = Caption(QStringLiteral("Destiny No."), m_destinyNumber, this);
    results->addWidget(destinyLabel, 0, 4);
    results->addWidget(m_destinyNumber, 0, 5);
    QLabel* workingCaption = Caption(QStringLiteral("Working"), nullptr, this);
    results->addWidget(workingCaption, 1, 0);
    results->addWidget(m_working, 1, 1, 1, 5);
    results->addWidget(resultLabel, 2, 0);
    results->addWidget(m_result, 2, 1, 1, 5);
    results->addWidget(m_destinyVerdict, 3, 1, 1, 5);
    results->addWidget(Caption(QStringLiteral("Letter table"), m_letterTable, this), 4, 0);
    results->addWidget(m_letterTable, 4, 1, 1, 2);
    results->addWidget(Caption(QStringLiteral("Verdict against"), m_verdictAgainst, this), 4, 3);
    results->addWidget(m_verdictAgainst, 4, 4, 1, 2);
    // Every widget that shows a reading, including the characteristics list and its title placed
    // in LayOut's right column, so ShowResults hides or shows them together.
    m_resultWidgets = {luckyLabel,    birthLabel,     destinyLabel,      resultLabel,
                       m_luckyNumber, m_birthNumber,  m_destinyNumber,   m_result,
                       m_working,     workingCaption, m_characteristics, m_listTitle};
    return results;
}

QGridLayout* MainScreen::PeriodsLayout() {
    auto* periods = new QGridLayout;
    periods->addWidget(m_yearly, 0, 0);
    periods->addWidget(m_startYear, 0, 1);
    periods->addWidget(Caption(QStringLiteral("to"), nullptr, this), 0, 2);
    periods->addWidget(m_endYear, 0, 3);
    periods->addWidget(m_monthly, 1, 0);
    periods->addWidget(m_startMonth, 1, 1);
    periods->addWidget(m_monthName, 1, 3);
    periods->addWidget(m_daily, 2, 0);
    periods->addWidget(m_dailyFrom, 2, 1);
    periods->addWidget(Caption(QStringLiteral("to"), nullptr, this), 2, 2);
    periods->addWidget(m_dailyTo, 2, 3);
    return periods;
}

// The person, the results and the periods on the left, the characteristics on the right,
// the buttons below.
void MainScreen::LayOut() {
    QGridLayout* person = PersonLayout();
    QGridLayout* results = ResultsLayout();
    QGridLayout* periods = PeriodsLayout();
    auto* left = new QVBoxLayout;
    left->addLayout(person);
    left->addSpacing(8);
    left->addLayout(results);
    left->addSpacing(8);
    left->addLayout(periods);
    auto* hint = Caption(QStringLiteral("Click Preview For  Detailed Predictions "), nullptr, this);
    left->addWidget(hint);
    left->addStretch();

    auto* right = new QVBoxLayout;
    right->addWidget(m_listTitle);
    right->addWidget(m_characteristics);

    auto* top = new QHBoxLayout;
    // Stretch factors 3 and 2 give the left column three fifths of the spare width.
    top->addLayout(left, 3);
    top->addLayout(right, 2);

    auto* buttons = new QGridLayout;
    const QList<QPushButton*> all = Buttons();
    for (int i = 0; i < all.size(); ++i) {
        // i / 5 and i % 5 give two rows of five. For example, index 5, m_dailyShareButton, lands
        // at row 1, column 0.
        buttons->addWidget(all[i], i / 5, i % 5);
    }

    auto* notice = new QLabel(
        QStringLiteral("ORI-9 Numerology - names, numbers and days for a working numerologist"),
        this);
    notice->setFont(CaptionFont(8));
    notice->setAlignment(Qt::AlignCenter);

    auto* page = new QVBoxLayout(this);
    // Only the top part stretches, so spare height goes to the form and the list, not to the
    // buttons or the notice.
    page->addLayout(top, 1);
    page->addLayout(buttons);
    page->addWidget(notice);
}

void MainScreen::SetTabOrder() {
    // Tab walks what the operator fills in, in reading order, then the buttons; the boxes
    // that only show a result can still be clicked (to copy from) but Tab passes them by.
    for (QWidget* shown : {static_cast<QWidget*>(m_result), static_cast<QWidget*>(m_monthName),
                           static_cast<QWidget*>(m_characteristics)}) {
        shown->setFocusPolicy(Qt::ClickFocus);
    }
    const QList<QWidget*> tabOrder = {m_name,           m_birthDate,  m_language,  m_letterTable,
                                      m_verdictAgainst, m_yearly,     m_startYear, m_endYear,
                                      m_monthly,        m_startMonth, m_daily,     m_dailyFrom,
                                      m_dailyTo};
    const QList<QPushButton*> buttons = Buttons();
    QWidget* previous = nullptr;
    // Chains each widget to the next, starting with name to birth date. The last field, m_dailyTo,
    // leads on to Preview, so Tab runs on into the buttons up to Exit.
    for (QWidget* next : tabOrder + QList<QWidget*>(buttons.begin(), buttons.end())) {
        if (previous) {
            setTabOrder(previous, next);
        }
        previous = next;
    }
}

void MainScreen::ConnectControls() {
    connect(m_letterTable, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index 1 is Pythagorean; any other index, 0 or -1, counts as Chaldean.
        m_form.SetLetterTable(index == 1 ? LetterTable::Pythagorean : LetterTable::Chaldean);
        // Kept at once, so the next run opens with this table when Load reads the choices back.
        KeepMainScreenChoices(m_services.choices, Choices());
        // The lucky number depends on the letter table, so the name is checked again under the new
        // one.
        CheckN();
    });
    connect(m_verdictAgainst, &QComboBox::currentIndexChanged, this, [this] {
        KeepMainScreenChoices(m_services.choices, Choices());
        ShowDestinyVerdict();
    });
    connect(m_previewButton, &QPushButton::clicked, this, &MainScreen::Preview);
    connect(m_newButton, &QPushButton::clicked, this, &MainScreen::New);
    connect(m_exitButton, &QPushButton::clicked, this, &MainScreen::Exit);
    for (QPushButton* opener : {m_printButton, m_saveButton, m_dailyGeneralButton,
                                m_dailyShareButton, m_matchButton, m_numberButton, m_babyButton}) {
        // opener is captured by value, so each connection requests its own button.
        connect(opener, &QPushButton::clicked, this, [this, opener] { RequestScreen(opener); });
    }

    // A button that opens another screen stays disabled until that screen is registered.
    for (QPushButton* opener : {m_printButton, m_saveButton, m_dailyGeneralButton,
                                m_dailyShareButton, m_matchButton, m_numberButton, m_babyButton}) {
        opener->setEnabled(false);
        opener->setToolTip(QStringLiteral("Not available in this version yet"));
    }
}

void MainScreen::NameControls() {
    // Object names, so tests and the screen registry find the fields and buttons.
    const std::pair<QWidget*, const char*> named[] = {
        {m_name, "Text1"},
        {m_spelling, "spellingCombo"},
        {m_birthDate, "Text2"},
        {m_luckyNumber, "Text3"},
        {m_birthNumber, "Text4"},
        {m_destinyNumber, "destinyNumber"},
        {m_result, "Text5"},
        {m_dailyFrom, "Text6"},
        {m_dailyTo, "Text7"},
        {m_monthName, "Text8"},
        {m_language, "Combo1"},
        {m_letterTable, "letterTableCombo"},
        {m_verdictAgainst, "verdictCombo"},
        {m_destinyVerdict, "destinyVerdict"},
        {m_startYear, "Combo2"},
        {m_endYear, "Combo3"},
        {m_startMonth, "Combo4"},
        {m_characteristics, "List1"},
        {m_yearly, "Check1"},
        {m_monthly, "Check2"},
        {m_daily, "Check3"},
        {m_listTitle, "listTitle"},
        {m_previewButton, "previewButton"},
        {m_printButton, "printButton"},
        {m_saveButton, "saveButton"},
        {m_newButton, "newButton"},
        {m_dailyGeneralButton, "dailyGeneralButton"},
        {m_dailyShareButton, "dailyShareButton"},
        {m_matchButton, "matchButton"},
        {m_numberButton, "numberButton"},
        {m_babyButton, "babyButton"},
        {m_exitButton, "exitButton"},
    };
    for (const auto& [widget, name] : named) {
        // RequestScreen emits these names and ScreenButton matches against them, so renaming a
        // button changes what the receiver is asked for.
        widget->setObjectName(QString::fromLatin1(name));
    }
}

void MainScreen::Load(const QString& startLanguage) {
    m_name->setText(Latin(kSampleName));
    m_birthDate->setText(Latin(kSampleBirthDate));
    // setCurrentText selects only an existing item, so an unknown language leaves English, the
    // first item, selected.
    m_language->setCurrentText(startLanguage);
    const Date today = m_services.clock.Today();
    m_startYear->setCurrentText(QString::number(today.year));
    m_endYear->setCurrentText(QString::number(today.year + 1));
    // today.month is 1 to 12, which matches the items of the month box.
    m_startMonth->setCurrentText(QString::number(today.month));
    // Called by hand once, because the signal that keeps the name in step is connected only after
    // the month is set from today.
    ShowMonthName();
    // The month name follows the month box as soon as another month is picked.
    connect(m_startMonth, &QComboBox::currentIndexChanged, this, [this] { ShowMonthName(); });
    m_dailyFrom->setText(QString::fromStdString(FormatDate(today)));
    // The daily range covers today through the 365 days after it.
    m_dailyTo->setText(QString::fromStdString(FormatDate(AddDays(today, 365))));
    // The letter table and the verdict as chosen in the last run.
    const MainScreenChoices kept = ReadMainScreenChoices(m_services.choices);
    {
        // Signals are blocked so that setting the kept choices neither writes them straight back
        // nor checks the sample name before m_form has loaded. The table is handed to m_form by
        // hand afterwards.
        const QSignalBlocker quietTable(m_letterTable);
        const QSignalBlocker quietVerdict(m_verdictAgainst);
        m_letterTable->setCurrentIndex(kept.letterTable == LetterTable::Pythagorean ? 1 : 0);
        m_verdictAgainst->setCurrentIndex(kept.verdictAgainstDestiny ? 1 : 0);
    }
    m_form.SetLetterTable(kept.letterTable);
    // Starts with every widget in m_resultWidgets hidden.
    ShowResults(false);
    // m_form reads the screen last, once every field holds its starting value.
    m_form.Load(*this);
}

void MainScreen::ShowResults(bool visible) {
    for (QWidget* widget : m_resultWidgets) {
        widget->setVisible(visible);
    }
}

MainScreenChoices MainScreen::Choices() const {
    // verdictAgainstDestiny is true only for index 1, "Birth and destiny numbers".
    return {m_form.Table(), m_verdictAgainst->currentIndex() == 1};
}

// ---- Buttons --------------------------------------------------------------------

void MainScreen::Preview() {
    // A bad daily range or an unconfirmed person stops the preview before any screen is requested.
    if (!m_form.DailyRangeOk(*this) || !ConfirmPersonForReport()) {
        return;
    }
    // The mode is All2 only while the signal is emitted and goes back to None afterwards, so only
    // a receiver run during the emit sees All2.
    m_form.SetMode(ReportItem::All2);
    emit screenRequested(m_previewButton->objectName());
    m_form.SetMode(ReportItem::None);
}

void MainScreen::RequestScreen(QPushButton* button) {
    // Print checks only the daily range. Save and the two daily buttons need a name first.
    // Match-Making, Number Matching and Baby Names are requested straight away.
    if (button == m_printButton) {
        if (!m_form.DailyRangeOk(*this)) {
            return;
        }
    } else if (button == m_saveButton || button == m_dailyGeneralButton ||
               button == m_dailyShareButton) {
        if (m_name->text().isEmpty()) {
            EmptyNameReaction();
            return;
        }
        // Save stores the name and date on the screen, even when typed over and not left.
        if (button == m_saveButton && !m_form.ConfirmPersonOnScreen(*this)) {
            return;
        }
    }
    // The receiver tells the buttons apart by the object names given in NameControls.
    emit screenRequested(button->objectName());
}

QPushButton* MainScreen::ScreenButton(const QString& objectName) const {
    // New and Exit are not in this list, so their names give nullptr, as any unknown name does.
    for (QPushButton* button : {m_previewButton, m_printButton, m_saveButton, m_dailyGeneralButton,
                                m_dailyShareButton, m_matchButton, m_numberButton, m_babyButton}) {
        if (button->objectName() == objectName) {
            return button;
        }
    }
    return nullptr;
}

void MainScreen::EmptyNameReaction() {
    m_services.messages.Inform(Latin(messages::kEnterName));
    // The characteristics of the last reading are cleared too, so none stay beside an empty name.
    m_characteristics->clear();
    m_name->setFocus();
}

void MainScreen::New() {
    m_form.New();
    m_characteristics->clear();
    for (QLineEdit* field :
         {static_cast<QLineEdit*>(m_name), m_birthDate, m_luckyNumber, m_birthNumber, m_result}) {
        field->clear();
    }
    ClearReading();
    m_name->setFocus();
}

void MainScreen::ShowPerson(const QString& name, const QString& birthDate,
                            const QString& spelling) {
    // Setting the name fires textChanged, which rebuilds the spellings with the first one chosen.
    // The second UpdateSpellings then puts back the given spelling.
    m_name->setText(name);
    if (!spelling.isEmpty()) {
        UpdateSpellings(spelling);
    }
    m_birthDate->setText(birthDate);
    // The date is set before m_form is told, so it sees the name, spelling and date together.
    m_form.PersonShown(*this);
    if (m_form.Accepted()) {
        check();
    }
}

void MainScreen::OpenRecord(const ClientRecord& client, PersonOrigin origin) {
    m_form.SetOrigin(origin);
    const QString birthDate = QString::fromStdString(FormatDate(client.dob));
    // A record with a Devanagari name shows that name and keeps the stored Roman name as the
    // chosen spelling. Otherwise the Roman name is shown and the chooser stays hidden.
    if (client.nameDevanagari.empty()) {
        ShowPerson(Shown(client.name, Language::English), birthDate);
    } else {
        ShowPerson(QString::fromStdString(client.nameDevanagari), birthDate,
                   Shown(client.name, Language::English));
    }
}

bool MainScreen::NameIsDevanagari() const {
    return HasDevanagari(m_name->text().toStdString());
}

// Fills the chooser with the spellings of a Devanagari name (the usual one, or
// `spellingToKeep`, chosen); hides it for a Roman name.
void MainScreen::UpdateSpellings(const QString& spellingToKeep) {
    const QSignalBlocker quiet(m_spelling);
    // The old choice is read before clear() empties the box.
    const QString chosen =
        spellingToKeep.isEmpty() ? m_spelling->currentData().toString() : spellingToKeep;
    m_spelling->clear();
    if (!NameIsDevanagari()) {
        m_spelling->setVisible(false);
        return;
    }
    // A name SpellName cannot spell (not ok) yields no items from the loop below.
    const Result<NameSpelling> spelling = SpellName(m_name->text().toStdString());
    // Each item shows its spelling (with its verdict once a date is read); the spelling
    // itself is the item's data.
    for (const std::string& text :
         spelling.ok() ? spelling.value().spellings : std::vector<std::string>{}) {
        m_spelling->addItem(QString::fromStdString(text), QString::fromStdString(text));
    }
    // A kept spelling that SpellName does not give is added at the end.
    if (!spellingToKeep.isEmpty() && m_spelling->findData(spellingToKeep) < 0) {
        m_spelling->addItem(spellingToKeep, spellingToKeep); // a spelling the family chose
    }
    const int keep = m_spelling->findData(chosen);
    // A given spelling is selected again; otherwise the first item, the usual spelling, is
    // selected. On an empty list no item can be selected.
    m_spelling->setCurrentIndex(keep >= 0 && !spellingToKeep.isEmpty() ? keep : 0);
    m_spelling->setVisible(true);
}

// Each spelling of a Devanagari name with its verdict against `birthNumber`, in the
// reading's language ("LAKSHMI NARAYANAN - Un-Favourable"), so the operator sees what
// another usual spelling would give; the spelling alone for no birth number (0).
void MainScreen::ShowSpellingVerdicts(int birthNumber) {
    for (int i = 0; i < m_spelling->count(); ++i) {
        // Item data holds the plain spelling, so each call rebuilds the text from it and verdicts
        // never pile up on earlier ones.
        const QString spelling = m_spelling->itemData(i).toString();
        const NameReading reading = ReadName(spelling.toStdString(), m_form.Table());
        QString text = spelling;
        // A birth number of 0, or a spelling the rules do not accept, leaves just the spelling.
        if (birthNumber > 0 && reading.accepted) {
            const Verdict verdict = Relationship(birthNumber, reading.nameNumber);
            text +=
                QStringLiteral(" - ") + Shown(ShortVerdictWord(verdict, language()), language());
        }
        m_spelling->setItemText(i, text);
    }
    // The list opens wide enough for every spelling with its verdict, however narrow the box.
    m_spelling->view()->setMinimumWidth(m_spelling->view()->sizeHintForColumn(0) + 24);
    m_spelling->setToolTip(QStringLiteral("The Roman spelling of the name that is counted: ") +
                           m_spelling->currentText());
}

void MainScreen::FocusName() {
    m_name->setFocus();
}

void MainScreen::Exit() {
    // m_form handles the exit before the main window is asked to close.
    m_form.Exit(*this);
    emit closeMainWindowRequested();
}

void MainScreen::PrepareForExit() {
    // These two pass the screen on to m_form and do nothing else.
    m_form.PrepareForExit(*this);
}

void MainScreen::ExitCancelled() {
    m_form.ExitCancelled(*this);
}

// ---- Keys, focus and painting ---------------------------------------------------

bool MainScreen::HandleShortcut(int key, Qt::KeyboardModifiers modifiers) {
    // F1 and Alt+F4 are checked before the Ctrl test, so they work whatever other modifiers are
    // held.
    if (key == Qt::Key_F1) {
        emit helpRequested();
        return true;
    }
    if (key == Qt::Key_F4 && (modifiers & Qt::AltModifier)) {
        // Unlike Exit, Alt+F4 calls ChooseClosing on m_form and then asks for the same close.
        m_form.ChooseClosing();
        emit closeMainWindowRequested();
        return true;
    }
    // Only Ctrl on its own counts. Ctrl+Shift or Ctrl+Alt with a letter returns false and passes
    // on.
    if (!(modifiers & Qt::ControlModifier) || (modifiers & (Qt::AltModifier | Qt::ShiftModifier))) {
        return false;
    }
    switch (key) {
    // Ctrl+V, Ctrl+C and Ctrl+X open Preview, Match-Making and Exit, in place of paste, copy and
    // cut in the fields.
    case Qt::Key_V:
        Preview();
        return true;
    case Qt::Key_P:
        // A disabled button still uses up its key: true is returned, so the key goes no further.
        PressIfEnabled(m_printButton);
        return true;
    case Qt::Key_S:
        PressIfEnabled(m_saveButton);
        return true;
    case Qt::Key_W:
        New();
        return true;
    case Qt::Key_G:
        PressIfEnabled(m_dailyGeneralButton);
        return true;
    case Qt::Key_H:
        PressIfEnabled(m_dailyShareButton);
        return true;
    case Qt::Key_C:
        PressIfEnabled(m_matchButton);
        return true;
    case Qt::Key_U:
        PressIfEnabled(m_numberButton);
        return true;
    case Qt::Key_X:
        Exit();
        return true;
    // These keys move the focus with ShortcutFocusReason, which IsUserFocusChange counts as
    // leaving the field.
    case Qt::Key_N:
        m_name->setFocus(Qt::ShortcutFocusReason);
        return true;
    case Qt::Key_B:
        m_birthDate->setFocus(Qt::ShortcutFocusReason);
        return true;
    case Qt::Key_L:
        m_language->setFocus(Qt::ShortcutFocusReason);
        return true;
    case Qt::Key_Y:
        m_yearly->setFocus(Qt::ShortcutFocusReason);
        return true;
    case Qt::Key_M:
        m_monthly->setFocus(Qt::ShortcutFocusReason);
        return true;
    case Qt::Key_D:
        m_daily->setFocus(Qt::ShortcutFocusReason);
        return true;
    default:
        // Any other Ctrl key, such as Ctrl+A, returns false and goes on to the field.
        return false;
    }
}

void MainScreen::PressIfEnabled(QPushButton* button) {
    if (button->isEnabled()) {
        RequestScreen(button);
    }
}

bool MainScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // ours matches any key with Ctrl held, F1, and F4 with Alt, the same keys HandleShortcut
        // checks first.
        const bool ours = (key->modifiers() & Qt::ControlModifier) || key->key() == Qt::Key_F1 ||
                          (key->key() == Qt::Key_F4 && (key->modifiers() & Qt::AltModifier));
        // Accepting ShortcutOverride makes Qt deliver the key as a KeyPress instead of firing a
        // shortcut. Returning true keeps the field from seeing the override, and the KeyPress then
        // comes back through this filter.
        if (ours && event->type() == QEvent::ShortcutOverride) {
            event->accept(); // keep the field's own Ctrl keys (paste, copy ...) out of the way
            return true;
        }
        // Keys HandleShortcut does not handle return false here and reach the watched widget.
        if (ours && HandleShortcut(key->key(), key->modifiers())) {
            return true;
        }
    }
    // m_inFocusHandler keeps a FocusOut raised while a handler runs, for instance when the handler
    // moves the focus to another field, from starting a second handler.
    if (event->type() == QEvent::FocusOut && !m_inFocusHandler &&
        IsUserFocusChange(static_cast<QFocusEvent*>(event))) {
        // A pointer to a MainFormState member picks the handler for the field that was left; the
        // other fields leave it null.
        void (MainFormState::*handler)(MainFormView&) = nullptr;
        if (watched == m_name) {
            handler = &MainFormState::NameLeft;
        } else if (watched == m_birthDate) {
            handler = &MainFormState::DateLeft;
        } else if (watched == m_language) {
            handler = &MainFormState::LanguageLeft;
        }
        // The month box has no handler in m_form; leaving it only refreshes the month name.
        if (handler || watched == m_startMonth) {
            // Handled at once, like any "field left" event: a click on a button that took
            // the focus is handled after the field's check.
            m_inFocusHandler = true;
            if (handler) {
                (m_form.*handler)(*this);
            } else {
                ShowMonthName();
            }
            m_inFocusHandler = false;
        }
    }
    // Every event not eaten above is passed on, so focus events and unhandled keys still reach
    // their widgets.
    return QWidget::eventFilter(watched, event);
}

void MainScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The gradient runs corner to corner, light at the top left and darker at the bottom right.
    QLinearGradient background(0, 0, width(), height());
    background.setColorAt(0, QColor(255, 248, 225));
    background.setColorAt(1, QColor(238, 214, 170));
    painter.fillRect(rect(), background);
    // An alpha of 60 out of 255 keeps the large 9 faint; the children paint over it afterwards.
    painter.setPen(QColor(200, 160, 100, 60));
    painter.setFont(CaptionFont(120, true));
    painter.drawText(rect(), Qt::AlignRight | Qt::AlignBottom, QStringLiteral("9"));
}

} // namespace ori9
