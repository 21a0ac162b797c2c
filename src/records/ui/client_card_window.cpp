/*
 * A dialog that shows one client from the register, with a heading of name, birth date and
 * numbers, and tabs for details, consultations, family links and handed documents. Every read and
 * write goes through the register worker's Ask call, which runs a job on the ClientRegister and
 * later calls back with either the result or a failure text. Refresh gathers everything into
 * CardContents, and Show keeps that copy in m_contents and redraws the lists from it. Edits build
 * a job and pass it to Change, which allows one job at a time through m_busy and refreshes when
 * the job finishes. Cells in column 0 carry record ids, which the Selected methods match against
 * m_contents.
 */
#include "records/ui/client_card_window.h"

#include "core/date.h"
#include "core/io_error.h"
#include "core/message_texts.h"
#include "core/person.h"
#include "core/relationship.h"
#include "records/consultation_form.h"
#include "records/money.h"
#include "records/save_check.h"
#include "records/ui/card_grid.h"
#include "records/ui/fee_receipt_routine.h"
#include "store/client_register.h"
#include "ui/control_keys.h"
#include "ui/fonts.h"
#include "ui/printout_file_name.h"
#include "ui/share_dialog.h"
#include "ui/upper_case_line_edit.h"
#include "ui/widget_factory.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

namespace ori9 {

namespace {

// Makes a widget with no parent and the given object name. Adding it to a layout later gives it
// its parent, and the name lets the widget be found by name.
template <class Field> Field* NamedField(const char* name) {
    auto* field = new Field;
    field->setObjectName(QString::fromLatin1(name));
    return field;
}

// An amount shown as rupee text and aligned right so the figures line up. The cell keeps the
// default key of 0.
QTableWidgetItem* AmountCell(Paise amount) {
    auto* item = CardCell(QString::fromStdString(RupeesText(amount)));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

QString DateText(const Date& date) {
    return QString::fromStdString(FormatDate(date));
}

// The relation as seen from the card's client, in the card's language.
CardText RelationText(Relation relation) {
    switch (relation) {
    case Relation::Spouse:
        return card::kSpouse;
    case Relation::Child:
        return card::kChild;
    case Relation::Parent:
        return card::kParent;
    case Relation::Sibling:
        return card::kSibling;
    }
    return card::kSpouse;
}

// A receipt for what is paid on a consultation now: the last one again when nothing was
// paid since it was given, otherwise one with the next number.
FeeReceipt ReceiptFor(ClientRegister& reg, long long consultationId, const Date& today) {
    ConsultationBook& book = reg.Consultations();
    const auto consultation = book.FindConsultation(consultationId);
    std::optional<FeeReceipt> last;
    for (const FeeReceipt& receipt : book.ReceiptsOf(consultationId)) {
        if (!last || receipt.number > last->number) {
            last = receipt;
        }
    }
    if (consultation && last && last->amount == consultation->paid) {
        return *last;
    }
    return book.IssueReceipt(consultationId, today);
}

// The order of the relation list on the family tab. Each item keeps its enum value as int data,
// which Link casts back.
constexpr Relation kRelations[] = {Relation::Spouse, Relation::Child, Relation::Parent,
                                   Relation::Sibling};

// Enter in a grid acts as a double-click does: it opens the row.
class EnterOpens final : public QObject {
  public:
    EnterOpens(QTableWidget* grid, std::function<void()> open)
        : QObject(grid), m_open(std::move(open)) {
        grid->installEventFilter(this);
    }

  protected:
    // Returning true swallows Return and Enter so the grid does nothing else with them. Every
    // other event passes on unchanged.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_open();
                return true;
            }
        }
        return false;
    }

  private:
    std::function<void()> m_open;
};

} // namespace

// m_language must be set before any Text call, so the initializer list comes first. The Build
// steps create the member widgets that LayOut and the Connect steps then use, so their order
// matters. The card opens on the consultations tab. Refresh only starts a read, so the fields stay
// empty until Show runs.
ClientCardWindow::ClientCardWindow(Services services, long long clientId, Language language,
                                   CardActions actions, QWidget* parent)
    : QDialog(parent), m_services(services), m_clientId(clientId), m_language(language),
      m_actions(std::move(actions)) {
    setObjectName(QStringLiteral("clientCardWindow"));
    setWindowTitle(Text(card::kCardTitle));
    // English uses the caption font at size 9. Hindi uses the Devanagari text font at size 10.
    setFont(language == Language::English ? CaptionFont(9) : TextFont(Language::Hindi, 10));
    BuildHeading();
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("cardTabs"));
    m_tabs->addTab(BuildDetailsTab(), Text(card::kDetailsTab));
    m_tabs->addTab(BuildConsultationsTab(), Text(card::kConsultationsTab));
    m_tabs->addTab(BuildFamilyTab(), Text(card::kFamilyTab));
    m_tabs->addTab(BuildDocumentsTab(), Text(card::kDocumentsTab));
    BuildButtons();
    LayOut();
    ConnectControls();
    ConnectConsultations();
    ConnectFamily();
    m_tabs->setCurrentIndex(1);
    Refresh();
}

