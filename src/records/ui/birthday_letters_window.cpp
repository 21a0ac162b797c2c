/*
 * Shows the letterhead, a month choice confirmed with "YES", and a paged client list that the
 * register worker fills through ClientTableModel. "YES" with a valid month in the box sets the
 * model's filter to that birth month and enables "Print All". "Print All" asks the register worker
 * for every client the filter finds and keeps those born in the month. It then prints one letter
 * per job on the default printer, and can fall back to saving one PDF. "Print Select" and
 * "Send..." use the grid's current row. The flags m_printing, m_monthConfirmed and m_pastEnd,
 * together with the model's busy state, decide what the buttons do and what the busy label shows.
 */
#include "records/ui/birthday_letters_window.h"

#include "core/io_error.h"
#include "core/message_texts.h"
#include "records/ui/client_table_model.h"
#include "services/register_worker.h"
#include "store/client_register.h"
#include "ui/fonts.h"
#include "ui/printout_file_name.h"
#include "ui/share_dialog.h"
#include "ui/widget_factory.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace ori9 {

namespace {

QLabel* LetterheadLabel(const char* name, const std::string& text, const QFont& font,
                        QWidget* parent) {
    auto* label = new QLabel(QString::fromStdString(text), parent); // UTF-8, any script
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The confirm box shows "O.K." with no choice made, so either item can be chosen next.
void ShowOk(QComboBox* confirm) {
    // In Qt, index -1 leaves the box with no item chosen and shows the placeholder text in its
    // place.
    confirm->setPlaceholderText(QStringLiteral("O.K."));
    confirm->setCurrentIndex(-1);
}

} // namespace

BirthdayLettersWindow::BirthdayLettersWindow(Services services, const LetterheadSource& letterhead,
                                             std::function<Language()> language, QWidget* parent)
    : QDialog(parent), m_services(services), m_letterhead(letterhead),
      m_language(std::move(language)) {
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral(" Query by Date of Birth"));
    resize(780, 560); // within the 800 x 600 screen the program is made for

    const Letterhead head = m_letterhead.Read();
    // "Arial Black", or the heaviest sans face where it is not installed.
    QFont headerFont = CaptionFont(16, true);
    // Arial Black comes first, and the font's own families follow as fallbacks.
    headerFont.setFamilies(QStringList{QStringLiteral("Arial Black")} + headerFont.families());
    headerFont.setWeight(QFont::Black);
    auto* page = new QVBoxLayout(this);
    page->addWidget(LetterheadLabel("HEADER", head.header, headerFont, this));
    // Each letterhead line is named H1 to H3, through a pointer into head.
    for (const auto& [name, text] :
         {std::pair{"H1", &head.h1}, std::pair{"H2", &head.h2}, std::pair{"H3", &head.h3}}) {
        page->addWidget(LetterheadLabel(name, *text, CaptionFont(10, true), this));
    }

    page->addWidget(BuildMonthChoice());

    auto* caption = new QLabel(QStringLiteral("List of Clients"), this);
    caption->setFont(CaptionFont(10, true));
    m_busyLabel = new QLabel(this);
    m_busyLabel->setObjectName(QStringLiteral("busyLabel"));
    auto* captionRow = new QHBoxLayout;
    captionRow->addWidget(caption);
    captionRow->addWidget(m_busyLabel);
    captionRow->addStretch();
    page->addLayout(captionRow);
    // The model reads its pages through the register worker, and starts with no filter.
    m_model = new ClientTableModel(m_services.clients, this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("DataGrid1"));
    m_grid->setModel(m_model);
    // Asked for here, so the grid shows rows before its first layout.
    FetchFirstPage();
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    page->addWidget(m_grid, 1);

    m_printAll = CaptionButton(Latin("Print All"), "printAllButton", this);
    m_printSelect = CaptionButton(Latin("Print Select"), "printSelectButton", this);
    m_share = CaptionButton(Latin("Send..."), "shareButton", this);
    m_share->setToolTip(
        QStringLiteral("Send the selected client's letter by e-mail or WhatsApp, as a PDF"));
    m_exit = CaptionButton(Latin("Exit"), "exitButton", this);
    // Stays disabled until Confirm accepts a month.
    m_printAll->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_printAll, m_printSelect, m_share, m_exit}) {
        buttons->addWidget(button);
    }
    page->addLayout(buttons);

    ConnectControls();
}

