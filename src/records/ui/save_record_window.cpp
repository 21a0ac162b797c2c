#include "records/ui/save_record_window.h"

#include "core/message_texts.h"
#include "records/client_validation.h"
#include "records/save_check.h"
#include "store/client_register.h"
#include "ui/control_keys.h"
#include "ui/fonts.h"
#include "ui/upper_case_line_edit.h"
#include "ui/widget_factory.h"

#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ori9 {

namespace {

template <class Field> Field* NamedField(const char* name) {
    auto* field = new Field;
    field->setObjectName(QString::fromLatin1(name));
    field->setFont(CaptionFont(10));
    return field;
}

} // namespace

SaveRecordWindow::SaveRecordWindow(Services services, const CurrentPerson& person, QWidget* parent)
    : QDialog(parent), m_services(services), m_nameDevanagari(person.nameDevanagari) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Save a Record"));
    setFont(CaptionFont(10));

    auto* heading = new QLabel(QStringLiteral("Enter Data to Save"));
    heading->setFont(CaptionFont(12, true));
    m_refNo = NamedField<QLineEdit>("Text1");
    m_name = NamedField<UpperCaseLineEdit>("Text2");
    m_birthDate = NamedField<QLineEdit>("Text3");
    m_address1 = NamedField<QLineEdit>("Text4");
    m_address2 = NamedField<QLineEdit>("Text5");
    m_address3 = NamedField<QLineEdit>("Text6");
    saveButton = NamedButton(Latin("&Save"), "saveButton");
    cancelButton = NamedButton(Latin("&Cancel"), "cancelButton");
    mainMenuButton = NamedButton(Latin("&Main Menu"), "mainMenuButton");

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Registration No"), m_refNo);
    form->addRow(QStringLiteral("Name "), m_name);
    if (!m_nameDevanagari.empty()) {
        auto* devanagari = new QLabel(QString::fromStdString(m_nameDevanagari), this);
        devanagari->setObjectName(QStringLiteral("devanagariLabel"));
        form->addRow(QStringLiteral("Name in Devanagari"), devanagari);
    }
    form->addRow(QStringLiteral("Date of Birth"), m_birthDate);
    form->addRow(QStringLiteral("Address&1"), m_address1);
    form->addRow(QStringLiteral("Address&2"), m_address2);
    form->addRow(QStringLiteral("Address&3"), m_address3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(mainMenuButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading, 0, Qt::AlignHCenter);
    layout->addLayout(form);
    layout->addLayout(buttons);

    m_name->setText(Shown(person.nameOk, Language::English));
    // The name box shows the whole name (up to what the 800 x 600 screen holds), so the
    // operator sees what is saved; the screen widens with it.
    const int nameWidth = QFontMetrics(m_name->font()).horizontalAdvance(m_name->text()) + 24;
    m_name->setMinimumWidth(std::min(std::max(nameWidth, 260), 640));
    m_birthDate->setText(QString::fromStdString(FormatDate(person.dateOfBirth)));
    // The boxes hold what the register keeps (client_validation.h).
    m_name->setMaxLength(static_cast<int>(kLongestClientName));
    for (QLineEdit* address : {m_address1, m_address2, m_address3}) {
        address->setMaxLength(static_cast<int>(kLongestAddressLine));
    }
    // Left empty, the box takes the next number as the record is stored: several desks
    // may save at once, and each is told the number its client got.
    m_refNo->setPlaceholderText(QStringLiteral("Automatic"));
    stateLabel = new QLabel(this);
    stateLabel->setObjectName(QStringLiteral("stateLabel"));
    layout->insertWidget(layout->count() - 1, stateLabel);
    connect(saveButton, &QPushButton::clicked, this, &SaveRecordWindow::Save);
    connect(cancelButton, &QPushButton::clicked, this, &SaveRecordWindow::Cancel);
    connect(mainMenuButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* keys = new ControlKeys(this);
    keys->Add(Qt::Key_S, [this] { Save(); });
    keys->Add(Qt::Key_C, [this] { Cancel(); });
    keys->Add(Qt::Key_M, [this] { reject(); });
    keys->Add(Qt::Key_1, [this] { m_address1->setFocus(); });
    keys->Add(Qt::Key_2, [this] { m_address2->setFocus(); });
    keys->Add(Qt::Key_3, [this] { m_address3->setFocus(); });
    keys->Install();
    m_address1->setFocus();
}

QLineEdit* SaveRecordWindow::FieldFor(SaveProblem problem) const {
    switch (problem) {
    case SaveProblem::BlankName:
    case SaveProblem::NameNotKept:
        return m_name;
    case SaveProblem::BlankAddress1:
    case SaveProblem::Address1NotKept:
    case SaveProblem::TooLongTogether:
        return m_address1;
    case SaveProblem::Address2NotKept:
        return m_address2;
    case SaveProblem::BlankCity:
    case SaveProblem::CityNotKept:
        return m_address3;
    case SaveProblem::BadBirthDate:
        return m_birthDate;
    case SaveProblem::BadRegistrationNumber:
    case SaveProblem::None:
        break;
    }
    return m_refNo;
}

void SaveRecordWindow::Save() {
    if (m_saving) {
        return; // one save at a time: the one asked for is on its way
    }
    // An empty number box is the automatic number; the checks see a number there.
    const QString refText =
        m_refNo->text().trimmed().isEmpty() ? QStringLiteral("1") : m_refNo->text();
    // The addresses are kept as typed, in any script; the name as the number rules read it.
    const SaveForm form{TypedBytes(refText),
                        TypedBytes(m_name->text()),
                        TypedBytes(m_birthDate->text()),
                        m_address1->text().toStdString(),
                        m_address2->text().toStdString(),
                        m_address3->text().toStdString()};
    const SaveProblem problem = CheckSave(form);
    if (problem != SaveProblem::None) {
        m_services.messages.Inform(Latin(SaveProblemMessage(problem)));
        FieldFor(problem)->setFocus();
        return;
    }
    ClientRecord record = RecordFromForm(form, m_services.clock.Today());
    record.nameDevanagari = m_nameDevanagari;
    SetSaving(true);
    m_services.clients.Ask(
        this,
        [name = record.name, dob = record.dob](ClientRegister& reg) {
            return reg.FindSame(name, dob);
        },
        [this, record](std::optional<StoredClient> same) {
            if (same && !MaySaveAgain(record, *same)) {
                SetSaving(false);
                return; // nothing stored; the boxes stay as typed
            }
            Store(record);
        },
        [this](const QString& why) { Failed(why); });
}

void SaveRecordWindow::Store(const ClientRecord& record) {
    const bool automatic = m_refNo->text().trimmed().isEmpty();
    m_services.clients.Ask(
        this,
        [record, automatic](ClientRegister& reg) {
            // The automatic number is handed out as the save is written, under the
            // register's lock, so that a save made meanwhile at another desk cannot take
            // it as well.
            return automatic ? reg.AppendWithNextNumber(record) : reg.Append(record);
        },
        [this, automatic](const StoredClient& stored) {
            SetSaving(false);
            m_services.messages.Inform(
                automatic ? Latin(messages::kRecordSavedAs).arg(stored.record.refNo)
                          : Latin(messages::kRecordSaved));
            accept();
        },
        [this](const QString& why) { Failed(why); });
}

void SaveRecordWindow::Failed(const QString& why) {
    // Nothing was stored: the boxes stay as typed so the operator can try again.
    SetSaving(false);
    m_services.messages.Inform(Latin(messages::kStoreFailed) + why);
}

void SaveRecordWindow::SetSaving(bool saving) {
    m_saving = saving;
    saveButton->setEnabled(!saving);
    stateLabel->setText(saving ? QStringLiteral("Saving...") : QString());
}

bool SaveRecordWindow::MaySaveAgain(const ClientRecord& record, const StoredClient& same) {
    const QString question = Latin(messages::kSameClientSaved)
                                 .arg(Shown(record.name, Language::English),
                                      QString::fromStdString(FormatDate(record.dob)),
                                      QString::number(same.record.refNo));
    return m_services.messages.YesNo(question, Latin(messages::kSameClientTitle)) ==
           Messages::Answer::Yes;
}

void SaveRecordWindow::Cancel() {
    m_address1->clear();
    m_address2->clear();
    m_address3->clear();
    m_address1->setFocus();
}

} // namespace ori9