QString ClientCardWindow::Text(const CardText& text) const {
    return Said(text, m_language);
}

// Indexes follow the addTab order in the constructor: 0 details, 1 consultations, 2 family, 3
// documents.
void ClientCardWindow::ShowTab(int index) {
    m_tabs->setCurrentIndex(index);
}

// ---- Building ------------------------------------------------------------------------

void ClientCardWindow::BuildHeading() {
    m_heading = NamedField<QLabel>("headingLabel");
    m_heading->setFont(TextFont(Language::Hindi, 13, true)); // Roman and Devanagari alike
    m_heading->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_nameNumber = NamedField<QLabel>("nameNumberLabel");
    m_birthNumber = NamedField<QLabel>("birthNumberLabel");
    m_verdict = NamedField<QLabel>("verdictLabel");
    m_state = NamedField<QLabel>("stateLabel");
    // The name number, birth number and verdict labels share one bold caption font. ShowHeading
    // may replace the verdict's font later for Hindi.
    for (QLabel* number : {m_nameNumber, m_birthNumber, m_verdict}) {
        number->setFont(CaptionFont(11, true));
    }
}

QWidget* ClientCardWindow::BuildDetailsTab() {
    auto* page = new QWidget;
    m_name = NamedField<UpperCaseLineEdit>("nameEdit");
    // Caps a typed name at 120 characters.
    m_name->setMaxLength(120);
    m_nameDevanagari = NamedField<QLineEdit>("devanagariEdit");
    m_birthDate = NamedField<QLineEdit>("birthDateEdit");
    m_birthDate->setPlaceholderText(QStringLiteral("dd/mm/yyyy"));
    m_phone = NamedField<QLineEdit>("phoneEdit");
    m_email = NamedField<QLineEdit>("emailEdit");
    m_clientLanguage = NamedField<QComboBox>("languageCombo");
    m_clientLanguage->addItem(QStringLiteral("English"));
    m_clientLanguage->addItem(QStringLiteral("Hindi"));
    m_address1 = NamedField<QLineEdit>("address1Edit");
    m_address2 = NamedField<QLineEdit>("address2Edit");
    m_city = NamedField<QLineEdit>("cityEdit");
    m_notes = NamedField<QPlainTextEdit>("notesEdit");
    // Lets Tab move focus out of the notes box instead of typing a tab character into it.
    m_notes->setTabChangesFocus(true);
    m_saveDetails = NamedButton(Text(card::kSaveChanges), "saveChangesButton");

    auto* grid = new QGridLayout(page);
    // Puts a caption in the given column and its field in the next one, giving two label and field
    // pairs side by side: columns 0 and 1, and columns 2 and 3.
    const auto row = [&](int line, int column, const CardText& caption, QWidget* field) {
        grid->addWidget(new QLabel(Text(caption)), line, column);
        grid->addWidget(field, line, column + 1);
    };
    row(0, 0, card::kName, m_name);
    row(1, 0, card::kNameDevanagari, m_nameDevanagari);
    row(2, 0, card::kBirthDate, m_birthDate);
    row(3, 0, card::kPhone, m_phone);
    row(4, 0, card::kEmail, m_email);
    row(0, 2, card::kAddress1, m_address1);
    row(1, 2, card::kAddress2, m_address2);
    row(2, 2, card::kCity, m_city);
    row(3, 2, card::kLanguage, m_clientLanguage);
    // The notes box spans columns 1 to 3. Row 5 takes the spare height, so the notes box grows
    // with the window.
    grid->addWidget(new QLabel(Text(card::kNotes)), 5, 0, Qt::AlignTop);
    grid->addWidget(m_notes, 5, 1, 1, 3);
    grid->addWidget(m_saveDetails, 6, 3, Qt::AlignRight);
    // Only the two field columns stretch, so the captions keep their natural width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(5, 1);
    return page;
}

