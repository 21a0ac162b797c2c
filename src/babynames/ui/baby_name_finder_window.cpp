/*
 * Builds the finder dialog from five editable boxes, a heading, a list and two buttons, and runs
 * Search once while it is constructed. Search reads the boxes; when a check fails, it informs
 * through the message service and sends the focus to the box at fault. Otherwise it derives the
 * birth number from the day, picks the boys' or girls' list by the gender text, and fills the
 * heading and list from the finder functions. "Baby Names", Ctrl+B and leaving the day,
 * first-alpha or gender box all run Search. m_returningFocus stops the focus move of a refused
 * search from starting another.
 */
#include "babynames/ui/baby_name_finder_window.h"

#include "babynames/baby_name_finder.h"
#include "babynames/baby_number.h"
#include "ui/control_keys.h"
#include "ui/fonts.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace ori9 {

namespace {

// Editable with NoInsert, so typed text is searched as it stands but never added to the items. The
// edit text may be one that no item holds.
QComboBox* Box(const char* name, const QStringList& items, const QString& text, const char* tip) {
    auto* box = new QComboBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setEditText(text);
    box->setToolTip(Latin(tip));
    return box;
}

// Zero-padded to the width: Numbers(1, 12, 2) gives "01" to "12".
QStringList Numbers(int from, int to, int width) {
    QStringList numbers;
    for (int number = from; number <= to; ++number) {
        numbers << QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
    }
    return numbers;
}

QStringList FirstAlphas() {
    // "ALL" comes first, then the groups in FirstAlphaGroups order.
    QStringList alphas{QStringLiteral("ALL")};
    for (const std::string_view group : FirstAlphaGroups()) {
        // The length is passed because a string_view need not end in a null.
        alphas << QString::fromLatin1(group.data(), static_cast<qsizetype>(group.size()));
    }
    return alphas;
}

} // namespace

BabyNameFinderWindow::BabyNameFinderWindow(Services services, std::vector<BabyName> boys,
                                           std::vector<BabyName> girls, QWidget* parent)
    : QDialog(parent), m_services(services), m_boys(std::move(boys)), m_girls(std::move(girls)) {
    setObjectName(QStringLiteral("Form18"));
    setWindowTitle(QStringLiteral("Baby Names As First Alpha and Date of Birth"));
    setFont(CaptionFont(10));

    // The date boxes start at today, as plain numbers (7 August shows 7 and 8).
    const Date today = m_services.clock.Today();
    m_day = Box("Combo1", Numbers(1, 31, 2), QString::number(today.day), "Enter Day of Birth");
    m_month =
        Box("Combo2", Numbers(1, 12, 2), QString::number(today.month), "Enter Month of Birth");
    m_year =
        Box("Combo3", Numbers(1925, 2015, 4), QString::number(today.year), "Enter Year of Birth");
    m_firstLetter = Box("Combo4", FirstAlphas(), QStringLiteral("A"), "Select First Alphabet");
    m_gender = Box("Combo5", {QStringLiteral("Male"), QStringLiteral("Female")},
                   QStringLiteral("Male"), "Select Male or Female & Click Baby Names");
    // The widgets are made without a parent; LayOut hands them to the dialog when its layout is
    // set on this.
    m_names = new QListWidget;
    m_names->setObjectName(QStringLiteral("List1"));
    m_names->setMinimumSize(480, 300);
    headingLabel = new QLabel;
    headingLabel->setObjectName(QStringLiteral("headingLabel"));
    headingLabel->setFont(CaptionFont(10, true));
    babyNamesButton = new QPushButton(QStringLiteral("Baby Names"));
    babyNamesButton->setObjectName(QStringLiteral("babyNamesButton"));
    babyNamesButton->setToolTip(QStringLiteral("Click for Baby Names"));
    mainMenuButton = new QPushButton(QStringLiteral("Main Menu"));
    mainMenuButton->setObjectName(QStringLiteral("mainMenuButton"));
    mainMenuButton->setToolTip(QStringLiteral("Return to Main Menu"));
    // With autoDefault off, Enter in a box presses neither button.
    for (QPushButton* button : {babyNamesButton, mainMenuButton}) {
        button->setAutoDefault(false);
    }

    LayOut();
    ConnectControls();
    // Runs with today's date in the boxes, so the list is filled when the dialog opens.
    Search();
}

