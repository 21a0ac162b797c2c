#include "records/ui/client_search_list.h"

#include "core/message_texts.h"
#include "records/ui/client_table_model.h"
#include "services/messages.h"
#include "services/register_worker.h"
#include "ui/fonts.h"
#include "ui/upper_case_line_edit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace ori9 {

namespace {

// A name typed in Devanagari is looked for as typed (UTF-8) among the Devanagari names;
// any other as the bytes the register keeps the Roman name in.
std::string NameBytes(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x0900 && c.unicode() <= 0x097F) {
            return text.toStdString();
        }
    }
    return TypedBytes(text);
}

// The digits of a phone number as typed ("+91 98100-12345" is 919810012345).
std::string Digits(const QString& text) {
    std::string digits;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits += static_cast<char>(c.unicode());
        }
    }
    return digits;
}

} // namespace

ClientSearchList::ClientSearchList(RegisterWorker& worker, Messages& messages,
                                   const QString& refCaption, const QString& nameCaption,
                                   QWidget* parent)
    : QWidget(parent), m_model(new ClientTableModel(worker, this)) {
    m_refNo = new QLineEdit;
    m_refNo->setObjectName(QStringLiteral("Text1"));
    m_name = new UpperCaseLineEdit;
    m_name->setObjectName(QStringLiteral("Text2"));
    m_phone = new QLineEdit;
    m_phone->setObjectName(QStringLiteral("phoneSearch"));
    BuildGrid();
    LayOut(refCaption, nameCaption);
    ConnectControls(worker, messages);
    Want({0, std::nullopt});
}

// The list of clients: whole rows chosen, columns as wide as what they show.
void ClientSearchList::BuildGrid() {
    m_grid = new QTableView;
    m_grid->setObjectName(QStringLiteral("clientGrid"));
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->setVisible(false);
    m_grid->setMinimumSize(760, 260);
    // Names and addresses are read whole: a column widens to what it shows (FitColumns),
    // and the last one takes the room that is left. The operator may drag any column.
    QHeaderView* header = m_grid->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    connect(header, &QHeaderView::sectionResized, this, [this](int column) {
        if (!m_fitting) {
            m_sizedByOperator.insert(column);
        }
    });
}

void ClientSearchList::LayOut(const QString& refCaption, const QString& nameCaption) {
    auto* boxes = new QGridLayout;
    boxes->addWidget(new QLabel(refCaption), 0, 0);
    boxes->addWidget(m_refNo, 1, 0);
    boxes->addWidget(new QLabel(QStringLiteral("or")), 1, 1, Qt::AlignCenter);
    boxes->addWidget(new QLabel(nameCaption), 0, 2);
    boxes->addWidget(m_name, 1, 2);
    boxes->addWidget(new QLabel(QStringLiteral("or")), 1, 3, Qt::AlignCenter);
    boxes->addWidget(new QLabel(QStringLiteral("Phone")), 0, 4);
    boxes->addWidget(m_phone, 1, 4);
    auto* caption = new QLabel(QStringLiteral("List of Clients"));
    caption->setFont(CaptionFont(10, true));
    m_busyLabel = new QLabel;
    m_busyLabel->setObjectName(QStringLiteral("busyLabel"));
    m_staleLabel = new QLabel;
    m_staleLabel->setObjectName(QStringLiteral("staleLabel"));
    m_staleLabel->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    auto* captionRow = new QHBoxLayout;
    captionRow->addWidget(caption);
    captionRow->addWidget(m_busyLabel);
    captionRow->addWidget(m_staleLabel);
    captionRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(boxes);
    layout->addLayout(captionRow);
    layout->addWidget(m_grid, 1);
}

