#include "reports/ui/print_options_window.h"

#include "ui/fonts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <charconv>
#include <optional>

namespace ori9 {

namespace {

constexpr const char* kBoxCaptions[12] = {
    "    Title Page",          "    Lucky Number",          "    First Alphabet",
    "    General - I",         "    General - II",          "    General - III",
    "    Zodiac Sign",         "    Repetition of Numbers", "    Yearly Predictions",
    "    Monthly Predictions", "    Daily Predictions",     "    All Predictions"};

constexpr int kLastPage = 99999;

// The starting page as typed: a whole number from 1 to 99999, or nothing.
std::optional<int> ReadStartingPage(const QString& text) {
    const std::string digits = text.trimmed().toStdString();
    int page = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), page);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        page < 1 || page > kLastPage) {
        return std::nullopt;
    }
    return page;
}

} // namespace

PrintOptionsWindow::PrintOptionsWindow(Messages& messages, QWidget* parent)
    : QDialog(parent), m_messages(messages) {
    setObjectName(QStringLiteral("PrintOptions"));
    setWindowTitle(QStringLiteral("Print Options"));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Select Options for Printing"), this);
    Label1->setFont(CaptionFont(12, true));
    layout->addWidget(Label1);
    for (std::size_t i = 0; i < Check.size(); ++i) {
        Check[i] = new QCheckBox(Latin(kBoxCaptions[i]), this);
        Check[i]->setFont(CaptionFont(10));
        layout->addWidget(Check[i]);
    }
    connect(Check[11], &QCheckBox::toggled, this, [this](bool on) {
        if (on) {
            SelectAll();
            Check[11]->setChecked(false);
        }
    });

    auto* pageRow = new QHBoxLayout;
    auto* pageLabel = new QLabel(QStringLiteral("STARTING  PAGE  No."), this);
    pageLabel->setFont(CaptionFont(12, true));
    Text1 = new QLineEdit(QStringLiteral("1"), this);
    Text1->setFont(CaptionFont(12, true));
    Text1->setMaxLength(5);
    pageLabel->setBuddy(Text1);
    pageRow->addWidget(pageLabel);
    pageRow->addWidget(Text1);
    layout->addLayout(pageRow);

    auto* buttons = new QHBoxLayout;
    selectAllButton = new QPushButton(QStringLiteral("&Select All"), this);
    resetButton = new QPushButton(QStringLiteral("&Reset"), this);
    printButton = new QPushButton(QStringLiteral("&Print"), this);
    previewButton = new QPushButton(QStringLiteral("Print Pre&view"), this);
    pdfButton = new QPushButton(QStringLiteral("Export to P&DF"), this);
    shareButton = new QPushButton(QStringLiteral("Send by E-mail"), this);
    shareButton->setObjectName(QStringLiteral("shareButton"));
    mainMenuButton = new QPushButton(QStringLiteral("&Main Menu"), this);
    for (QPushButton* button : {selectAllButton, resetButton, printButton, previewButton, pdfButton,
                                shareButton, mainMenuButton}) {
        button->setFont(CaptionFont(10, true));
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);

    connect(selectAllButton, &QPushButton::clicked, this, &PrintOptionsWindow::SelectAll);
    connect(resetButton, &QPushButton::clicked, this, &PrintOptionsWindow::Reset);
    connect(printButton, &QPushButton::clicked, this, [this] { Finish(Action::Print); });
    connect(previewButton, &QPushButton::clicked, this, [this] { Finish(Action::Preview); });
    connect(pdfButton, &QPushButton::clicked, this, [this] { Finish(Action::Pdf); });
    connect(shareButton, &QPushButton::clicked, this, [this] { Finish(Action::Share); });
    connect(mainMenuButton, &QPushButton::clicked, this, [this] {
        Reset();
        reject();
    });
}

PrintOptionsWindow::Choice PrintOptionsWindow::Choose() {
    m_choice = {};
    exec();
    return m_choice;
}

PrintOptions PrintOptionsWindow::options() const {
    PrintOptions options;
    for (std::size_t i = 0; i < kPrintItemCount; ++i) {
        options.ticked[i] = Check[i]->isChecked();
    }
    options.startingPage = ReadStartingPage(Text1->text()).value_or(1);
    return options;
}

void PrintOptionsWindow::SelectAll() {
    for (std::size_t i = 0; i < kPrintItemCount; ++i) {
        Check[i]->setChecked(true);
    }
    Text1->setText(QStringLiteral("1"));
}

void PrintOptionsWindow::Reset() {
    for (QCheckBox* box : Check) {
        box->setChecked(false);
    }
    Text1->setText(QStringLiteral("1"));
}

void PrintOptionsWindow::Finish(Action action) {
    if (!ReadStartingPage(Text1->text())) {
        m_messages.Inform(QStringLiteral("Please enter the starting page number as a whole number "
                                         "from 1 to %1")
                              .arg(kLastPage));
        Text1->setFocus();
        Text1->selectAll();
        return;
    }
    m_choice = {action, options()};
    accept();
}

void PrintOptionsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_S:
            selectAllButton->click();
            return;
        case Qt::Key_R:
            resetButton->click();
            return;
        case Qt::Key_P:
            printButton->click();
            return;
        case Qt::Key_M:
            // Closed with Ctrl+M, the window opens again with every box clear.
            Reset();
            reject();
            return;
        default:
            break;
        }
    }
    QDialog::keyPressEvent(event);
}

} // namespace ori9
