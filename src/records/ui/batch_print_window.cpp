/*
 * Prints every client's report from the register as its own PDF, on a thread of its own that runs
 * a pool of workers, while the window stays usable. Start asks PrepareBatch to read the ticked
 * sections, the folder, the clients, the letterhead and the edited readings into one shared Batch;
 * after that, PrintBatch and its workers read only that Batch. Each worker posts ClientDone to the
 * window's thread for each client, and the runner posts Finished last. Finished joins the thread
 * and sets the status line. Cancel and closing only set the shared cancel flag, so the clients
 * already started are written in full.
 */
#include "records/ui/batch_print_window.h"

#include "core/io_error.h"
#include "core/message_texts.h"
#include "print/batch_pool.h"
#include "print/ui/pdf_file.h"
#include "reports/client_printout.h"
#include "store/client_register.h"
#include "texts/reading_edits_copy.h"
#include "ui/button_row.h"
#include "ui/control_keys.h"
#include "ui/fonts.h"
#include "ui/widget_factory.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <mutex>

namespace ori9 {

namespace {

// The letterhead as it was when the batch started, for every client of it.
class LetterheadCopy final : public LetterheadSource {
  public:
    explicit LetterheadCopy(Letterhead letterhead) : m_letterhead(std::move(letterhead)) {}
    // Each worker reads this one copy, so the letterhead stays the same for the whole batch even
    // if the register's letterhead changes meanwhile.
    Letterhead Read() const override { return m_letterhead; }

  private:
    Letterhead m_letterhead;
};

// The sections as the print options name them, in print order; the periods start unticked, as the
// main screen's period boxes do.
constexpr const char* kSectionCaptions[kPrintItemCount] = {
    "Title Page",         "Lucky Number",          "First Alphabet",
    "General - I",        "General - II",          "General - III",
    "Zodiac Sign",        "Repetition of Numbers", "Destiny Number and Lo Shu Grid",
    "Yearly Predictions", "Monthly Predictions",   "Daily Predictions"};

// The yearly, monthly and daily predictions start unticked; every other section starts ticked.
bool TickedAtFirst(ReportItem item) {
    return item != ReportItem::Ypred && item != ReportItem::Mpred && item != ReportItem::Dpred;
}

} // namespace

// Everything the workers read, made on the window's thread before they start and never
// changed while they run.
struct BatchPrintWindow::Batch {
    // Already made and checked as a directory by PrepareBatch.
    std::filesystem::path folder;
    // Its options hold one tick per section, set from the boxes in print order.
    PrintJob job;
    // Read from the register once, when the batch is prepared.
    std::unique_ptr<LetterheadCopy> letterhead;
    // Shared with every worker's DataFolder through SetEdits.
    std::shared_ptr<const ReadingEdits> edits;
    // Each worker opens its own DataFolder on this root.
    std::filesystem::path dataRoot;
    struct Client {
        PrintPerson person;
        // A name from the batch's one BatchFileNames, placed inside folder.
        std::string file;
    };
    std::vector<Client> clients;
    // Clients left out because PrintPersonForClient gave no person for them; Finished reports the
    // count.
    int refused = 0;
    // Guards failure, which any worker may set.
    std::mutex guard;
    std::string failure; // why the batch stopped, if a file could not be written
};

// Cancel stays disabled until Start launches a batch; Finished disables it again.
BatchPrintWindow::BatchPrintWindow(Services services, ClientRegister& clients,
                                   std::function<Language()> language, QString folder,
                                   QWidget* parent)
    : QDialog(parent), m_services(services), m_clients(clients), m_language(std::move(language)) {
    setObjectName(QStringLiteral("BatchPrint"));
    setWindowTitle(QStringLiteral("Print Batch"));
    setFont(CaptionFont(9));

    auto* heading =
        new QLabel(QStringLiteral("The printed report of every client, one PDF each"), this);
    heading->setFont(CaptionFont(10, true));
    QLayout* fields = BuildFields(folder);
    QLayout* sections = BuildSections();
    BuildProgress();
    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusLabel->setWordWrap(true);

    startButton = NamedButton(QStringLiteral("&Start"), "startButton", this);
    cancelButton = NamedButton(QStringLiteral("&Cancel"), "cancelButton", this);
    cancelButton->setEnabled(false);
    closeButton = NamedButton(QStringLiteral("&Main Menu"), "closeButton", this);
    connect(startButton, &QPushButton::clicked, this, &BatchPrintWindow::Start);
    connect(cancelButton, &QPushButton::clicked, this, &BatchPrintWindow::Cancel);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);

