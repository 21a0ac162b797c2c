/*
 * Builds the print-options dialog: one tick box per printed item, an "All Predictions" box that
 * ticks every item and then clears itself, a starting-page field and a row of buttons. Choose
 * clears the stored choice, runs the dialog modally and returns what Finish recorded. Finish
 * records an action and accepts only once the starting page reads as a whole number from 1 to
 * 99999; otherwise it informs the user and puts the cursor back in the field. Main Menu and Ctrl+M
 * clear every box before rejecting, so the choice stays None. options() can be read at any time.
 */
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

// The tick boxes' captions, by item.
constexpr const char* kBoxCaptions[kPrintItemCount] = {
    "    Title Page",          "    Lucky Number",          "    First Alphabet",
    "    General - I",         "    General - II",          "    General - III",
    "    Zodiac Sign",         "    Repetition of Numbers", "    Yearly Predictions",
    "    Monthly Predictions", "    Daily Predictions",     "    Destiny Number and Lo Shu Grid"};

// The box's object name: the old program's "Check1" to "Check11", "loShuBox" for the item
// it did not have.
QString BoxName(ReportItem item) {
    // The Lo Shu item gets a name of its own; every other item is numbered from its enum value
    // plus one, so the item with value 0 becomes "Check1".
    if (item == ReportItem::LoShu) {
        return QStringLiteral("loShuBox");
    }
    return QStringLiteral("Check%1").arg(static_cast<int>(item) + 1);
}

// The highest page accepted; the field's five-character limit keeps typing within this range.
constexpr int kLastPage = 99999;