QWidget* ClientCardWindow::BuildConsultationsTab() {
    auto* page = new QWidget;
    // The column order here must match the setItem calls in ShowConsultations. Only column 0
    // carries the consultation id.
    m_consultations =
        CardGrid("consultationGrid", {Text(card::kDate), Text(card::kFee), Text(card::kPaid),
                                      Text(card::kOwed), Text(card::kFollowUp), Text(card::kNote)});
    m_consultDate = NamedField<QLineEdit>("consultDateEdit");
    m_fee = NamedField<QLineEdit>("feeEdit");
    m_paid = NamedField<QLineEdit>("paidEdit");
    m_followUp = NamedField<QLineEdit>("followUpEdit");
    m_adoptedName = NamedField<QLineEdit>("adoptedNameEdit");
    m_note = NamedField<QLineEdit>("noteEdit");
    // The payment box is separate from Paid: it takes the amount of one new payment on the chosen
    // consultation.
    m_payment = NamedField<QLineEdit>("paymentEdit");
    for (QLineEdit* date : {m_consultDate, m_followUp}) {
        date->setPlaceholderText(QStringLiteral("dd/mm/yyyy"));
    }
    for (QLineEdit* amount : {m_fee, m_paid, m_payment}) {
        amount->setPlaceholderText(QStringLiteral("0.00"));
    }
    m_addConsultation = NamedButton(Text(card::kAddConsultation), "addConsultationButton");
    m_changeConsultation = NamedButton(Text(card::kChangeConsultation), "changeConsultationButton");
    m_addPayment = NamedButton(Text(card::kAddPayment), "addPaymentButton");
    m_receipt = NamedButton(Text(card::kReceipt), "receiptButton");
    m_receiptPdf = NamedButton(Text(card::kReceiptPdf), "receiptPdfButton");
    m_shareReceipt = NamedButton(Text(card::kShare), "shareReceiptButton");

    auto* form = new QGridLayout;
    const auto row = [&](int line, int column, const CardText& caption, QWidget* field) {
        form->addWidget(new QLabel(Text(caption)), line, column);
        form->addWidget(field, line, column + 1);
    };
    row(0, 0, card::kDate, m_consultDate);
    row(0, 2, card::kFee, m_fee);
    row(0, 4, card::kPaid, m_paid);
    row(1, 0, card::kFollowUp, m_followUp);
    row(1, 2, card::kAdoptedName, m_adoptedName);
    row(2, 0, card::kNote, m_note);
    form->addWidget(m_note, 2, 1, 1, 5);
    // The Add and Change buttons sit at the right end of row 1, beside the adopted spelling.
    form->addWidget(m_addConsultation, 1, 4);
    form->addWidget(m_changeConsultation, 1, 5);
    auto* payments = new QHBoxLayout;
    payments->addWidget(new QLabel(Text(card::kPayment)));
    payments->addWidget(m_payment);
    payments->addWidget(m_addPayment);
    payments->addStretch();
    payments->addWidget(m_receipt);
    payments->addWidget(m_receiptPdf);
    payments->addWidget(m_shareReceipt);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_consultations, 1);
    layout->addLayout(form);
    layout->addLayout(payments);
    return page;
}

QWidget* ClientCardWindow::BuildFamilyTab() {
    auto* page = new QWidget;
    // Column 0 carries the relative's client id, which SelectedRelative reads.
    m_family =
        CardGrid("familyGrid", {Text(card::kRefNo), Text(card::kName), Text(card::kRelation)});
    m_relativeRef = NamedField<QLineEdit>("relativeRefEdit");
    // Caps the Ref. No. box at 9 characters.
    m_relativeRef->setMaxLength(9);
    m_relation = NamedField<QComboBox>("relationCombo");
    for (const Relation relation : kRelations) {
        m_relation->addItem(Text(RelationText(relation)), static_cast<int>(relation));
    }
    m_link = NamedButton(Text(card::kLink), "linkButton");
    m_unlink = NamedButton(Text(card::kUnlink), "unlinkButton");
    m_openRelative = NamedButton(Text(card::kOpenCard), "openCardButton");
    auto* linking = new QHBoxLayout;
    linking->addWidget(new QLabel(Text(card::kRelativeRef)));
    linking->addWidget(m_relativeRef);
    linking->addWidget(new QLabel(Text(card::kIsThisClients)));
    linking->addWidget(m_relation);
    linking->addWidget(m_link);
    linking->addStretch();
    linking->addWidget(m_unlink);
    linking->addWidget(m_openRelative);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_family, 1);
    layout->addLayout(linking);
    return page;
}

QWidget* ClientCardWindow::BuildDocumentsTab() {
    auto* page = new QWidget;
    // A list of what was handed to the client. It has no buttons and no handlers.
    m_documents = CardGrid("documentGrid", {Text(card::kDocument), Text(card::kDate),
                                            Text(card::kLanguage), Text(card::kHow)});
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_documents);
    return page;
}

void ClientCardWindow::BuildButtons() {
    m_mainScreen = NamedButton(Text(card::kMainScreen), "mainScreenButton");
    m_matchMaking = NamedButton(Text(card::kMatchMaking), "matchMakingButton");
    m_babyNames = NamedButton(Text(card::kBabyNames), "babyNamesButton");
    m_close = NamedButton(Text(card::kClose), "closeButton");
}