void BabyNameFinderWindow::LayOut() {
    auto* boxes = new QGridLayout;
    boxes->addWidget(new QLabel(QStringLiteral("Date of Birth")), 0, 0);
    boxes->addWidget(m_day, 0, 1);
    boxes->addWidget(m_month, 0, 2);
    boxes->addWidget(m_year, 0, 3);
    boxes->addWidget(new QLabel(QStringLiteral("First Alpha")), 1, 0);
    boxes->addWidget(m_firstLetter, 1, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Gender")), 2, 0);
    boxes->addWidget(m_gender, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(babyNamesButton);
    buttons->addWidget(mainMenuButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(headingLabel);
    layout->addWidget(m_names, 1);
    layout->addLayout(buttons);
}

void BabyNameFinderWindow::ConnectControls() {
    connect(babyNamesButton, &QPushButton::clicked, this, &BabyNameFinderWindow::Search);
    connect(mainMenuButton, &QPushButton::clicked, this, &QDialog::reject);
    // As on every screen, Ctrl+M goes back to the main screen (and Ctrl+B searches).
    auto* keys = new ControlKeys(this);
    keys->Add(Qt::Key_M, [this] { reject(); });
    keys->Add(Qt::Key_B, [this] { Search(); });
    keys->Install();
    // Month and year get no filter, so leaving them does not search.
    for (QComboBox* box : {m_day, m_firstLetter, m_gender}) {
        box->installEventFilter(this);
    }
}

bool BabyNameFinderWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // Leaving the box for another field searches; a message box or the box's own
        // list taking the focus for a moment does not.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            !m_returningFocus) {
            Search();
        }
    }
    // The event is passed on, so the box still loses its focus as usual.
    return QDialog::eventFilter(watched, event);
}

void BabyNameFinderWindow::Search() {
    // Cleared first, so a refused search leaves it false.
    m_found = false;
    const std::string day = TypedBytes(m_day->currentText());
    const std::string alpha = TypedBytes(m_firstLetter->currentText());
    if (const Result<> check = BabyFinderCheck(day, TypedBytes(m_month->currentText()),
                                               TypedBytes(m_year->currentText()), alpha);
        !check.ok()) {
        // The first box still showing its placeholder, checked in the order day, month, year, gets
        // the focus. When none does, the first-alpha box gets it.
        QComboBox* box = m_firstLetter;
        if (day == "DD") {
            box = m_day;
        } else if (m_month->currentText() == QStringLiteral("MM")) {
            box = m_month;
        } else if (m_year->currentText() == QStringLiteral("YYYY")) {
            box = m_year;
        }
        m_services.messages.Inform(Latin(check.reason().c_str()));
        // Sending the operator back leaves the box Tab went to: that is no search of its own.
        m_returningFocus = true;
        box->setFocus();
        m_returningFocus = false;
        return;
    }
    // For example, day "28", first alpha "A" and gender "Male" give birth number 1, the boys' list
    // and the heading "List for Birth Number: 1 And First Alpha: A".
    const int birthNumber = BabyBirthNumber(day);
    headingLabel->setText(Shown(BabyFinderHeading(birthNumber, alpha), Language::English));
    const std::vector<BabyName>& list =
        BabyListForGender(TypedBytes(m_gender->currentText())) == BabyList::Boys ? m_boys : m_girls;
    const std::vector<BabyName> found = FindBabyNames(list, birthNumber, alpha);
    m_found = !found.empty();
    // Cleared before refilling, so the lines of one search never mix with those of the last.
    m_names->clear();
    for (const std::string& line : BabyFinderLines(birthNumber, found)) {
        m_names->addItem(Shown(line, Language::English));
    }
}

} // namespace ori9
