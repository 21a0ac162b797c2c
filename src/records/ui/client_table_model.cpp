#include "records/ui/client_table_model.h"

#include "texts/cp1252.h"

namespace ori9 {

namespace {

QString Shown(const std::string& bytes) {
    return QString::fromStdString(Cp1252ToUtf8(bytes));
}

} // namespace

ClientTableModel::ClientTableModel(ClientStore& store, QObject* parent)
    : QAbstractTableModel(parent), m_store(store) {}

void ClientTableModel::setFilter(const ClientFilter& filter) {
    beginResetModel();
    m_filter = filter;
    m_rows.clear();
    m_atEnd = false;
    endResetModel();
}

void ClientTableModel::refresh() {
    setFilter(m_filter);
}

std::optional<StoredClient> ClientTableModel::clientAt(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size()) {
        return std::nullopt;
    }
    return m_rows[static_cast<std::size_t>(row)];
}

int ClientTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ClientTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ClientTableModel::data(const QModelIndex& index, int role) const {
    const auto client = clientAt(index.row());
    if (role != Qt::DisplayRole || !client) {
        return {};
    }
    const ClientRecord& record = client->record;
    switch (index.column()) {
    case RefNo:
        return QString::number(record.refNo);
    case Name:
        return Shown(record.name);
    case DateOfBirth:
        return QString::fromStdString(FormatDate(record.dob));
    case DateOfPrediction:
        return QString::fromStdString(FormatDate(record.prdDate));
    case Add1:
        return Shown(record.add1);
    case Add2:
        return Shown(record.add2);
    case Add3:
        return Shown(record.add3);
    default:
        return {};
    }
}

QVariant ClientTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    static const char* const kHeadings[ColumnCount] = {
        "Ref.  No.", "Name", "Date of Birth", "Date of Prediction", "ADD1", "ADD2", "ADD3"};
    if (section < 0 || section >= ColumnCount) {
        return {};
    }
    return QString::fromLatin1(kHeadings[section]);
}

bool ClientTableModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && !m_atEnd;
}

void ClientTableModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid() || m_atEnd) {
        return;
    }
    std::vector<StoredClient> page;
    try {
        const long long afterId = m_rows.empty() ? 0 : m_rows.back().id;
        page = m_store.Find(m_filter, afterId, kPageSize);
    } catch (const StoreError& error) {
        m_atEnd = true;
        emit storeFailed(QString::fromStdString(error.what()));
        return;
    }
    m_atEnd = page.size() < static_cast<std::size_t>(kPageSize);
    if (page.empty()) {
        return;
    }
    const int first = static_cast<int>(m_rows.size());
    beginInsertRows({}, first, first + static_cast<int>(page.size()) - 1);
    m_rows.insert(m_rows.end(), page.begin(), page.end());
    endInsertRows();
}

} // namespace ori9
