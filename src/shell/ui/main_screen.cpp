#include "shell/ui/main_screen.h"

#include "core/devanagari_spelling.h"

#include "core/digits.h"
#include "core/message_texts.h"
#include "core/name_number.h"
#include "core/relationship.h"
#include "texts/characteristics.h"
#include "ui/fonts.h"
#include "ui/upper_case_line_edit.h"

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
constexpr int kLongestName = 120;

QLabel* Caption(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(CaptionFont(9, true));
    if (buddy) {
        label->setBuddy(buddy);
    }
    return label;
}

QPushButton* Button(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setFont(CaptionFont(9, true));
    button->setAutoDefault(false);
    return button;
}

bool IsUserFocusChange(const QFocusEvent* event) {
    // Losing the focus to a message box or a menu is not leaving the field.
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}

} // namespace

MainScreen::MainScreen(Services services, QString startLanguage, QWidget* parent)
    : QWidget(parent), m_services(services) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("  Main Menu"));
    lng = std::move(startLanguage);
    BuildControls();
    Load();
}

void MainScreen::BuildControls() {
    setFont(CaptionFont(9));

    Text1 = new UpperCaseLineEdit(this);
    Text1->setToolTip(
        Latin("Enter Name (name can be Firm's name, Trade mark, Partner's name also)"));
    // A name is at most 120 characters (300 typed in Devanagari, whose spelling is then
    // held to 120); a longer one is cut, and a message says so.
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString& text) {
        const int longest = NameIsDevanagari() ? static_cast<int>(kMaxSpellingInput) : kLongestName;
        if (text.size() > longest) {
            Text1->setText(text.left(longest));
            m_services.messages.Inform(
                Latin(NameIsDevanagari() ? messages::kDevanagariNameCut : messages::kNameCut));
            return;
        }
        UpdateSpellings();
    });
    // A name typed in Devanagari: its Roman spellings, the usual first; the one chosen is
    // the name the rules count.
    spellingCombo = new QComboBox(this);
    spellingCombo->setToolTip(QStringLiteral("The Roman spelling of the name that is counted"));
    spellingCombo->setVisible(false);
    spellingCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents); // the spelling in full
    spellingCombo->setMinimumContentsLength(12);
    connect(spellingCombo, &QComboBox::activated, this, [this] {
        CheckN();
        if (m_accepted) {
            check();
        }
    });
    Text2 = new QLineEdit(this);
    Text2->setToolTip(Latin("Enter Date of Birth"));
    Text2->setMaxLength(40);
    // The language, year and month boxes pick from their lists only; typing selects an item.
    Combo1 = new QComboBox(this);
    Combo1->addItems({QStringLiteral("English"), QStringLiteral("Hindi")});

    Text3 = new QLineEdit(this);
    Text3->setReadOnly(true);
    Text3->setToolTip(Latin("Lucky number is as per your Name"));
    Text4 = new QLineEdit(this);
    Text4->setReadOnly(true);
    Text4->setToolTip(Latin("Birth number is as per Date of Birth"));
    for (QLineEdit* number : {Text3, Text4}) {
        number->setFocusPolicy(Qt::NoFocus); // nothing to type there: Tab passes them by
        number->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The working of the lucky number, letter by letter: "R 2 + A 1 + M 4 = 7".
    workingLabel = new QLabel(this);
    workingLabel->setObjectName(QStringLiteral("workingLabel"));
    workingLabel->setWordWrap(true);
    workingLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Text5 = new QLineEdit(this);
    Text5->setReadOnly(true);
    Text5->setToolTip(Latin("Result means whether your name is favourable, neutral or "
                            "un-favaourable as per your date of birth"));
    List1 = new QListWidget(this);
    List1->setFont(TextFont(Language::English, 12));
    // Each characteristic is read whole: long lines wrap inside the box.
    List1->setWordWrap(true);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List1->setTextElideMode(Qt::ElideNone);
    listTitle = Caption(QStringLiteral("Main Characterastics of Name"), nullptr, this);

    Check1 = new QCheckBox(QStringLiteral("Yearly   Predictions  From"), this);
    Combo2 = new QComboBox(this);
    Combo3 = new QComboBox(this);
    for (QComboBox* years : {Combo2, Combo3}) {
        for (int year = 1997; year <= 2050; ++year) {
            years->addItem(QString::number(year));
        }
    }
    Combo2->setToolTip(QStringLiteral("Starting"));
    Combo3->setToolTip(QStringLiteral("Ending"));
    Check2 = new QCheckBox(QStringLiteral("M&onthly Predictions  From"), this);
    Combo4 = new QComboBox(this);
    for (int month = 1; month <= 12; ++month) {
        Combo4->addItem(QString::number(month));
    }
    Text8 = new QLineEdit(this);
    Text8->setReadOnly(true);
    Check3 = new QCheckBox(QStringLiteral("Daily -  Predictions   From"), this);
    Text6 = new QLineEdit(this);
    Text7 = new QLineEdit(this);

    previewButton = Button(QStringLiteral("Prev&iew"), this);
    printButton = Button(QStringLiteral("P&rint"), this);
    saveButton = Button(QStringLiteral("Sa&ve"), this);
    newButton = Button(QStringLiteral("Ne&w"), this);
    dailyGeneralButton = Button(QStringLiteral("Daily &General"), this);
    dailyShareButton = Button(QStringLiteral("Dail&y Share"), this);
    matchButton = Button(QStringLiteral("Match-Ma&king"), this);
    numberButton = Button(QStringLiteral("N&umber Maching"), this);
    babyButton = Button(QStringLiteral("B&aby Names"), this);
    exitButton = Button(QStringLiteral("E&xit"), this);

    // Person.
    auto* person = new QGridLayout;
    person->addWidget(Caption(QStringLiteral("Enter &Name"), Text1, this), 0, 0);
    person->addWidget(Text1, 0, 1, 1, 2);
    person->addWidget(spellingCombo, 0, 3);
    person->addWidget(Caption(QStringLiteral("Date of &Birth"), Text2, this), 1, 0);
    person->addWidget(Text2, 1, 1);
    person->addWidget(Caption(QStringLiteral("Format: DD/MM/YYYY"), nullptr, this), 1, 2);
    person->addWidget(Caption(QStringLiteral("&Language"), Combo1, this), 2, 0);
    person->addWidget(Combo1, 2, 1);

    auto* results = new QGridLayout;
    QLabel* luckyLabel = Caption(QStringLiteral("Lucky No."), Text3, this);
    QLabel* birthLabel = Caption(QStringLiteral("Birth No."), Text4, this);
    QLabel* resultLabel = Caption(QStringLiteral("Result"), Text5, this);
    results->addWidget(luckyLabel, 0, 0);
    results->addWidget(Text3, 0, 1);
    results->addWidget(birthLabel, 0, 2);
    results->addWidget(Text4, 0, 3);
    QLabel* workingCaption = Caption(QStringLiteral("Working"), nullptr, this);
    results->addWidget(workingCaption, 1, 0);
    results->addWidget(workingLabel, 1, 1, 1, 3);
    results->addWidget(resultLabel, 2, 0);
    results->addWidget(Text5, 2, 1, 1, 3);
    m_resultWidgets = {luckyLabel, birthLabel,   resultLabel,    Text3, Text4,
                       Text5,      workingLabel, workingCaption, List1, listTitle};

    auto* periods = new QGridLayout;
    periods->addWidget(Check1, 0, 0);
    periods->addWidget(Combo2, 0, 1);
    periods->addWidget(Caption(QStringLiteral("to"), nullptr, this), 0, 2);
    periods->addWidget(Combo3, 0, 3);
    periods->addWidget(Check2, 1, 0);
    periods->addWidget(Combo4, 1, 1);
    periods->addWidget(Text8, 1, 3);
    periods->addWidget(Check3, 2, 0);
    periods->addWidget(Text6, 2, 1);
    periods->addWidget(Caption(QStringLiteral("to"), nullptr, this), 2, 2);
    periods->addWidget(Text7, 2, 3);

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
    right->addWidget(listTitle);
    right->addWidget(List1);

    auto* top = new QHBoxLayout;
    top->addLayout(left, 3);
    top->addLayout(right, 2);

    auto* buttons = new QGridLayout;
    const QList<QPushButton*> all = {
        previewButton,    printButton, saveButton,   newButton,  dailyGeneralButton,
        dailyShareButton, matchButton, numberButton, babyButton, exitButton};
    for (int i = 0; i < all.size(); ++i) {
        buttons->addWidget(all[i], i / 5, i % 5);
    }

    auto* notice = new QLabel(
        QStringLiteral("ORI-9 Numerology - names, numbers and days for a working numerologist"),
        this);
    notice->setFont(CaptionFont(8));
    notice->setAlignment(Qt::AlignCenter);

    auto* page = new QVBoxLayout(this);
    page->addLayout(top, 1);
    page->addLayout(buttons);
    page->addWidget(notice);

    // Tab walks what the operator fills in, in reading order, then the buttons; the boxes
    // that only show a result can still be clicked (to copy from) but Tab passes them by.
    for (QWidget* shown : {static_cast<QWidget*>(Text5), static_cast<QWidget*>(Text8),
                           static_cast<QWidget*>(List1)}) {
        shown->setFocusPolicy(Qt::ClickFocus);
    }
    const QList<QWidget*> tabOrder = {Text1,  Text2,  Combo1, Check1, Combo2, Combo3,
                                      Check2, Combo4, Check3, Text6,  Text7};
    QWidget* previous = nullptr;
    for (QWidget* next : tabOrder + QList<QWidget*>(all.begin(), all.end())) {
        if (previous) {
            setTabOrder(previous, next);
        }
        previous = next;
    }

    connect(previewButton, &QPushButton::clicked, this, &MainScreen::Preview);
    connect(newButton, &QPushButton::clicked, this, &MainScreen::New);
    connect(exitButton, &QPushButton::clicked, this, &MainScreen::Exit);
    for (QPushButton* opener : {printButton, saveButton, dailyGeneralButton, dailyShareButton,
                                matchButton, numberButton, babyButton}) {
        connect(opener, &QPushButton::clicked, this, [this, opener] { RequestScreen(opener); });
    }

    // A button that opens another screen stays disabled until that screen is registered.
    for (QPushButton* opener : {printButton, saveButton, dailyGeneralButton, dailyShareButton,
                                matchButton, numberButton, babyButton}) {
        opener->setEnabled(false);
        opener->setToolTip(QStringLiteral("Not available in this version yet"));
    }

    // Object names, so tests and the screen registry find the fields and buttons.
    const std::pair<QWidget*, const char*> named[] = {
        {Text1, "Text1"},
        {spellingCombo, "spellingCombo"},
        {Text2, "Text2"},
        {Text3, "Text3"},
        {Text4, "Text4"},
        {Text5, "Text5"},
        {Text6, "Text6"},
        {Text7, "Text7"},
        {Text8, "Text8"},
        {Combo1, "Combo1"},
        {Combo2, "Combo2"},
        {Combo3, "Combo3"},
        {Combo4, "Combo4"},
        {List1, "List1"},
        {Check1, "Check1"},
        {Check2, "Check2"},
        {Check3, "Check3"},
        {listTitle, "listTitle"},
        {previewButton, "previewButton"},
        {printButton, "printButton"},
        {saveButton, "saveButton"},
        {newButton, "newButton"},
        {dailyGeneralButton, "dailyGeneralButton"},
        {dailyShareButton, "dailyShareButton"},
        {matchButton, "matchButton"},
        {numberButton, "numberButton"},
        {babyButton, "babyButton"},
        {exitButton, "exitButton"},
    };
    for (const auto& [widget, name] : named) {
        widget->setObjectName(QString::fromLatin1(name));
    }

    // The screen sees every key first, and the four fields report when they are left.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

void MainScreen::Load() {
    frm1 = 0;
    Text1->setText(Latin(kSampleName));
    Text2->setText(Latin(kSampleBirthDate));
    Combo1->setCurrentText(lng);
    const Date today = m_services.clock.Today();
    Combo2->setCurrentText(QString::number(today.year));
    Combo3->setCurrentText(QString::number(today.year + 1));
    Combo4->setCurrentText(QString::number(today.month));
    MonthLeft();
    // The month name follows the month box as soon as another month is picked.
    connect(Combo4, &QComboBox::currentIndexChanged, this, [this] { MonthLeft(); });
    Text6->setText(QString::fromStdString(FormatDate(today)));
    Text7->setText(QString::fromStdString(FormatDate(AddDays(today, 365))));
    Text2->setText(Text2->text().trimmed());
    m_dobTxt = Text2->text();
    ChooseFont(lng);
    ShowResults(false);
    CheckN();
}

void MainScreen::ChooseFont(const QString& languageText) {
    const Language chosen = LanguageFromText(languageText.toStdString());
    m_fntName =
        chosen == Language::English ? QStringLiteral("Times New Roman") : QStringLiteral("Bhasha");
    m_fntSize = MainScreenBaseSize(chosen);
}

void MainScreen::ShowResults(bool visible) {
    for (QWidget* widget : m_resultWidgets) {
        widget->setVisible(visible);
    }
}

// ---- Buttons --------------------------------------------------------------------

void MainScreen::Preview() {
    if (!DailyRangeOk() || !ConfirmPersonForReport()) {
        return;
    }
    shw1 = QStringLiteral("All2");
    emit screenRequested(previewButton->objectName());
    shw1.clear();
}

void MainScreen::RequestScreen(QPushButton* button) {
    if (button == printButton) {
        if (!DailyRangeOk()) {
            return;
        }
    } else if (button == saveButton || button == dailyGeneralButton || button == dailyShareButton) {
        if (Text1->text().isEmpty()) {
            EmptyNameReaction();
            return;
        }
        // Save stores the name and date on the screen, even when typed over and not left.
        if (button == saveButton && !ConfirmPersonOnScreen()) {
            return;
        }
    }
    emit screenRequested(button->objectName());
}

QPushButton* MainScreen::ScreenButton(const QString& objectName) const {
    for (QPushButton* button : {previewButton, printButton, saveButton, dailyGeneralButton,
                                dailyShareButton, matchButton, numberButton, babyButton}) {
        if (button->objectName() == objectName) {
            return button;
        }
    }
    return nullptr;
}

void MainScreen::EmptyNameReaction() {
    m_services.messages.Inform(Latin(messages::kEnterName));
    List1->clear();
    Text1->setFocus();
}

void MainScreen::New() {
    m_exitFlg = false;
    List1->clear();
    LKY_NO = 0;
    for (QLineEdit* field : {static_cast<QLineEdit*>(Text1), Text2, Text3, Text4, Text5}) {
        field->clear();
    }
    m_acceptedDevanagari.clear();
    ClearResults();
    Text1->setFocus();
}

void MainScreen::ShowPerson(const QString& name, const QString& birthDate,
                            const QString& spelling) {
    Text1->setText(name);
    if (!spelling.isEmpty()) {
        UpdateSpellings(spelling);
    }
    Text2->setText(birthDate);
    m_dobTxt = birthDate;
    CheckN();
    if (m_accepted) {
        check();
    }
}

bool MainScreen::NameIsDevanagari() const {
    return HasDevanagari(Text1->text().toStdString());
}

// Fills the chooser with the spellings of a Devanagari name (the usual one, or
// `spellingToKeep`, chosen); hides it for a Roman name.
void MainScreen::UpdateSpellings(const QString& spellingToKeep) {
    const QSignalBlocker quiet(spellingCombo);
    const QString chosen = spellingToKeep.isEmpty() ? spellingCombo->currentText() : spellingToKeep;
    spellingCombo->clear();
    if (!NameIsDevanagari()) {
        spellingCombo->setVisible(false);
        return;
    }
    const Result<NameSpelling> spelling = SpellName(Text1->text().toStdString());
    for (const std::string& text :
         spelling.ok() ? spelling.value().spellings : std::vector<std::string>{}) {
        spellingCombo->addItem(QString::fromStdString(text));
    }
    if (!spellingToKeep.isEmpty() && spellingCombo->findText(spellingToKeep) < 0) {
        spellingCombo->addItem(spellingToKeep); // a spelling the family chose themselves
    }
    const int keep = spellingCombo->findText(chosen);
    spellingCombo->setCurrentIndex(keep >= 0 && !spellingToKeep.isEmpty() ? keep : 0);
    spellingCombo->setVisible(true);
}

void MainScreen::FocusName() {
    Text1->setFocus();
}

void MainScreen::Exit() {
    m_exitFlg = true;
    PrepareForExit();
    frm1 = 1;
    emit closeMainWindowRequested();
}

void MainScreen::PrepareForExit() {
    if (!m_nameBeforeExit) {
        m_nameBeforeExit = Text1->text();
    }
    Text1->setText(QStringLiteral("EXIT"));
}

void MainScreen::ExitCancelled() {
    // Staying in the program: the person on the screen is the one the user had.
    if (m_nameBeforeExit) {
        Text1->setText(*m_nameBeforeExit);
        m_nameBeforeExit.reset();
    }
    m_exitFlg = false;
}

// ---- Keys, focus and painting ---------------------------------------------------

bool MainScreen::HandleShortcut(int key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_F1) {
        emit helpRequested();
        return true;
    }
    if (key == Qt::Key_F4 && (modifiers & Qt::AltModifier)) {
        frm1 = 1;
        emit closeMainWindowRequested();
        return true;
    }
    if (!(modifiers & Qt::ControlModifier) || (modifiers & (Qt::AltModifier | Qt::ShiftModifier))) {
        return false;
    }
    switch (key) {
    case Qt::Key_V:
        Preview();
        return true;
    case Qt::Key_P:
        PressIfEnabled(printButton);
        return true;
    case Qt::Key_S:
        PressIfEnabled(saveButton);
        return true;
    case Qt::Key_W:
        New();
        return true;
    case Qt::Key_G:
        PressIfEnabled(dailyGeneralButton);
        return true;
    case Qt::Key_H:
        PressIfEnabled(dailyShareButton);
        return true;
    case Qt::Key_C:
        PressIfEnabled(matchButton);
        return true;
    case Qt::Key_U:
        PressIfEnabled(numberButton);
        return true;
    case Qt::Key_X:
        Exit();
        return true;
    case Qt::Key_N:
        Text1->setFocus(Qt::ShortcutFocusReason);
        return true;
    case Qt::Key_B:
        Text2->setFocus(Qt::ShortcutFocusReason);
        return true;
    case Qt::Key_L:
        Combo1->setFocus(Qt::ShortcutFocusReason);
        return true;
    case Qt::Key_Y:
        Check1->setFocus(Qt::ShortcutFocusReason);
        return true;
    case Qt::Key_M:
        Check2->setFocus(Qt::ShortcutFocusReason);
        return true;
    case Qt::Key_D:
        Check3->setFocus(Qt::ShortcutFocusReason);
        return true;
    default:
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
        const bool ours = (key->modifiers() & Qt::ControlModifier) || key->key() == Qt::Key_F1 ||
                          (key->key() == Qt::Key_F4 && (key->modifiers() & Qt::AltModifier));
        if (ours && event->type() == QEvent::ShortcutOverride) {
            event->accept(); // keep the field's own Ctrl keys (paste, copy ...) out of the way
            return true;
        }
        if (ours && HandleShortcut(key->key(), key->modifiers())) {
            return true;
        }
    }
    if (event->type() == QEvent::FocusOut && !m_inFocusHandler &&
        IsUserFocusChange(static_cast<QFocusEvent*>(event))) {
        void (MainScreen::*handler)() = nullptr;
        if (watched == Text1) {
            handler = &MainScreen::NameLeft;
        } else if (watched == Text2) {
            handler = &MainScreen::DateLeft;
        } else if (watched == Combo1) {
            handler = &MainScreen::LanguageLeft;
        } else if (watched == Combo4) {
            handler = &MainScreen::MonthLeft;
        }
        if (handler) {
            // Handled at once, like any "field left" event: a click on a button that took
            // the focus is handled after the field's check.
            m_inFocusHandler = true;
            (this->*handler)();
            m_inFocusHandler = false;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient background(0, 0, width(), height());
    background.setColorAt(0, QColor(255, 248, 225));
    background.setColorAt(1, QColor(238, 214, 170));
    painter.fillRect(rect(), background);
    painter.setPen(QColor(200, 160, 100, 60));
    painter.setFont(CaptionFont(120, true));
    painter.drawText(rect(), Qt::AlignRight | Qt::AlignBottom, QStringLiteral("9"));
}

} // namespace ori9
