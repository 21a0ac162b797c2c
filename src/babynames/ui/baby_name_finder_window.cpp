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

QStringList Numbers(int from, int to, int width) {
    QStringList numbers;
    for (int number = from; number <= to; ++number) {
        numbers << QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
    }
    return numbers;
}

QStringList FirstAlphas() {
    QStringList alphas{QStringLiteral("ALL")};
    for (const std::string_view group : FirstAlphaGroups()) {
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
    Combo1 = Box("Combo1", Numbers(1, 31, 2), QString::number(today.day), "Enter Day of Birth");
    Combo2 = Box("Combo2", Numbers(1, 12, 2), QString::number(today.month), "Enter Month of Birth");
    Combo3 =
        Box("Combo3", Numbers(1925, 2015, 4), QString::number(today.year), "Enter Year of Birth");
    Combo4 = Box("Combo4", FirstAlphas(), QStringLiteral("A"), "Select First Alphabet");
    Combo5 = Box("Combo5", {QStringLiteral("Male"), QStringLiteral("Female")},
                 QStringLiteral("Male"), "Select Male or Female & Click Baby Names");
    List1 = new QListWidget;
    List1->setObjectName(QStringLiteral("List1"));
    List1->setMinimumSize(480, 300);
    headingLabel = new QLabel;
    headingLabel->setObjectName(QStringLiteral("headingLabel"));
    headingLabel->setFont(CaptionFont(10, true));
    babyNamesButton = new QPushButton(QStringLiteral("Baby Names"));
    babyNamesButton->setObjectName(QStringLiteral("babyNamesButton"));
    babyNamesButton->setToolTip(QStringLiteral("Click for Baby Names"));
    mainMenuButton = new QPushButton(QStringLiteral("Main Menu"));
    mainMenuButton->setObjectName(QStringLiteral("mainMenuButton"));
    mainMenuButton->setToolTip(QStringLiteral("Return to Main Menu"));
    for (QPushButton* button : {babyNamesButton, mainMenuButton}) {
        button->setAutoDefault(false);
    }

    auto* boxes = new QGridLayout;
    boxes->addWidget(new QLabel(QStringLiteral("Date of Birth")), 0, 0);
    boxes->addWidget(Combo1, 0, 1);
    boxes->addWidget(Combo2, 0, 2);
    boxes->addWidget(Combo3, 0, 3);
    boxes->addWidget(new QLabel(QStringLiteral("First Alpha")), 1, 0);
    boxes->addWidget(Combo4, 1, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Gender")), 2, 0);
    boxes->addWidget(Combo5, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(babyNamesButton);
    buttons->addWidget(mainMenuButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(headingLabel);
    layout->addWidget(List1, 1);
    layout->addLayout(buttons);

    connect(babyNamesButton, &QPushButton::clicked, this, &BabyNameFinderWindow::Search);
    connect(mainMenuButton, &QPushButton::clicked, this, &QDialog::reject);
    // As on every screen, Ctrl+M goes back to the main screen (and Ctrl+B searches).
    auto* keys = new ControlKeys(this);
    keys->Add(Qt::Key_M, [this] { reject(); });
    keys->Add(Qt::Key_B, [this] { Search(); });
    keys->Install();
    for (QComboBox* box : {Combo1, Combo4, Combo5}) {
        box->installEventFilter(this);
    }
    Search();
}

bool BabyNameFinderWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // Leaving the box for another field searches; a message box or the box's own
        // list taking the focus for a moment does not.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            Search();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void BabyNameFinderWindow::Search() {
    m_found = false;
    const std::string day = TypedBytes(Combo1->currentText());
    const std::string alpha = TypedBytes(Combo4->currentText());
    if (const Result<> check = BabyFinderCheck(day, TypedBytes(Combo2->currentText()),
                                               TypedBytes(Combo3->currentText()), alpha);
        !check.ok()) {
        QComboBox* box = Combo4;
        if (day == "DD") {
            box = Combo1;
        } else if (Combo2->currentText() == QStringLiteral("MM")) {
            box = Combo2;
        } else if (Combo3->currentText() == QStringLiteral("YYYY")) {
            box = Combo3;
        }
        m_services.messages.Inform(Latin(check.reason().c_str()));
        box->setFocus();
        return;
    }
    const int birthNumber = BabyBirthNumber(day);
    headingLabel->setText(Shown(BabyFinderHeading(birthNumber, alpha), Language::English));
    const std::vector<BabyName>& list =
        BabyListForGender(TypedBytes(Combo5->currentText())) == BabyList::Boys ? m_boys : m_girls;
    const std::vector<BabyName> found = FindBabyNames(list, birthNumber, alpha);
    m_found = !found.empty();
    List1->clear();
    for (const std::string& line : BabyFinderLines(birthNumber, found)) {
        List1->addItem(Shown(line, Language::English));
    }
}

} // namespace ori9