void ClientCardWindow::LayOut() {
    auto* numbers = new QHBoxLayout;
    numbers->addWidget(m_nameNumber);
    numbers->addSpacing(24);
    numbers->addWidget(m_birthNumber);
    numbers->addSpacing(24);
    numbers->addWidget(m_verdict);
    numbers->addStretch();
    numbers->addWidget(m_state);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_mainScreen);
    buttons->addWidget(m_matchMaking);
    buttons->addWidget(m_babyNames);
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addLayout(numbers);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);
    // Sets the starting size only; the layouts still let the window be resized.
    resize(780, 540);
}

void ClientCardWindow::ConnectControls() {
    connect(m_saveDetails, &QPushButton::clicked, this, &ClientCardWindow::SaveDetails);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    // The main screen and baby names buttons do nothing until a client has been read, or when the
    // opener gave no action for them.
    connect(m_mainScreen, &QPushButton::clicked, this, [this] {
        if (m_contents.client && m_actions.openOnMainScreen) {
            m_actions.openOnMainScreen(m_contents.client->record);
        }
    });
    connect(m_babyNames, &QPushButton::clicked, this, [this] {
        if (m_contents.client && m_actions.babyNames) {
            m_actions.babyNames(m_contents.client->record);
        }
    });
    connect(m_matchMaking, &QPushButton::clicked, this, &ClientCardWindow::MatchWithRelative);
    // Another desk changed the register: the card shows it as it is now.
    connect(&m_services.clients, &RegisterWorker::registerChanged, this, [this] { Refresh(); });
    auto* keys = new ControlKeys(this);
    // The S key registered with ControlKeys runs the same save as the Save Changes button.
    keys->Add(Qt::Key_S, [this] { SaveDetails(); });
    keys->Install();
}

void ClientCardWindow::ConnectConsultations() {
    connect(m_addConsultation, &QPushButton::clicked, this, &ClientCardWindow::AddConsultation);
    connect(m_changeConsultation, &QPushButton::clicked, this,
            &ClientCardWindow::ChangeConsultation);
    connect(m_addPayment, &QPushButton::clicked, this, &ClientCardWindow::AddPayment);
    connect(m_receipt, &QPushButton::clicked, this, [this] { Receipt(ReceiptWay::Print); });
    connect(m_receiptPdf, &QPushButton::clicked, this, [this] { Receipt(ReceiptWay::Pdf); });
    connect(m_shareReceipt, &QPushButton::clicked, this, [this] { Receipt(ReceiptWay::Share); });
    // Choosing a consultation row copies its values into the form boxes below the list, ready for
    // Change.
    connect(m_consultations, &QTableWidget::itemSelectionChanged, this,
            &ClientCardWindow::FillConsultationForm);
}

void ClientCardWindow::ConnectFamily() {
    connect(m_link, &QPushButton::clicked, this, &ClientCardWindow::Link);
    connect(m_unlink, &QPushButton::clicked, this, &ClientCardWindow::Unlink);
    connect(m_openRelative, &QPushButton::clicked, this, &ClientCardWindow::OpenRelative);
    // Makes the double-clicked row current so that SelectedRelative reads the id from that row.
    connect(m_family, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        m_family->setCurrentCell(row, 0);
        OpenRelative();
    });
    new EnterOpens(m_family, [this] { OpenRelative(); });
}

// ---- Reading -------------------------------------------------------------------------

void ClientCardWindow::Refresh() {
    // The job captures only the client id, not the window, and copies what it needs out of the
    // register into CardContents. When the client is not found, the lists in the contents stay
    // empty.
    m_state->setText(Text(card::kLoading));
    m_services.clients.Ask(
        this,
        [id = m_clientId](ClientRegister& reg) {
            CardContents contents;
            contents.client = reg.FindById(id);
            if (contents.client) {
                contents.consultations = reg.Consultations().ConsultationsOf(id);
                contents.family = reg.Family().RelativesOf(id);
                contents.documents = reg.Consultations().DocumentsOf(id);
            }
            return contents;
        },
        [this](CardContents contents) { Show(contents); },
        [this](const QString& why) {
            m_state->clear();
            Tell(Latin(messages::kStoreFailed) + why);
        });
}

// first is worked out before m_contents is replaced: it is true only when the card held no client
// until now. If the client is gone, the heading shows "-", the old lists stay on screen, and
// refreshed is not sent.
void ClientCardWindow::Show(const CardContents& contents) {
    m_state->clear();
    const bool first = !m_contents.client;
    m_contents = contents;
    if (!m_contents.client) {
        m_heading->setText(QStringLiteral("-"));
        setEnabled(true);
        return;
    }
    ShowHeading(*m_contents.client);
    if (first) {
        ShowDetails(m_contents.client->record); // typing in progress is not overwritten
    }
    ShowConsultations();
    ShowFamily();
    ShowDocuments();
    emit refreshed();
}