    auto* page = new QVBoxLayout(this);
    page->addWidget(heading);
    page->addLayout(fields);
    page->addLayout(sections);
    page->addWidget(progressBar);
    page->addWidget(statusLabel);
    page->addLayout(ButtonRow({startButton, cancelButton}, closeButton));
    resize(560, 300);

    auto* keys = new ControlKeys(this);
    // The M key, through ControlKeys, closes the window as the Main Menu button does.
    keys->Add(Qt::Key_M, [this] { close(); });
    keys->Install();
}

// The folder the PDFs go to and the language they are printed in.
QLayout* BatchPrintWindow::BuildFields(const QString& folder) {
    folderText = new QLineEdit(folder, this);
    folderText->setObjectName(QStringLiteral("folderText"));
    auto* folderLabel = new QLabel(QStringLiteral("&Folder"), this);
    folderLabel->setBuddy(folderText);
    languageBox = new QComboBox(this);
    languageBox->setObjectName(QStringLiteral("languageBox"));
    languageBox->addItems({QStringLiteral("English"), QStringLiteral("Hindi")});
    // Every client in the language chosen here. A client card that keeps the client's own
    // language would take its place for that client.
    languageBox->setCurrentIndex(m_language() == Language::English ? 0 : 1);
    auto* languageLabel = new QLabel(QStringLiteral("&Language"), this);
    languageLabel->setBuddy(languageBox);
    // Row 0 holds the folder and row 1 the language; ChosenLanguage relies on English being item
    // 0.
    auto* fields = new QGridLayout;
    fields->addWidget(folderLabel, 0, 0);
    fields->addWidget(folderText, 0, 1);
    fields->addWidget(languageLabel, 1, 0);
    fields->addWidget(languageBox, 1, 1, Qt::AlignLeft);
    return fields;
}

// A tick box for each reading of the report, in print order.
QLayout* BatchPrintWindow::BuildSections() {
    auto* sections = new QGridLayout;
    for (std::size_t i = 0; i < sectionBox.size(); ++i) {
        sectionBox[i] = new QCheckBox(QString::fromLatin1(kSectionCaptions[i]), this);
        sectionBox[i]->setObjectName(QStringLiteral("sectionBox%1").arg(i + 1));
        sectionBox[i]->setChecked(TickedAtFirst(AllPrintItems()[i]));
        // Four rows, filled down each column: the 12 sections give 3 columns, and i = 5 (General -
        // III) lands in row 1, column 1.
        sections->addWidget(sectionBox[i], static_cast<int>(i % 4), static_cast<int>(i / 4));
    }
    return sections;
}

// The progress bar, made ready for as many clients as the register holds now.
void BatchPrintWindow::BuildProgress() {
    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    // How many clients the batch is to print, before it starts.
    int clientCount = 0;
    try {
        m_clients.ForEachFound(ClientFilter::All(),
                               [&clientCount](const StoredClient&) { ++clientCount; });
    } catch (const std::exception&) {
        // Told when the batch starts and reads the register.
    }
    // The range never ends at 0, because a 0..0 range makes QProgressBar show a busy indicator. An
    // empty register gives 0..1 with the text "0 / 0"; 7 clients give "0 / 7".
    progressBar->setRange(0, std::max(1, clientCount));
    progressBar->setValue(0);
    progressBar->setFormat(clientCount > 0 ? QStringLiteral("%v / %m") : QStringLiteral("0 / 0"));
}

BatchPrintWindow::~BatchPrintWindow() {
    // The runner checks the flag before each new client, so this join waits only for the clients
    // being printed.
    m_cancel.store(true);
    if (m_runner.joinable()) {
        m_runner.join();
    }
}

