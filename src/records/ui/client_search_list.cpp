#include "records/ui/client_search_list.h"

#include "records/ui/client_table_model.h"
#include "services/messages.h"
#include "ui/fonts.h"
#include "ui/upper_case_line_edit.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace ori9 {

ClientSearchList::ClientSearchList(ClientStore& store, Messages& messages,
                                   const QString& refCaption, const QString& nameCaption,
                                   QWidget* parent)
    : QWidget(parent), m_model(new ClientTableModel(store, this)) {
    Text1 = new QLineEdit;
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = new UpperCaseLineEdit;
    Text2->setObjectName(QStringLiteral("Text2"));
    m_grid = new QTableView;
    m_grid->setObjectName(QStringLiteral("clientGrid"));
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->setVisible(false);
    m_grid->setMinimumSize(760, 260);
    // Names and addresses are read whole; the reference number needs little room.
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_grid->horizontalHeader()->setStretchLastSection(true);

    auto* boxes = new QGridLayout;
    boxes->addWidget(new QLabel(refCaption), 0, 0);
    boxes->addWidget(Text1, 1, 0);
    boxes->addWidget(new QLabel(QStringLiteral("or")), 1, 1, Qt::AlignCenter);
    boxes->addWidget(new QLabel(nameCaption), 0, 2);
    boxes->addWidget(Text2, 1, 2);
    auto* caption = new QLabel(QStringLiteral("List of Clients"));
    caption->setFont(CaptionFont(10, true));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(boxes);
    layout->addWidget(caption);
    layout->addWidget(m_grid, 1);

    connect(Text1, &QLineEdit::textChanged, this, [this](const QString& text) {
        Search(text.isEmpty() ? ClientFilter::All() : ClientFilter::RefPrefix(TypedBytes(text)));
    });
    connect(Text2, &QLineEdit::textChanged, this, [this](const QString& text) {
        Search(text.isEmpty() ? ClientFilter::All() : ClientFilter::NamePrefix(TypedBytes(text)));
    });
    connect(m_model, &ClientTableModel::storeFailed, this,
            [&messages](const QString& message) { messages.Inform(message); });
    MakeCurrent(0);
}

std::optional<StoredClient> ClientSearchList::Current() const {
    const int row = CurrentRow();
    return row < 0 ? std::nullopt : m_model->clientAt(row);
}

int ClientSearchList::CurrentRow() const {
    const QModelIndex current = m_grid->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void ClientSearchList::Search(const ClientFilter& filter) {
    m_model->setFilter(filter);
    MakeCurrent(0);
}

void ClientSearchList::RefreshAt(int row) {
    m_model->refresh();
    // The list is read a page at a time; read on until the row is there or the list ends.
    while (row >= m_model->rowCount() && m_model->canFetchMore({})) {
        m_model->fetchMore({});
    }
    MakeCurrent(row < m_model->rowCount() ? row : 0);
}

void ClientSearchList::RefreshAtClient(long long id) {
    m_model->refresh();
    for (int row = 0;; ++row) {
        while (row >= m_model->rowCount() && m_model->canFetchMore({})) {
            m_model->fetchMore({});
        }
        if (row >= m_model->rowCount()) {
            MakeCurrent(0);
            return;
        }
        if (const auto client = m_model->clientAt(row); client && client->id == id) {
            MakeCurrent(row);
            return;
        }
    }
}

void ClientSearchList::MakeCurrent(int row) {
    // The list is read a page at a time; the first page may not be read yet.
    while (row >= m_model->rowCount() && m_model->canFetchMore({})) {
        m_model->fetchMore({});
    }
    if (row < 0 || row >= m_model->rowCount()) {
        m_grid->setCurrentIndex({});
        return;
    }
    m_grid->setCurrentIndex(m_model->index(row, 0));
    m_grid->selectRow(row);
}

} // namespace ori9