// The heading reads "Ref. No.   name  (Devanagari name)   birth date", with the Devanagari part
// left out when it is empty. For example, Ref. No. 1234 gives a heading that starts "1234   ".
void ClientCardWindow::ShowHeading(const StoredClient& client) {
    const ClientRecord& record = client.record;
    QString heading =
        QStringLiteral("%1   %2").arg(record.refNo).arg(Shown(record.name, Language::English));
    if (!record.nameDevanagari.empty()) {
        heading += QStringLiteral("  (%1)").arg(QString::fromStdString(record.nameDevanagari));
    }
    heading += QStringLiteral("   ") + DateText(record.dob);
    m_heading->setText(heading);
    // The numbers of the main screen: the name by the program's letter table, the birth
    // number of the day, and the verdict of the one against the other.
    const PersonReading reading = ReadPerson(ReadName(record.name), record.dob, m_language);
    // A name that ReadPerson did not accept shows "-" for both the name number and the verdict.
    // The birth number always shows.
    m_nameNumber->setText(QStringLiteral("%1: %2").arg(
        Text(card::kNameNumber),
        reading.name.accepted ? QString::number(reading.name.nameNumber) : QStringLiteral("-")));
    m_birthNumber->setText(
        QStringLiteral("%1: %2").arg(Text(card::kBirthNumber)).arg(reading.birthNumber));
    const QString word = reading.name.accepted ? Shown(reading.verdictWord, m_language).trimmed()
                                               : QStringLiteral("-");
    m_verdict->setText(QStringLiteral("%1: %2").arg(Text(card::kVerdict), word));
    // The font is set only for Hindi and never reset, which works because a card keeps one
    // language.
    if (m_language == Language::Hindi) {
        m_verdict->setFont(TextFont(Language::Hindi, 12, true));
    }
    setWindowTitle(QStringLiteral("%1 - %2").arg(Text(card::kCardTitle),
                                                 Shown(record.name, Language::English)));
}

// The City box shows and saves add3. The language list uses index 0 for English and index 1 for
// any other language.
void ClientCardWindow::ShowDetails(const ClientRecord& record) {
    m_name->setText(Shown(record.name, Language::English));
    m_nameDevanagari->setText(QString::fromStdString(record.nameDevanagari));
    m_birthDate->setText(DateText(record.dob));
    m_address1->setText(QString::fromStdString(record.add1));
    m_address2->setText(QString::fromStdString(record.add2));
    m_city->setText(QString::fromStdString(record.add3));
    m_phone->setText(QString::fromStdString(record.phone));
    m_email->setText(QString::fromStdString(record.email));
    m_clientLanguage->setCurrentIndex(record.language == Language::English ? 0 : 1);
    m_notes->setPlainText(QString::fromStdString(record.notes));
}

// The chosen consultation is taken before the rows are refilled and is chosen again by id. This
// keeps it chosen even when a new consultation moves it to another row.
void ClientCardWindow::ShowConsultations() {
    const auto selected = SelectedConsultation();
    m_consultations->setRowCount(static_cast<int>(m_contents.consultations.size()));
    int row = 0;
    for (const Consultation& consultation : m_contents.consultations) {
        m_consultations->setItem(row, 0, CardCell(DateText(consultation.date), consultation.id));
        m_consultations->setItem(row, 1, AmountCell(consultation.fee));
        m_consultations->setItem(row, 2, AmountCell(consultation.paid));
        m_consultations->setItem(row, 3, AmountCell(consultation.Owed()));
        m_consultations->setItem(
            row, 4, CardCell(consultation.followUp ? DateText(*consultation.followUp) : QString()));
        m_consultations->setItem(row, 5, CardCell(QString::fromStdString(consultation.note)));
        if (selected && selected->id == consultation.id) {
            m_consultations->selectRow(row);
        }
        ++row;
    }
    m_consultations->resizeColumnsToContents();
    // Today's date goes into the date box only when the box is empty, so a typed date survives
    // refreshes.
    if (m_consultDate->text().isEmpty()) {
        m_consultDate->setText(DateText(m_services.clock.Today()));
    }
}

void ClientCardWindow::ShowFamily() {
    m_family->setRowCount(static_cast<int>(m_contents.family.size()));
    int row = 0;
    for (const Relative& relative : m_contents.family) {
        const ClientRecord& record = relative.client.record;
        // Column 0 carries the relative's client id, used to open, unlink or match that relative.
        m_family->setItem(row, 0, CardCell(QString::number(record.refNo), relative.client.id));
        QString name = Shown(record.name, Language::English);
        if (!record.nameDevanagari.empty()) {
            name += QStringLiteral(" (%1)").arg(QString::fromStdString(record.nameDevanagari));
        }
        m_family->setItem(row, 1, CardCell(name));
        m_family->setItem(row, 2, CardCell(Text(RelationText(relative.relation))));
        ++row;
    }
    m_family->resizeColumnsToContents();
}