void BatchPrintWindow::closeEvent(QCloseEvent* event) {
    // Closing while printing cancels: the clients being printed finish first.
    if (Running()) {
        m_cancel.store(true);
        // Blocks the window's thread until the runner returns; the thread must be joined before
        // the window goes, or std::thread would terminate the program.
        m_runner.join();
    }
    event->accept();
}

void BatchPrintWindow::Start() {
    // Running stays true until Finished joins the runner, so a second Start during a batch does
    // nothing.
    if (Running()) {
        return;
    }
    const std::shared_ptr<Batch> batch = PrepareBatch();
    if (!batch) {
        return;
    }
    m_batch = batch;
    m_cancel.store(false);
    m_written = 0;
    m_done = 0;
    // Uses the clients actually queued, not the count made at construction: of 10 clients with 2
    // refused, the bar becomes 0 / 8.
    progressBar->setRange(0, std::max<int>(1, static_cast<int>(batch->clients.size())));
    progressBar->setValue(0);
    statusLabel->setText(QStringLiteral("Printing %1 clients...").arg(batch->clients.size()));
    startButton->setEnabled(false);
    cancelButton->setEnabled(true);
    cancelButton->setFocus();

    // The thread keeps its own copy of the shared pointer, so the Batch lives for as long as the
    // thread runs.
    m_runner = std::thread([this, batch] { PrintBatch(batch); });
}

// The batch as the ticked boxes, the folder and the register give it, read once here: the
// workers never reach the register. None, with the reason told, when it cannot start.
std::shared_ptr<BatchPrintWindow::Batch> BatchPrintWindow::PrepareBatch() {
    // With no section ticked there would be nothing to print, so focus goes to the first box.
    if (std::none_of(sectionBox.begin(), sectionBox.end(),
                     [](const QCheckBox* box) { return box->isChecked(); })) {
        m_services.messages.Inform(QString::fromLatin1(messages::kBatchNoSection));
        sectionBox.front()->setFocus();
        return nullptr;
    }
    auto batch = std::make_shared<Batch>();
    batch->folder = folderText->text().trimmed().toStdString();
    std::error_code error;
    // The error_code overloads report failure through error instead of throwing. An existing
    // folder passes, because create_directories returns false and is_directory is true. A path
    // naming a file fails the is_directory check.
    if (batch->folder.empty() || (std::filesystem::create_directories(batch->folder, error),
                                  !std::filesystem::is_directory(batch->folder, error))) {
        m_services.messages.Inform(
            QStringLiteral("The folder %1 cannot be made").arg(folderText->text().trimmed()));
        folderText->setFocus();
        return nullptr;
    }
    std::vector<StoredClient> stored;
    try {
        stored = m_clients.Find(ClientFilter::All());
        // All three reads must succeed; if any throws, its message is shown and no batch starts.
        batch->letterhead = std::make_unique<LetterheadCopy>(m_clients.Read());
        batch->edits = std::make_shared<ReadingEditsCopy>(m_clients.ReadingEditList());
    } catch (const std::exception& failure) {
        m_services.messages.Inform(QString::fromStdString(failure.what()));
        return nullptr;
    }
    batch->dataRoot = m_services.data.root();
    // Index i means the same section in sectionBox, kSectionCaptions and AllPrintItems.
    for (std::size_t i = 0; i < sectionBox.size(); ++i) {
        batch->job.options.Tick(AllPrintItems()[i], sectionBox[i]->isChecked());
    }
    const Language language = ChosenLanguage();
    const Date today = m_services.clock.Today();
    BatchFileNames names;
    for (const StoredClient& client : stored) {
        ClientPrintPerson person =
            PrintPersonForClient(client.record.name, client.record.dob, language, today);
        // A client with no print person is counted in refused and gets no file, so clients.size()
        // can be smaller than the register.
        if (!person.person) {
            ++batch->refused;
            continue;
        }
        batch->clients.push_back(
            {std::move(*person.person), names.Take(client.record.refNo, client.record.name)});
    }

    return batch;
}