void ClientSearchList::ConnectControls(RegisterWorker& worker, Messages& messages) {
    connect(m_refNo, &QLineEdit::textChanged, this, [this](const QString& text) {
        Search(text.isEmpty() ? ClientFilter::All() : ClientFilter::RefPrefix(TypedBytes(text)));
    });
    connect(m_name, &QLineEdit::textChanged, this, [this](const QString& text) {
        Search(text.isEmpty() ? ClientFilter::All() : ClientFilter::NamePrefix(NameBytes(text)));
    });
    connect(m_phone, &QLineEdit::textChanged, this, [this](const QString& text) {
        const std::string digits = Digits(text);
        Search(digits.empty() ? ClientFilter::All() : ClientFilter::PhoneDigits(digits));
    });
    // While the register does not answer, the list says it may be out of date (rather than
    // a box for every page it could not read); it reads itself again when the register is
    // back (registerChanged).
    connect(m_model, &ClientTableModel::storeFailed, this,
            [&messages, &worker](const QString& message) {
                if (worker.Answering()) {
                    messages.Inform(message);
                }
            });
    connect(&worker, &RegisterWorker::answeringChanged, this,
            [this](bool answering) { ShowAnswering(answering); });
    ShowAnswering(worker.Answering());
    connect(m_model, &ClientTableModel::pageArrived, this, [this] {
        ShowBusy();
        Settle();
        FitColumns();
    });
    // Another desk changed the register: read again, staying on the client shown.
    connect(&worker, &RegisterWorker::registerChanged, this, [this] {
        const auto current = Current();
        if (current) {
            RefreshAtClient(current->id);
        } else {
            RefreshAt(0);
        }
    });
}

void ClientSearchList::FitColumns() {
    // Only ever wider: a column that narrowed with every search would make the operator's
    // eye hunt. A column the operator sized keeps that size.
    QHeaderView* header = m_grid->horizontalHeader();
    const QAbstractItemView* view = m_grid; // the widest cell shown, as any item view tells it
    m_fitting = true;
    for (int column = 0; column + 1 < m_model->columnCount(); ++column) {
        if (m_sizedByOperator.contains(column)) {
            continue;
        }
        const int wanted =
            std::max(view->sizeHintForColumn(column), header->sectionSizeHint(column));
        if (wanted > header->sectionSize(column)) {
            header->resizeSection(column, wanted);
        }
    }
    m_fitting = false;
}

std::optional<StoredClient> ClientSearchList::Current() const {
    const int row = CurrentRow();
    return row < 0 ? std::nullopt : m_model->clientAt(row);
}

int ClientSearchList::CurrentRow() const {
    const QModelIndex current = m_grid->currentIndex();
    return current.isValid() ? current.row() : -1;
}

bool ClientSearchList::Busy() const {
    return m_model->busy();
}

void ClientSearchList::Search(const ClientFilter& filter) {
    m_model->setFilter(filter);
    Want({0, std::nullopt});
}

void ClientSearchList::RefreshAt(int row) {
    m_model->refresh();
    Want({row, std::nullopt});
}

void ClientSearchList::RefreshAtClient(long long id) {
    m_model->refresh();
    Want({0, id});
}

void ClientSearchList::Want(Wanted wanted) {
    m_wanted = wanted;
    Settle();
    ShowBusy();
}

void ClientSearchList::Settle() {
    // The list is read a page at a time; read on until the wanted row is there or the
    // list ends. Each page may arrive later: settling goes on when it does.
    if (m_settling || !m_wanted) {
        return;
    }
    m_settling = true;
    for (;;) {
        const Wanted wanted = *m_wanted;
        if (!wanted.clientId && wanted.row < m_model->rowCount()) {
            Select(wanted.row);
            break;
        }
        if (wanted.clientId) {
            int found = -1;
            for (int row = 0; row < m_model->rowCount() && found < 0; ++row) {
                if (const auto client = m_model->clientAt(row);
                    client && client->id == *wanted.clientId) {
                    found = row;
                }
            }
            if (found >= 0) {
                Select(found);
                break;
            }
        }
        if (m_model->canFetchMore({})) {
            m_model->fetchMore({});
            if (m_model->busy()) {
                m_settling = false;
                return; // settles when the page arrives
            }
            continue;
        }
        if (m_model->busy()) {
            m_settling = false;
            return;
        }
        // The list ended first: its first client, or none in an empty list.
        Select(wanted.clientId || wanted.row != 0 ? 0 : -1);
        break;
    }
    m_wanted.reset();
    m_settling = false;
    emit settled();
}

void ClientSearchList::Select(int row) {
    if (row < 0 || row >= m_model->rowCount()) {
        m_grid->setCurrentIndex({});
        return;
    }
    m_grid->setCurrentIndex(m_model->index(row, 0));
    m_grid->selectRow(row);
}

void ClientSearchList::ShowAnswering(bool answering) {
    m_staleLabel->setText(answering ? QString() : QString::fromLatin1(messages::kListOutOfDate));
}

void ClientSearchList::ShowBusy() {
    m_busyLabel->setText(m_model->busy() ? QStringLiteral("Searching...") : QString());
}

} // namespace ori9