void ClientCardWindow::ShowDocuments() {
    m_documents->setRowCount(static_cast<int>(m_contents.documents.size()));
    int row = 0;
    for (const HandedDocument& document : m_contents.documents) {
        m_documents->setItem(row, 0, CardCell(QString::fromStdString(document.what), document.id));
        m_documents->setItem(row, 1, CardCell(DateText(document.date)));
        m_documents->setItem(row, 2,
                             CardCell(QString::fromStdString(LanguageText(document.language))));
        // Both PDF exports and sends are recorded with pdf set (see HandOver), so both show as PDF
        // here.
        m_documents->setItem(row, 3,
                             CardCell(Text(document.pdf ? card::kSavedPdf : card::kPrinted)));
        ++row;
    }
    m_documents->resizeColumnsToContents();
}

// A current row can linger after its selection is cleared, so the row must also be selected. The
// result is the copy held in m_contents that matches the id, not the cell text. It is nullopt when
// that id is no longer in the contents.
std::optional<Consultation> ClientCardWindow::SelectedConsultation() const {
    const int row = m_consultations->currentRow();
    const QTableWidgetItem* item = row < 0 ? nullptr : m_consultations->item(row, 0);
    if (!item || !m_consultations->selectionModel()->isRowSelected(row, {})) {
        return std::nullopt;
    }
    const long long id = item->data(Qt::UserRole).toLongLong();
    for (const Consultation& consultation : m_contents.consultations) {
        if (consultation.id == id) {
            return consultation;
        }
    }
    return std::nullopt;
}

// Unlike SelectedConsultation, this does not require the row to be selected; the current row is
// enough.
std::optional<Relative> ClientCardWindow::SelectedRelative() const {
    const int row = m_family->currentRow();
    const QTableWidgetItem* item = row < 0 ? nullptr : m_family->item(row, 0);
    if (!item) {
        return std::nullopt;
    }
    const long long id = item->data(Qt::UserRole).toLongLong();
    for (const Relative& relative : m_contents.family) {
        if (relative.client.id == id) {
            return relative;
        }
    }
    return std::nullopt;
}

// ---- Changing ------------------------------------------------------------------------

void ClientCardWindow::Change(std::function<void(ClientRegister&)> change) {
    if (m_busy) {
        return;
    }
    m_busy = true;
    m_services.clients.Ask(
        this, std::move(change),
        [this] {
            m_busy = false;
            Refresh();
        },
        [this](const QString& why) {
            m_busy = false;
            Failed(why);
        });
}

void ClientCardWindow::Tell(const QString& text) {
    m_services.messages.Inform(text);
}

void ClientCardWindow::Failed(const QString& why) {
    // Nothing was stored: the boxes stay as typed.
    Tell(Latin(messages::kStoreFailed) + why);
}

// The record's own Ref. No. goes into the save screen's checks, so only the typed name, birth date
// and address lines can fail them. Only those five fields come from RecordFromForm, with the old
// prdDate kept. The other fields are trimmed box text, except the notes, which are kept exactly as
// typed. The job gets its own copy of the changed client.
void ClientCardWindow::SaveDetails() {
    if (!m_contents.client || m_busy) {
        return;
    }
    const ClientRecord& old = m_contents.client->record;
    // The checks of the save screen, with the number the client keeps.
    const SaveForm form{std::to_string(old.refNo),        TypedBytes(m_name->text()),
                        TypedBytes(m_birthDate->text()),  m_address1->text().toStdString(),
                        m_address2->text().toStdString(), m_city->text().toStdString()};
    const SaveProblem problem = CheckSave(form);
    if (problem != SaveProblem::None) {
        Tell(Latin(SaveProblemMessage(problem)));
        return;
    }
    StoredClient changed = *m_contents.client;
    ClientRecord& record = changed.record;
    // RecordFromForm is trusted here only because CheckSave has just passed on the same form.
    const ClientRecord typed = RecordFromForm(form, old.prdDate);
    record.name = typed.name;
    record.dob = typed.dob;
    record.add1 = typed.add1;
    record.add2 = typed.add2;
    record.add3 = typed.add3;
    record.nameDevanagari = m_nameDevanagari->text().trimmed().toStdString();
    record.phone = m_phone->text().trimmed().toStdString();
    record.email = m_email->text().trimmed().toStdString();
    record.language = m_clientLanguage->currentIndex() == 0 ? Language::English : Language::Hindi;
    record.notes = m_notes->toPlainText().toStdString();
    Change([changed](ClientRegister& reg) { reg.Update(changed.id, changed.record); });
}