// On the batch's own thread: every client's PDF, on as many workers as the cores allow.
void BatchPrintWindow::PrintBatch(const std::shared_ptr<Batch>& batch) {
    const std::size_t count = batch->clients.size();
    const unsigned jobs = DefaultBatchJobs();
    // The workers index data by their worker number, so each worker has a DataFolder of its own,
    // and each one shares the same edits.
    std::vector<DataFolder> data(BatchPoolWorkers(count, jobs), DataFolder(batch->dataRoot));
    for (DataFolder& folder : data) {
        folder.SetEdits(batch->edits);
    }
    RunBatchPool(
        count, jobs,
        [this, &batch, &data](std::size_t index, unsigned worker) {
            const Batch::Client& client = batch->clients[index];
            // Only this worker touches data[worker], so the DataFolder needs no lock.
            const DataFolder& texts = data[worker];
            std::string error;
            try {
                WritePdf(
                    batch->folder / client.file, [&batch, &client, &texts](PrintDevice& device) {
                        PrintReport(batch->job, client.person, texts, *batch->letterhead, device);
                    });
            } catch (const std::exception& failure) { // a worker must not let one escape
                error = failure.what();
            }
            // An empty error means WritePdf returned without throwing.
            const bool written = error.empty();
            if (!written) {
                // Only the first failure is kept; later ones from other workers are dropped.
                const std::lock_guard<std::mutex> lock(batch->guard);
                if (batch->failure.empty()) {
                    batch->failure = error;
                }
            }
            // Queued, so ClientDone runs on the window's thread and only that thread touches the
            // widgets and the counters.
            QMetaObject::invokeMethod(
                this, [this, written] { ClientDone(written); }, Qt::QueuedConnection);
            // A file that could not be written stops the batch instead of going on to the next
            // client.
            return written ? BatchStep::GoOn : BatchStep::Stop;
        },
        &m_cancel);
    // Posted after RunBatchPool returns, so it arrives after every ClientDone the workers posted.
    QMetaObject::invokeMethod(this, &BatchPrintWindow::Finished, Qt::QueuedConnection);
}

Language BatchPrintWindow::ChosenLanguage() const {
    // Index 0 is English and index 1 is Hindi, in the order BuildFields added them.
    return languageBox->currentIndex() == 0 ? Language::English : Language::Hindi;
}

void BatchPrintWindow::ClientDone(bool written) {
    // Counts every client reported, written or not.
    ++m_done;
    if (written) {
        ++m_written;
        // The bar follows written files only.
        progressBar->setValue(m_written);
    }
}

void BatchPrintWindow::Cancel() {
    if (!Running()) {
        return;
    }
    // Only sets the flag: the runner still posts Finished, which clears Running.
    m_cancel.store(true);
    cancelButton->setEnabled(false);
    statusLabel->setText(QStringLiteral("Cancelling: the clients being printed are finished..."));
}

void BatchPrintWindow::Finished() {
    // Finished is the runner's last message, so this join returns almost at once.
    if (m_runner.joinable()) {
        m_runner.join();
    }
    startButton->setEnabled(true);
    cancelButton->setEnabled(false);
    const int count = static_cast<int>(m_batch->clients.size());
    QString status;
    // There are three outcomes: a failure gives "Stopped" and shows its message, fewer files than
    // clients without a failure gives "Cancelled", and anything else is full success. With 8
    // clients cancelled after 5 files, the status reads "Cancelled: 5 of 8 clients printed."
    if (!m_batch->failure.empty()) {
        status = QStringLiteral("Stopped: %1 of %2 clients printed.").arg(m_written).arg(count);
        m_services.messages.Inform(QString::fromStdString(m_batch->failure));
    } else if (m_written < count) {
        status = QStringLiteral("Cancelled: %1 of %2 clients printed.").arg(m_written).arg(count);
    } else {
        status = QStringLiteral("%1 clients printed into %2.")
                     .arg(count)
                     .arg(QString::fromStdString(m_batch->folder.string()));
    }
    // The refused count is added to the status whatever the outcome.
    if (m_batch->refused > 0) {
        status += QStringLiteral(" %1 with a name the main screen refuses were left out.")
                      .arg(m_batch->refused);
    }
    statusLabel->setText(status);
    startButton->setFocus();
}

} // namespace ori9
