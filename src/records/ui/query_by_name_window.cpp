/*
 * Shows the register's letterhead above a client search list, with Card, Delete, Undo Delete and
 * Exit buttons. Delete asks the operator to confirm and then sends the delete to the register
 * through clients.Ask. Each deleted client it gets back is pushed onto m_deleted, and Undo Delete
 * restores the client on top of that stack. Begin and End bracket every request, and the m_busy
 * flag refuses a second request while one is out. Card hands the current client's id to the opener
 * set by SetCardOpener.
 */
#include "records/ui/query_by_name_window.h"

#include "core/date.h"
#include "core/message_texts.h"
#include "records/ui/client_search_list.h"
#include "ui/control_keys.h"
#include "ui/fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ori9 {

namespace {

// Builds one centred letterhead line. The text is read as UTF-8, so any script in the stored
// letterhead shows as typed.
QLabel* LetterheadLabel(const std::string& line, const char* name, const QFont& font) {
    auto* label = new QLabel(QString::fromStdString(line)); // UTF-8, any script
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

QueryByNameWindow::QueryByNameWindow(Services services, QWidget* parent)
    : QDialog(parent), m_services(services) {
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Query by Name"));
    setFont(CaptionFont(10));

    // The letterhead is read once, here. A change made to it while this window is open shows only
    // the next time the window is built.
    const Letterhead letterhead = m_services.clients.letterhead().Read();
    QFont headerFont(QStringLiteral("Arial Black"), 14);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LetterheadLabel(letterhead.header, "headerLabel", headerFont));
    layout->addWidget(LetterheadLabel(letterhead.h1, "h1Label", CaptionFont(10)));
    layout->addWidget(LetterheadLabel(letterhead.h2, "h2Label", CaptionFont(10)));
    layout->addWidget(LetterheadLabel(letterhead.h3, "h3Label", CaptionFont(10)));

    m_list = new ClientSearchList(m_services.clients, m_services.messages,
                                  QStringLiteral("Search Reference No."),
                                  QStringLiteral("Search Name of Client"));
    // Alt+D and Alt+U: no other caption of this window marks either letter.
    deleteButton = new QPushButton(QStringLiteral("&Delete"));
    deleteButton->setObjectName(QStringLiteral("deleteButton"));
    undoButton = new QPushButton(QStringLiteral("&Undo Delete"));
    undoButton->setObjectName(QStringLiteral("undoButton"));
    undoButton->setToolTip(
        QStringLiteral("Put the last deleted client back in its place (Ctrl+Z)"));
    // Undo starts disabled because nothing has been deleted yet. After that, End enables it
    // exactly when m_deleted is not empty.
    undoButton->setEnabled(false);
    m_card = new QPushButton(QStringLiteral("&Card"));
    m_card->setObjectName(QStringLiteral("cardButton"));
    m_card->setToolTip(QStringLiteral("The client's card: details, consultations, family"));
    // Exit has no ampersand, so no Alt letter opens it. It is reached by click or by tab.
    exitButton = new QPushButton(QStringLiteral("Exit"));
    exitButton->setObjectName(QStringLiteral("exitButton"));
    // Auto-default is off on all four buttons, so Enter in the list or the search boxes never
    // presses Delete or Exit.
    for (QPushButton* button : {m_card, deleteButton, undoButton, exitButton}) {
        button->setAutoDefault(false);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_card);
    buttons->addStretch();
    buttons->addWidget(deleteButton);
    buttons->addWidget(undoButton);
    buttons->addWidget(exitButton);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    connect(deleteButton, &QPushButton::clicked, this, &QueryByNameWindow::DeleteCurrent);
    connect(undoButton, &QPushButton::clicked, this, &QueryByNameWindow::UndoDelete);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::close);
    connect(m_card, &QPushButton::clicked, this, &QueryByNameWindow::OpenCard);
    auto* keys = new ControlKeys(this);
    // Z calls UndoDelete directly. That method checks the stack and the busy flag itself, so the
    // key does nothing when the button would be disabled.
    keys->Add(Qt::Key_Z, [this] { UndoDelete(); });
    keys->Install();
}

void QueryByNameWindow::DeleteCurrent() {
    // m_busy covers the window's own delete or undo still in progress, and the list's Busy covers
    // a read still in progress. Either one drops the click.
    if (m_busy || m_list->Busy()) {
        return; // the delete asked for, or the list, is still on its way
    }
    const auto client = m_list->Current();
    if (!client) {
        m_services.messages.Inform(Latin(messages::kNoRecordToDelete));
        return;
    }
    const QString question = Latin(messages::kDeleteClient)
                                 .arg(Shown(client->record.name, Language::English),
                                      QString::fromStdString(FormatDate(client->record.dob)),
                                      QString::number(client->record.refNo));
    if (m_services.messages.YesNo(question, Latin(messages::kDeleteClientTitle)) !=
        Messages::Answer::Yes) {
        return;
    }
    // The row and the id are taken before the request goes out. The list stays usable while it
    // runs, so the current row may change before the reply arrives.
    const int row = m_list->CurrentRow();
    const long long id = client->id;
    Begin();
    m_services.clients.Ask(
        this, [id](ClientRegister& reg) { return reg.Delete(id); },
        [this, row](std::optional<StoredClient> deleted) {
            // An empty result pushes nothing, so Undo gets no new entry, but the list is still
            // refreshed.
            if (deleted) {
                m_deleted.push_back(*deleted);
            }
            // End runs before the refresh, so the Undo button already reflects the client just
            // pushed.
            End();
            // The next client takes the deleted one's row; past the last, the list starts
            // again.
            m_list->RefreshAt(row);
        },
        [this, row](const QString& why) {
            // On failure nothing was deleted. The list is refreshed at the same row, so the
            // current client stays in place.
            End();
            m_services.messages.Inform(Latin(messages::kStoreFailed) + why);
            m_list->RefreshAt(row);
        });
}

void QueryByNameWindow::UndoDelete() {
    if (m_deleted.empty() || m_busy) {
        return;
    }
    Begin();
    m_services.clients.Ask(
        this, [client = m_deleted.back()](ClientRegister& reg) { return reg.Restore(client); },
        [this](StoredClient restored) {
            m_deleted.pop_back();
            End();
            // The list refreshes around the restored client's id, not a row, so the restored
            // client becomes current wherever it now sorts.
            m_list->RefreshAtClient(restored.id);
        },
        [this](const QString& why) {
            End();
            m_services.messages.Inform(Latin(messages::kStoreFailed) + why);
        });
}

void QueryByNameWindow::SetCardOpener(std::function<void(long long clientId)> open) {
    m_openCard = std::move(open);
}

// OpenCard does not check m_busy, so a card can be opened while a delete is on its way. It does
// nothing if no opener was set.
void QueryByNameWindow::OpenCard() {
    const auto client = m_list->Current();
    if (!client) {
        m_services.messages.Inform(Latin(messages::kNoClientToOpen));
        return;
    }
    if (m_openCard) {
        m_openCard(client->id);
    }
}

void QueryByNameWindow::Begin() {
    m_busy = true;
    deleteButton->setEnabled(false);
    undoButton->setEnabled(false);
}

// Delete is always enabled again, while Undo is enabled only when a deleted client is left to
// restore.
void QueryByNameWindow::End() {
    m_busy = false;
    deleteButton->setEnabled(true);
    undoButton->setEnabled(!m_deleted.empty());
}

} // namespace ori9