// All six boxes are checked together before anything is stored. After the job is handed over, the
// boxes are cleared except the date, which keeps its text.
void ClientCardWindow::AddConsultation() {
    if (!m_contents.client) {
        return;
    }
    const ConsultationForm form{
        m_consultDate->text().toStdString(), m_fee->text().toStdString(),
        m_paid->text().toStdString(),        m_followUp->text().toStdString(),
        m_note->text().toStdString(),        m_adoptedName->text().toStdString()};
    const ConsultationProblem problem = CheckConsultationForm(form);
    if (problem != ConsultationProblem::None) {
        Tell(QString::fromStdString(ConsultationProblemText(problem, m_language)));
        return;
    }
    const Consultation consultation = ConsultationFromForm(form, m_clientId);
    Change(
        [consultation](ClientRegister& reg) { reg.Consultations().AddConsultation(consultation); });
    for (QLineEdit* box : {m_fee, m_paid, m_followUp, m_note, m_adoptedName}) {
        box->clear();
    }
}

// Paid is passed empty and a true flag is given to the check, because payments only change through
// Add Payment. Only the fee, note, follow-up and adopted spelling are taken from the boxes, so the
// date of a stored consultation never changes here.
void ClientCardWindow::ChangeConsultation() {
    const auto selected = SelectedConsultation();
    if (!selected) {
        return;
    }
    const ConsultationForm form{m_consultDate->text().toStdString(),
                                m_fee->text().toStdString(),
                                {},
                                m_followUp->text().toStdString(),
                                m_note->text().toStdString(),
                                m_adoptedName->text().toStdString()};
    ConsultationProblem problem = CheckConsultationForm(form, true);
    Consultation changed = *selected;
    if (problem == ConsultationProblem::None) {
        const Consultation typed = ConsultationFromForm(form, m_clientId);
        changed.fee = typed.fee;
        changed.note = typed.note;
        changed.followUp = typed.followUp;
        // adoptedOn changes only when the spelling itself changes: a new spelling is stamped with
        // today, and clearing it clears the date. Retyping the same spelling keeps the old date.
        if (typed.adoptedName != changed.adoptedName) {
            changed.adoptedName = typed.adoptedName;
            changed.adoptedOn = typed.adoptedName.empty()
                                    ? std::nullopt
                                    : std::optional<Date>(m_services.clock.Today());
        }
        // Example: 800 is already paid and the fee is changed to 500. That gives PaidOverFee and
        // nothing is stored.
        if (changed.fee < changed.paid) {
            problem = ConsultationProblem::PaidOverFee;
        }
    }
    if (problem != ConsultationProblem::None) {
        Tell(QString::fromStdString(ConsultationProblemText(problem, m_language)));
        return;
    }
    Change([changed](ClientRegister& reg) { reg.Consultations().UpdateConsultation(changed); });
}

void ClientCardWindow::AddPayment() {
    const auto selected = SelectedConsultation();
    if (!selected) {
        return;
    }
    const std::string typed = m_payment->text().toStdString();
    // The amount is checked against what is still owed on the chosen consultation, so a payment
    // can't push paid past the fee.
    const ConsultationProblem problem = CheckPayment(typed, selected->Owed());
    if (problem != ConsultationProblem::None) {
        Tell(QString::fromStdString(ConsultationProblemText(problem, m_language)));
        return;
    }
    const Payment payment{selected->id, m_services.clock.Today(),
                          ReadRupees(m_payment->text().trimmed().toStdString()).value_or(0)};
    Change([payment](ClientRegister& reg) { reg.Consultations().AddPayment(payment); });
    m_payment->clear();
}

// With no selection the boxes keep what they hold. FormOf gives the same text layout the boxes
// accept, so Change can read back what is shown.
void ClientCardWindow::FillConsultationForm() {
    const auto selected = SelectedConsultation();
    if (!selected) {
        return;
    }
    const ConsultationForm form = FormOf(*selected);
    m_consultDate->setText(QString::fromStdString(form.date));
    m_fee->setText(QString::fromStdString(form.fee));
    m_paid->setText(QString::fromStdString(form.paid));
    m_followUp->setText(QString::fromStdString(form.followUp));
    m_note->setText(QString::fromStdString(form.note));
    m_adoptedName->setText(QString::fromStdString(form.adoptedName));
}

// ---- Receipts ------------------------------------------------------------------------

void ClientCardWindow::Receipt(ReceiptWay way) {
    const auto selected = SelectedConsultation();
    if (!selected || !m_contents.client || m_busy) {
        return;
    }
    if (selected->paid == 0) {
        Tell(Text(card::kNothingPaid));
        return;
    }
    m_busy = true;
    m_services.clients.Ask(
        this,
        [id = selected->id, today = m_services.clock.Today()](ClientRegister& reg) {
            return ReceiptFor(reg, id, today);
        },
        [this, way, consultation = *selected,
         client = m_contents.client->record](const FeeReceipt& receipt) {
            m_busy = false;
            HandOver(way, receipt, consultation, client);
        },
        [this](const QString& why) {
            m_busy = false;
            Failed(why);
        });
}