// The starting page as typed: a whole number from 1 to 99999, or nothing.
std::optional<int> ReadStartingPage(const QString& text) {
    // from_chars skips no whitespace, so the text is trimmed first: " 12 " reads as 12, "12a"
    // fails the end check, and "0" or "-3" fail the range check.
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
    m_heading = new QLabel(QStringLiteral("Select Options for Printing"), this);
    m_heading->setFont(CaptionFont(12, true));
    layout->addWidget(m_heading);
    // Each box is stored at its item's enum value, so m_boxes[i], kBoxCaptions[i] and
    // options.ticked[i] all refer to the same item.
    for (const ReportItem item : AllPrintItems()) {
        const auto i = static_cast<std::size_t>(item);
        m_boxes[i] = new QCheckBox(Latin(kBoxCaptions[i]), this);
        m_boxes[i]->setObjectName(BoxName(item));
        m_boxes[i]->setFont(CaptionFont(10));
        layout->addWidget(m_boxes[i]);
    }
    m_allPredictions = new QCheckBox(Latin("    All Predictions"), this);
    m_allPredictions->setObjectName(QStringLiteral("Check12"));
    m_allPredictions->setFont(CaptionFont(10));
    layout->addWidget(m_allPredictions);
    // The box works as a button: ticking it runs SelectAll and unticks it again, and the
    // toggled(false) that this untick raises is ignored by the `if`.
    connect(m_allPredictions, &QCheckBox::toggled, this, [this](bool on) {
        if (on) {
            SelectAll();
            m_allPredictions->setChecked(false);
        }
    });

    auto* pageRow = new QHBoxLayout;
    auto* pageLabel = new QLabel(QStringLiteral("STARTING  PAGE  No."), this);
    pageLabel->setFont(CaptionFont(12, true));
    m_startingPage = new QLineEdit(QStringLiteral("1"), this);
    m_startingPage->setObjectName(QStringLiteral("Text1"));
    m_startingPage->setFont(CaptionFont(12, true));
    // Five digits is enough for any page up to kLastPage.
    m_startingPage->setMaxLength(5);
    pageLabel->setBuddy(m_startingPage);
    pageRow->addWidget(pageLabel);
    pageRow->addWidget(m_startingPage);
    layout->addLayout(pageRow);

    auto* buttons = new QHBoxLayout;
    m_selectAll = new QPushButton(QStringLiteral("&Select All"), this);
    m_selectAll->setObjectName(QStringLiteral("selectAllButton"));
    m_reset = new QPushButton(QStringLiteral("&Reset"), this);
    m_reset->setObjectName(QStringLiteral("resetButton"));
    m_print = new QPushButton(QStringLiteral("&Print"), this);
    m_print->setObjectName(QStringLiteral("printButton"));
    m_preview = new QPushButton(QStringLiteral("Print Pre&view"), this);
    m_preview->setObjectName(QStringLiteral("previewButton"));
    m_pdf = new QPushButton(QStringLiteral("Export to P&DF"), this);
    m_pdf->setObjectName(QStringLiteral("pdfButton"));
    m_share = new QPushButton(QStringLiteral("Send by E-mail"), this);
    m_share->setObjectName(QStringLiteral("shareButton")); // the PDF sent by e-mail or WhatsApp
    m_mainMenu = new QPushButton(QStringLiteral("&Main Menu"), this);
    m_mainMenu->setObjectName(QStringLiteral("mainMenuButton"));
    for (QPushButton* button :
         {m_selectAll, m_reset, m_print, m_preview, m_pdf, m_share, m_mainMenu}) {
        button->setFont(CaptionFont(10, true));
        // With no button auto-default, pressing Enter in the page field does not press whichever
        // button last had the focus.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);

    connect(m_selectAll, &QPushButton::clicked, this, &PrintOptionsWindow::SelectAll);
    connect(m_reset, &QPushButton::clicked, this, &PrintOptionsWindow::Reset);
    connect(m_print, &QPushButton::clicked, this, [this] { Finish(Action::Print); });
    connect(m_preview, &QPushButton::clicked, this, [this] { Finish(Action::Preview); });
    connect(m_pdf, &QPushButton::clicked, this, [this] { Finish(Action::Pdf); });
    connect(m_share, &QPushButton::clicked, this, [this] { Finish(Action::Share); });
    // The boxes are cleared before rejecting, so the next opening starts blank and Choose returns
    // Action::None.
    connect(m_mainMenu, &QPushButton::clicked, this, [this] {
        Reset();
        reject();
    });
}

PrintOptionsWindow::Choice PrintOptionsWindow::Choose() {
    // Cleared before every run, so closing with Escape or the title bar returns None rather than
    // the previous run's choice.
    m_choice = {};
    exec();
    return m_choice;
}

PrintOptions PrintOptionsWindow::options() const {
    PrintOptions options;
    for (std::size_t i = 0; i < kPrintItemCount; ++i) {
        options.ticked[i] = m_boxes[i]->isChecked();
    }
    // An unreadable page counts as 1 here; Finish has already turned one down before any action is
    // recorded.
    options.startingPage = ReadStartingPage(m_startingPage->text()).value_or(1);
    return options;
}

void PrintOptionsWindow::SelectAll() {
    for (std::size_t i = 0; i < kPrintItemCount; ++i) {
        m_boxes[i]->setChecked(true);
    }
    // Select All also puts the starting page back to 1.
    m_startingPage->setText(QStringLiteral("1"));
}

void PrintOptionsWindow::Reset() {
    for (QCheckBox* box : m_boxes) {
        box->setChecked(false);
    }
    m_allPredictions->setChecked(false);
    m_startingPage->setText(QStringLiteral("1"));
}

void PrintOptionsWindow::Finish(Action action) {
    // The dialog stays open on a bad page; the text is selected so the next keystroke replaces it.
    if (!ReadStartingPage(m_startingPage->text())) {
        m_messages.Inform(QStringLiteral("Please enter the starting page number as a whole number "
                                         "from 1 to %1")
                              .arg(kLastPage));
        m_startingPage->setFocus();
        m_startingPage->selectAll();
        return;
    }
    // Read only after the page has passed the check, so options().startingPage is the typed
    // number.
    m_choice = {action, options()};
    accept();
}

void PrintOptionsWindow::keyPressEvent(QKeyEvent* event) {
    // Only Ctrl on its own counts; Ctrl+Shift+P and the like fall through to the dialog.
    if (event->modifiers() == Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_S:
            // click() follows the same path as the mouse, so Ctrl+P goes through Finish and its
            // page check.
            m_selectAll->click();
            return;
        case Qt::Key_R:
            m_reset->click();
            return;
        case Qt::Key_P:
            m_print->click();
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
    // Other keys, Escape among them, keep the dialog's usual handling.
    QDialog::keyPressEvent(event);
}

} // namespace ori9
