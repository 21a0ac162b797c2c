/*
 * Builds the Today dialog, which shows three grids (birthdays, follow-ups due and unpaid fees) and
 * buttons that print, save as PDF or share the week's birthday letters. The constructor creates
 * the widgets, lays them out, wires them and calls Refresh. Refresh asks the register worker for
 * the due list, and Show fills the grids when the answer arrives, keeping a copy in m_due. All
 * three letter actions read m_due and return early until a list with birthdays has arrived. After
 * a print, a PDF save or opening the share dialog, a second worker request records the letters on
 * each client's card.
 */
#include "records/ui/today_window.h"

#include "codecs/cp1252.h"
#include "core/date.h"
#include "core/io_error.h"
#include "core/message_texts.h"
#include "records/greeting_letter.h"
#include "records/money.h"
#include "records/ui/card_grid.h"
#include "store/client_register.h"
#include "ui/fonts.h"
#include "ui/printout_file_name.h"
#include "ui/share_dialog.h"
#include "ui/widget_factory.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>
#include <vector>

namespace ori9 {

namespace {

// The name column of all three grids: the English form of the stored name, followed by the
// Devanagari spelling in brackets when one is stored.
QString NameOf(const ClientRecord& record) {
    QString name = Shown(record.name, Language::English);
    if (!record.nameDevanagari.empty()) {
        name += QStringLiteral(" (%1)").arg(QString::fromStdString(record.nameDevanagari));
    }
    return name;
}

QString DateText(const Date& date) {
    return QString::fromStdString(FormatDate(date));
}

// Enter in a grid opens the row, as a double-click does.
class EnterOpensRow final : public QObject {
  public:
    // The filter is parented to the grid, so it is destroyed with the grid, and it installs
    // itself, so constructing one is all a caller does.
    EnterOpensRow(QTableWidget* grid, std::function<void(QTableWidget*)> open)
        : QObject(grid), m_grid(grid), m_open(std::move(open)) {
        grid->installEventFilter(this);
    }

  protected:
    // Returning true consumes Return and keypad Enter, so the grid never sees them. Every other
    // event is passed on untouched.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_open(m_grid);
                return true;
            }
        }
        return false;
    }

  private:
    QTableWidget* m_grid;
    std::function<void(QTableWidget*)> m_open;
};

} // namespace

TodayWindow::TodayWindow(Services services, Language language,
                         std::function<void(long long)> openCard, QWidget* parent)
    : QDialog(parent), m_services(services), m_language(language), m_openCard(std::move(openCard)) {
    setObjectName(QStringLiteral("todayWindow"));
    setWindowTitle(
        QStringLiteral("%1 - %2").arg(Text(card::kTodayTitle), DateText(m_services.clock.Today())));
    // English uses caption font 9, and Hindi uses the Hindi text font at 10.
    setFont(language == Language::English ? CaptionFont(9) : TextFont(Language::Hindi, 10));
    m_state = new QLabel;
    m_state->setObjectName(QStringLiteral("stateLabel"));
    // Each grid has four columns, and only the first differs: the date for birthdays and
    // follow-ups, and the amount owed for unpaid fees.
    m_birthdays = CardGrid("birthdayGrid", {Text(card::kDate), Text(card::kRefNo),
                                            Text(card::kName), Text(card::kPhone)});
    m_followUps = CardGrid("followUpGrid", {Text(card::kDate), Text(card::kRefNo),
                                            Text(card::kName), Text(card::kPhone)});
    m_unpaid = CardGrid("unpaidGrid", {Text(card::kOwed), Text(card::kRefNo), Text(card::kName),
                                       Text(card::kPhone)});
    m_letters = NamedButton(Text(card::kBirthdayLetters), "birthdayLettersButton");
    m_lettersPdf = NamedButton(QStringLiteral("PDF"), "lettersPdfButton");
    m_shareLetters = NamedButton(Text(card::kShare), "shareLettersButton");
    m_close = NamedButton(Text(card::kClose), "closeButton");
    // Devanagari marks reach past the letters' advance: room so the caption is not cut.
    m_letters->setMinimumWidth(m_letters->sizeHint().width() +
                               2 * fontMetrics().averageCharWidth());
    // The widgets above must exist before LayOut and ConnectControls use them, and before
    // Refresh's answer fills them.
    LayOut();
    ConnectControls();
    Refresh();
}

void TodayWindow::LayOut() {
    auto* layout = new QVBoxLayout(this);
    // Adds a heading and its grid. A stretch factor of 1 on each grid makes the three share any
    // extra height equally.
    const auto section = [&](const CardText& caption, QTableWidget* grid) {
        auto* head = new QLabel(Text(caption));
        head->setFont(m_language == Language::English ? CaptionFont(10, true)
                                                      : TextFont(Language::Hindi, 11, true));
        layout->addWidget(head);
        layout->addWidget(grid, 1);
    };
    layout->addWidget(m_state);
    section(card::kBirthdays, m_birthdays);
    section(card::kFollowUpsDue, m_followUps);
    section(card::kFeesOwed, m_unpaid);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_letters);
    buttons->addWidget(m_lettersPdf);
    buttons->addWidget(m_shareLetters);
    // The stretch pushes Close to the right edge, away from the letter buttons.
    buttons->addStretch();
    buttons->addWidget(m_close);
    layout->addLayout(buttons);
    resize(760, 540);
}