// A print counts as handed when Print returns true, and a PDF when ExportPdf returns Done. An
// IoError from the export is shown as a message and counts as not handed. A send counts as handed
// as soon as its dialog opens. The dialog is not modal and deletes itself when closed.
void ClientCardWindow::HandOver(ReceiptWay way, const FeeReceipt& receipt,
                                const Consultation& consultation, const ClientRecord& client) {
    // In the client's own language, as the letters are.
    const Language language = client.language;
    const Printouts::Routine routine = FeeReceiptRoutine({receipt, consultation, client, language},
                                                         m_services.clients.letterhead());
    const QString name = Shown(client.name, Language::English);
    const QString fileName =
        PrintoutFileName(name, QStringLiteral("Fee receipt %1").arg(receipt.number));
    bool handed = false;
    switch (way) {
    case ReceiptWay::Print:
        handed = m_services.printouts.Print(this, routine, fileName);
        break;
    case ReceiptWay::Pdf:
        try {
            handed = m_services.printouts.ExportPdf(this, routine, fileName) == Outcome::Done;
        } catch (const IoError& error) {
            Tell(QString::fromStdString(error.what()));
        }
        break;
    case ReceiptWay::Share: {
        auto* dialog =
            new ShareDialog(m_services, {routine, fileName, language, name}, ShareFolder(), this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
        handed = true;
        break;
    }
    }
    if (!handed) {
        return;
    }
    // The card lists what was handed over, never the file itself.
    const HandedDocument document{0,
                                  m_clientId,
                                  "Fee receipt " + std::to_string(receipt.number),
                                  m_services.clock.Today(),
                                  language,
                                  way != ReceiptWay::Print};
    Change([document](ClientRegister& reg) { reg.Consultations().RecordHandedDocument(document); });
}

// ---- Family --------------------------------------------------------------------------

void ClientCardWindow::Link() {
    if (!m_contents.client || m_busy) {
        return;
    }
    const auto refNo = ReadRegistrationNumber(m_relativeRef->text().trimmed().toStdString());
    if (!refNo) {
        Tell(Text(card::kNoSuchRelative));
        m_relativeRef->setFocus();
        return;
    }
    const auto relation = static_cast<Relation>(m_relation->currentData().toInt());
    const long long self = m_clientId;
    m_busy = true;
    m_services.clients.Ask(
        this,
        [refNo = *refNo, relation, self](ClientRegister& reg) -> bool {
            // The prefix search can return more than one client, so only an exact Ref. No. links.
            // Example: typing 12 may find 12, 120 and 1234, and only 12 is linked. The link is
            // stored with the relative first and this client second.
            const auto found = reg.Find(ClientFilter::RefPrefix(std::to_string(refNo)));
            for (const StoredClient& client : found) {
                if (client.record.refNo == refNo) {
                    // The relative is the chosen relation of this client.
                    reg.Family().Link({client.id, self, relation});
                    return true;
                }
            }
            return false;
        },
        [this](bool linked) {
            m_busy = false;
            if (!linked) {
                Tell(Text(card::kNoSuchRelative));
                return;
            }
            m_relativeRef->clear();
            Refresh();
        },
        [this](const QString& why) {
            m_busy = false;
            Failed(why);
        });
}

// Removes the link between this client and the chosen relative through Change. With no current row
// in the family list, nothing happens.
void ClientCardWindow::Unlink() {
    const auto relative = SelectedRelative();
    if (!relative) {
        return;
    }
    Change([self = m_clientId, other = relative->client.id](ClientRegister& reg) {
        reg.Family().Unlink(self, other);
    });
}

// The card does not open the relative itself: it passes the relative's client id to the openCard
// action, if one was given.
void ClientCardWindow::OpenRelative() {
    const auto relative = SelectedRelative();
    if (relative && m_actions.openCard) {
        m_actions.openCard(relative->client.id);
    }
}

// A chosen relative is used first. Without one, a spouse is used, then the first relative listed.
// With no relatives at all, the card switches to the family tab, where a relative can be linked.
void ClientCardWindow::MatchWithRelative() {
    if (!m_contents.client || !m_actions.matchMaking) {
        return;
    }
    auto relative = SelectedRelative();
    if (!relative && !m_contents.family.empty()) {
        // The spouse when there is one, otherwise the first relative.
        relative = m_contents.family.front();
        for (const Relative& each : m_contents.family) {
            if (each.relation == Relation::Spouse) {
                relative = each;
                break;
            }
        }
    }
    if (!relative) {
        ShowTab(2);
        return;
    }
    m_actions.matchMaking(m_contents.client->record, relative->client.record);
}

} // namespace ori9