// The month box and its "YES" / "NO", in their frame.
QWidget* BirthdayLettersWindow::BuildMonthChoice() {
    auto* frame = new QGroupBox(QStringLiteral("Enter Month for Birthday Greetings"), this);
    frame->setFont(CaptionFont(10, true));
    m_month = new QComboBox(frame);
    m_month->setObjectName(QStringLiteral("Combo1"));
    m_month->setEditable(true);
    for (int month = 1; month <= 12; ++month) {
        m_month->addItem(QString::number(month));
    }
    m_month->setEditText(QStringLiteral("Month"));
    m_confirm = new QComboBox(frame);
    m_confirm->setObjectName(QStringLiteral("Combo2"));
    m_confirm->addItems({QStringLiteral("YES"), QStringLiteral("NO")});
    ShowOk(m_confirm);
    for (QComboBox* box : {m_month, m_confirm}) {
        box->setMinimumContentsLength(6);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    auto* choice = new QHBoxLayout(frame);
    choice->addWidget(m_month);
    choice->addWidget(m_confirm);
    choice->addStretch();
    return frame;
}

void BirthdayLettersWindow::ConnectControls() {
    // activated fires even when the same item is chosen again, so choosing "YES" a second time
    // confirms the month again.
    connect(m_confirm, &QComboBox::activated, this,
            [this](int index) { Confirm(m_confirm->itemText(index)); });
    // Choosing any row undoes m_pastEnd, so "Print All" can be used again.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { m_pastEnd = false; });
    connect(m_model, &ClientTableModel::storeFailed, this,
            [this](const QString& message) { m_services.messages.Inform(message); });
    connect(m_model, &ClientTableModel::pageArrived, this, [this] { ShowBusy(); });
    // Another desk changed the register: the list is read again.
    connect(&m_services.clients, &RegisterWorker::registerChanged, this, [this] {
        // A refresh while "Print All" waits is skipped, so the list being printed does not change
        // under it.
        if (!m_printing) {
            m_model->refresh();
            FetchFirstPage();
        }
    });
    connect(m_printAll, &QPushButton::clicked, this, &BirthdayLettersWindow::PrintAll);
    connect(m_printSelect, &QPushButton::clicked, this, &BirthdayLettersWindow::PrintSelect);
    connect(m_share, &QPushButton::clicked, this, &BirthdayLettersWindow::ShareSelect);
    connect(m_exit, &QPushButton::clicked, this, &BirthdayLettersWindow::close);
    // The filter lets eventFilter reset the confirm box whenever the month box gets focus.
    m_month->installEventFilter(this);
}

bool BirthdayLettersWindow::eventFilter(QObject* watched, QEvent* event) {
    // Entering the month box shows "O.K." again, so a new month must be confirmed by choosing
    // "YES".
    if (watched == m_month && event->type() == QEvent::FocusIn) {
        ShowOk(m_confirm);
    }
    return QDialog::eventFilter(watched, event);
}

void BirthdayLettersWindow::FetchFirstPage() {
    // The grid would fetch on its next layout; the first page is asked for now.
    if (m_model->canFetchMore({})) {
        m_model->fetchMore({});
    }
    ShowBusy();
}

void BirthdayLettersWindow::ShowBusy() {
    // The printing text takes precedence over the searching text; the label is empty when idle.
    const bool busy = m_model->busy() || m_printing;
    m_busyLabel->setText(m_printing        ? QStringLiteral("Reading the clients...")
                         : m_model->busy() ? QStringLiteral("Searching...")
                                           : QString());
    // Columns are sized only once the rows have arrived.
    if (!busy) {
        m_grid->resizeColumnsToContents();
    }
}

std::optional<int> BirthdayLettersWindow::MonthInBox() const {
    bool isNumber = false;
    // Surrounding spaces are ignored: " 7 " gives 7, while "Month", "0" and "13" give no month.
    const int month = m_month->currentText().trimmed().toInt(&isNumber);
    if (!isNumber || month < 1 || month > 12) {
        return std::nullopt;
    }
    return month;
}

void BirthdayLettersWindow::Confirm(const QString& choice) {
    // "NO", or any other text, takes back the confirmation and disables "Print All".
    if (choice != QLatin1String("YES")) {
        m_monthConfirmed = false;
        m_printAll->setEnabled(false);
        return;
    }
    const std::optional<int> month = MonthInBox();
    if (!month) {
        m_monthConfirmed = false;
        m_printAll->setEnabled(false);
        m_services.messages.Inform(Latin(messages::kChooseBirthMonth));
        m_month->setFocus();
        return;
    }
    // The new filter is applied before the first page is fetched, so the grid lists only that
    // month's clients.
    m_model->setFilter(ClientFilter::BirthMonth(*month));
    FetchFirstPage();
    // Clears the row, so no earlier selection applies to the new list.
    m_grid->setCurrentIndex({});
    m_pastEnd = false;
    m_monthConfirmed = true;
    // While a "Print All" is waiting, EndPrinting enables the button later, from m_monthConfirmed.
    m_printAll->setEnabled(!m_printing);
}

void BirthdayLettersWindow::PrintAll() {
    // Returns without a message while a page or a batch of letters is still being read.
    if (m_printing || m_model->busy()) {
        return; // the list, or the letters asked for, are still on their way
    }
    // After one full "Print All", a second one shows this message until a row is chosen or a month
    // is confirmed again.
    if (m_pastEnd || m_model->rowCount() == 0) {
        m_services.messages.Inform(Latin(messages::kNoRecordToPrintAll));
        return;
    }
    const Date today = m_services.clock.Today();
    // Read when the button is clicked; the reply keeps only clients born in this month. If the box
    // then holds no valid month, no letter is kept and PrintLetters prints nothing.
    const std::optional<int> month = MonthInBox();
    m_printing = true;
    m_printAll->setEnabled(false);
    ShowBusy();
    // The filter is copied into the request, which runs on the register worker's side and is
    // handed the register. The second callback gets the clients found, and the third gets a
    // failure message.
    m_services.clients.Ask(
        this, [filter = m_model->filter()](ClientRegister& reg) { return reg.Find(filter); },
        [this, today, month](const std::vector<StoredClient>& clients) {
            std::vector<GreetingLetter> letters;
            for (const StoredClient& client : clients) {
                if (month && client.record.dob.month == *month) {
                    letters.push_back(GreetingLetterFor(client.record, today));
                }
            }
            EndPrinting();
            // Set before printing, so the list counts as gone through even if printing stops
            // early.
            m_pastEnd = true;
            PrintLetters(letters);
        },
        [this](const QString& why) {
            // A failed read still ends the waiting state before the message is shown.
            EndPrinting();
            m_services.messages.Inform(why);
        });
}

void BirthdayLettersWindow::EndPrinting() {
    m_printing = false;
    m_printAll->setEnabled(m_monthConfirmed);
    ShowBusy();
}

std::optional<StoredClient> BirthdayLettersWindow::SelectedClient() const {
    // No current row gives no client, and so does a row the model cannot give.
    const QModelIndex current = m_grid->currentIndex();
    std::optional<StoredClient> client =
        current.isValid() ? m_model->clientAt(current.row()) : std::nullopt;
    // A record with an empty name counts as no selection.
    if (client && client->record.name.empty()) {
        return std::nullopt;
    }
    return client;
}

void BirthdayLettersWindow::PrintSelect() {
    const std::optional<StoredClient> client = SelectedClient();
    if (!client) {
        m_services.messages.Inform(Latin(messages::kNoRecordToPrintSelect));
        return;
    }
    // Printed at once, with no month check: any listed client can be selected.
    PrintLetters({GreetingLetterFor(client->record, m_services.clock.Today())});
}

// The selected client's letter, in the language it would be printed in, to the share
// dialog with the address and phone number of the record.
void BirthdayLettersWindow::ShareSelect() {
    const std::optional<StoredClient> client = SelectedClient();
    if (!client) {
        m_services.messages.Inform(Latin(messages::kNoRecordToShare));
        return;
    }
    const ClientRecord& record = client->record;
    const Language language = m_language();
    const Date today = m_services.clock.Today();
    const LetterheadSource& letterhead = m_letterhead;
    // The letter is copied into the printout, and the letterhead is read only when the dialog
    // prints it. The file name and the name shown both use the English form of the client's name.
    SharedPrintout printout{
        [letter = GreetingLetterFor(record, today), &letterhead, language,
         today](PrintDevice& device) {
            PrintGreetingLetters({letter}, letterhead.Read(), language, today, device);
        },
        PrintoutFileName(Shown(record.name, Language::English), QStringLiteral("Birthday letter")),
        language,
        Shown(record.name, Language::English),
        QString::fromStdString(record.email),
        QString::fromStdString(record.phone)};
    auto* dialog = new ShareDialog(m_services, std::move(printout), ShareFolder(), this);
    // Modeless to the code, since open() returns at once; the dialog deletes itself when closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void BirthdayLettersWindow::PrintLetters(const std::vector<GreetingLetter>& letters) {
    // An empty list, such as a month with no client, prints nothing and asks nothing.
    if (letters.empty()) {
        return;
    }
    const Language language = m_language();
    const Date today = m_services.clock.Today();
    // One print job per letter, each on the default printer.
    for (const GreetingLetter& letter : letters) {
        const bool printed =
            m_services.printouts.PrintWithoutDialog(this, [&](PrintDevice& device) {
                // Read at printing: the first print may have filled in the letterhead.
                PrintGreetingLetters({letter}, m_letterhead.Read(), language, today, device);
            });
        if (printed) {
            continue;
        }
        // The offer to save a PDF comes only when the first letter fails; a failure on a later
        // letter stops the rest with no question. For example, if 3 letters are due, the first
        // fails and the answer is Yes, one PDF holding all 3 is saved.
        if (&letter != &letters.front() ||
            m_services.messages.YesNo(Latin(messages::kNoPrinterSaveLetters),
                                      Latin(messages::kProgramTitle)) != Messages::Answer::Yes) {
            return;
        }
        try {
            // One PDF holds every letter. A single letter is named after its client; several
            // letters get no name part, only "Birthday letters".
            m_services.printouts.ExportPdf(
                this,
                [&](PrintDevice& device) {
                    PrintGreetingLetters(letters, m_letterhead.Read(), language, today, device);
                },
                PrintoutFileName(letters.size() == 1
                                     ? Shown(letters.front().name, Language::English)
                                     : QString(),
                                 QStringLiteral("Birthday letters")));
        } catch (const IoError& error) {
            // Only IoError is caught here, and its message is shown.
            m_services.messages.Inform(QString::fromStdString(error.what()));
        }
        return;
    }
}

} // namespace ori9