void TodayWindow::ConnectControls() {
    // Reads the client id from column 0's UserRole data of the current row, which Show fills
    // through CardCell with each row's client id. Nothing happens when no row is current or when
    // no openCard callback was given.
    const auto open = [this](QTableWidget* grid) {
        const QTableWidgetItem* item =
            grid->currentRow() < 0 ? nullptr : grid->item(grid->currentRow(), 0);
        if (item && m_openCard) {
            m_openCard(item->data(Qt::UserRole).toLongLong());
        }
    };
    for (QTableWidget* grid : {m_birthdays, m_followUps, m_unpaid}) {
        // The row double-clicked, whichever row was current before.
        connect(grid, &QTableWidget::cellDoubleClicked, this, [grid, open](int row) {
            // Making the clicked row current first lets open read it the same way Enter does.
            grid->setCurrentCell(row, 0);
            open(grid);
        });
        // Owned by the grid through its QObject parent, so it is never deleted here.
        new EnterOpensRow(grid, open);
    }
    connect(m_letters, &QPushButton::clicked, this, &TodayWindow::PrintBirthdayLetters);
    connect(m_lettersPdf, &QPushButton::clicked, this, &TodayWindow::SaveBirthdayLetters);
    // The file name and the person's name carry the client's name only when there is exactly one
    // birthday. The language is always that of the first birthday's client, even when several
    // letters are shared together.
    connect(m_shareLetters, &QPushButton::clicked, this, [this] {
        if (!m_due || m_due->birthdays.empty()) {
            return;
        }
        const SharedPrintout shared{
            LettersRoutine(),
            PrintoutFileName(
                m_due->birthdays.size() == 1
                    ? Shown(m_due->birthdays.front().client.record.name, Language::English)
                    : QString(),
                QStringLiteral("Birthday letters")),
            m_due->birthdays.front().client.record.language,
            m_due->birthdays.size() == 1
                ? Shown(m_due->birthdays.front().client.record.name, Language::English)
                : QString()};
        auto* dialog = new ShareDialog(m_services, shared, ShareFolder(), this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
        // Records the letters as PDFs (true) as soon as the dialog is shown, because open()
        // returns without waiting.
        RecordLetters(true);
    });
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    // Every registerChanged signal reloads the whole list.
    connect(&m_services.clients, &RegisterWorker::registerChanged, this, [this] { Refresh(); });
}

void TodayWindow::Refresh() {
    // The label shows the loading text until Show or the error handler clears it.
    m_state->setText(Text(card::kLoading));
    const Date today = m_services.clock.Today();
    // The first lambda runs in the register worker and gets today and the day kDaysAhead (7) days
    // later, e.g. the 10th and the 17th. Its result goes to Show, and a failure's text goes to the
    // store-failed message.
    m_services.clients.Ask(
        this,
        [today](ClientRegister& reg) {
            return reg.Consultations().Due(today, AddDays(today, kDaysAhead));
        },
        [this](DueList due) { Show(due); },
        [this](const QString& why) {
            // On failure, the grids and m_due keep the previous list, so the letter buttons keep
            // their previous state.
            m_state->clear();
            m_services.messages.Inform(Latin(messages::kStoreFailed) + why);
        });
}

// Keeps the list in m_due for the letter actions. Each grid's row count is then set to its list's
// size, which drops rows left from an earlier list, and every cell is given its row's client id.
void TodayWindow::Show(const DueList& due) {
    m_due = due;
    m_state->clear();
    const auto phone = [](const ClientRecord& record) {
        return QString::fromStdString(record.phone);
    };
    m_birthdays->setRowCount(static_cast<int>(due.birthdays.size()));
    for (int row = 0; const auto& birthday : due.birthdays) {
        const ClientRecord& record = birthday.client.record;
        m_birthdays->setItem(row, 0, CardCell(DateText(birthday.date), birthday.client.id));
        m_birthdays->setItem(row, 1, CardCell(QString::number(record.refNo), birthday.client.id));
        m_birthdays->setItem(row, 2, CardCell(NameOf(record), birthday.client.id));
        m_birthdays->setItem(row, 3, CardCell(phone(record), birthday.client.id));
        ++row;
    }
    m_followUps->setRowCount(static_cast<int>(due.followUps.size()));
    for (int row = 0; const auto& followUp : due.followUps) {
        const ClientRecord& record = followUp.client.record;
        m_followUps->setItem(row, 0, CardCell(DateText(followUp.date), followUp.client.id));
        m_followUps->setItem(row, 1, CardCell(QString::number(record.refNo), followUp.client.id));
        m_followUps->setItem(row, 2, CardCell(NameOf(record), followUp.client.id));
        m_followUps->setItem(row, 3, CardCell(phone(record), followUp.client.id));
        ++row;
    }
    m_unpaid->setRowCount(static_cast<int>(due.unpaid.size()));
    for (int row = 0; const auto& unpaid : due.unpaid) {
        const ClientRecord& record = unpaid.client.record;
        auto* owed = CardCell(QString::fromStdString(RupeesText(unpaid.owed)), unpaid.client.id);
        // Amounts are right-aligned so their digits line up.
        owed->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_unpaid->setItem(row, 0, owed);
        m_unpaid->setItem(row, 1, CardCell(QString::number(record.refNo), unpaid.client.id));
        m_unpaid->setItem(row, 2, CardCell(NameOf(record), unpaid.client.id));
        m_unpaid->setItem(row, 3, CardCell(phone(record), unpaid.client.id));
        ++row;
    }
    for (QTableWidget* grid : {m_birthdays, m_followUps, m_unpaid}) {
        // Columns are sized after every cell is filled, so the widest new text is taken into
        // account.
        grid->resizeColumnsToContents();
    }
    // An empty birthday list disables all three letter buttons. The actions also check m_due
    // themselves.
    const bool letters = !due.birthdays.empty();
    m_letters->setEnabled(letters);
    m_lettersPdf->setEnabled(letters);
    m_shareLetters->setEnabled(letters);
    emit refreshed();
}

// Every birthday letter of the week, a page each, each in its client's language, as one
// document.
Printouts::Routine TodayWindow::LettersRoutine() const {
    // Requires m_due to hold a list, which every caller checks first. Each letter is built now and
    // dated on the birthday, not on today.
    std::vector<std::pair<GreetingLetter, Language>> letters;
    const Date today = m_services.clock.Today();
    for (const auto& birthday : m_due->birthdays) {
        GreetingLetter letter = GreetingLetterFor(birthday.client.record, today);
        letter.letterDate = birthday.date;
        letters.emplace_back(letter, birthday.client.record.language);
    }
    const LetterheadSource& letterhead = m_services.clients.letterhead();
    // The routine keeps its own copy of the letters and today, so a later Refresh does not change
    // a routine already handed out. The letterhead, however, is read only when the routine runs,
    // through a reference to the register's source.
    return [letters, today, &letterhead](PrintDevice& device) {
        const Letterhead head = letterhead.Read();
        for (std::size_t i = 0; i < letters.size(); ++i) {
            // A new page goes before every letter but the first.
            if (i > 0) {
                device.NewPage();
            }
            // Each section is named after the client, whose name is converted from Windows-1252 to
            // UTF-8.
            device.BeginSection(Cp1252ToUtf8(letters[i].first.name), 0);
            PrintGreetingLetter(letters[i].first, head, letters[i].second, today, device);
        }
        // The document is ended once, after the last letter, so all the letters form one document.
        device.EndDocument();
    };
}

void TodayWindow::PrintBirthdayLetters() {
    if (!m_due || m_due->birthdays.empty()) {
        return;
    }
    // The letters are recorded, as printed (false), only when Print returns true.
    if (m_services.printouts.Print(this, LettersRoutine(),
                                   PrintoutFileName({}, QStringLiteral("Birthday letters")))) {
        RecordLetters(false);
    }
}

void TodayWindow::SaveBirthdayLetters() {
    if (!m_due || m_due->birthdays.empty()) {
        return;
    }
    // Only IoError is caught and shown as a message. Any outcome other than Done records nothing.
    try {
        if (m_services.printouts.ExportPdf(
                this, LettersRoutine(), PrintoutFileName({}, QStringLiteral("Birthday letters"))) ==
            Outcome::Done) {
            RecordLetters(true);
        }
    } catch (const IoError& error) {
        m_services.messages.Inform(QString::fromStdString(error.what()));
    }
}

// Each client's card lists the letter handed over.
void TodayWindow::RecordLetters(bool pdf) {
    // One entry for each birthday on the list, dated today and in the client's language, with pdf
    // telling how the letter went out.
    std::vector<HandedDocument> documents;
    for (const auto& birthday : m_due->birthdays) {
        documents.push_back({0, birthday.client.id, "Birthday letter", m_services.clock.Today(),
                             birthday.client.record.language, pdf});
    }
    // The whole batch is recorded in one worker request. Success does nothing further, and failure
    // shows the store-failed message.
    m_services.clients.Ask(
        this,
        [documents](ClientRegister& reg) {
            for (const HandedDocument& document : documents) {
                reg.Consultations().RecordHandedDocument(document);
            }
        },
        [] {},
        [this](const QString& why) {
            m_services.messages.Inform(Latin(messages::kStoreFailed) + why);
        });
}

} // namespace ori9
