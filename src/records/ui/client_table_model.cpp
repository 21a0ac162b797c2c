/*
 * Feeds the client grid from the register worker a page at a time. fetchMore asks for the clients
 * that follow the last one listed and appends the answer. setFilter and refresh empty the rows and
 * raise a generation counter, so a page or failure answering an older request is dropped unseen.
 * Only one request is out at a time. Cells decode names from the register's bytes and write dates
 * in a fixed medium form.
 */
#include "records/ui/client_table_model.h"

#include "services/register_worker.h"
#include "codecs/cp1252.h"

#include <iterator>

namespace ori9 {

namespace {

// Most register text is ASCII, which Latin-1 reads the same as Windows-1252.
QString Shown(const std::string& bytes) {
    // The first byte at or above 0x80 sends the whole string through the Windows-1252 conversion.
    // Otherwise Latin-1 reads it unchanged, so "RAM KUMAR" is shown as stored.
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return QString::fromStdString(Cp1252ToUtf8(bytes));
        }
    }
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The medium date form, "05-Aug-1975": the month by name cannot be misread whichever
// way round the reader writes day and month, and the whole year keeps the century of a
// date of birth. Written directly: the grid shows two dates on every row.
QString ShownDate(const Date& date) {
    // Three letters for each month, found at (month - 1) * 3: August, month 8, starts at 21,
    // giving "Aug".
    static const char kMonths[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
    // A month outside 1..12 gives an empty cell rather than an index outside the table.
    if (date.month < 1 || date.month > 12) {
        return {};
    }
    // Eleven characters with no terminator; fromLatin1 is given the length, so none is needed.
    char text[11];
    // put writes the last `digits` digits of value right to left, padding with zeros: day 5
    // becomes "05", year 1975 becomes "1975".
    const auto put = [&text](int at, int value, int digits) {
        for (int i = digits - 1; i >= 0; --i, value /= 10) {
            text[at + i] = static_cast<char>('0' + value % 10);
        }
    };
    put(0, date.day, 2);
    text[2] = '-';
    for (int i = 0; i < 3; ++i) {
        text[3 + i] = kMonths[(date.month - 1) * 3 + i];
    }
    text[6] = '-';
    put(7, date.year, 4);
    return QString::fromLatin1(text, 11);
}

} // namespace

ClientTableModel::ClientTableModel(RegisterWorker& worker, QObject* parent)
    : QAbstractTableModel(parent), m_worker(worker) {}

void ClientTableModel::setFilter(const ClientFilter& filter) {
    beginResetModel();
    m_filter = filter;
    m_rows.clear();
    m_atEnd = false;
    m_busy = false;
    // Any answer still on its way for the previous filter now carries an old generation and is
    // ignored when it lands.
    ++m_generation;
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
    // A flat table: only the invisible root has rows.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ClientTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ClientTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || index.row() < 0 ||
        static_cast<std::size_t>(index.row()) >= m_rows.size()) {
        return {};
    }
    const ClientRecord& record = m_rows[static_cast<std::size_t>(index.row())].record;
    switch (index.column()) {
    case RefNo:
        return QString::number(record.refNo);
    case Name:
        // A name typed in Devanagari is listed with it: "RAM KUMAR (राम कुमार)".
        return record.nameDevanagari.empty()
                   ? Shown(record.name)
                   : Shown(record.name) + QStringLiteral(" (") +
                         QString::fromStdString(record.nameDevanagari) + QStringLiteral(")");
    case DateOfBirth:
        return ShownDate(record.dob);
    case DateOfPrediction:
        return ShownDate(record.prdDate);
    case Add1: // addresses are UTF-8, in any script
        return QString::fromStdString(record.add1);
    case Add2:
        return QString::fromStdString(record.add2);
    case Add3:
        return QString::fromStdString(record.add3);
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
    // No second request while one is out, and none once a short page or a failure has ended the
    // list.
    return !parent.isValid() && !m_atEnd && !m_busy;
}

void ClientTableModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid() || m_atEnd || m_busy) {
        return;
    }
    m_busy = true;
    const int generation = m_generation;
    // The next page is asked for after the id of the last client listed, or after 0 for the first
    // page.
    const long long afterId = m_rows.empty() ? 0 : m_rows.back().id;
    m_worker.Ask(
        this,
        [filter = m_filter, afterId](ClientRegister& reg) {
            return reg.Find(filter, afterId, kPageSize);
        },
        [this, generation](std::vector<StoredClient> page) {
            // Neither m_busy nor the rows are touched, since they belong to the newer request.
            if (generation != m_generation) {
                return; // the list shows another filter by now
            }
            m_busy = false;
            // A page shorter than kPageSize ends the list. A full page leaves more to fetch, even
            // if the next one comes back empty.
            m_atEnd = page.size() < static_cast<std::size_t>(kPageSize);
            if (!page.empty()) {
                const int first = static_cast<int>(m_rows.size());
                beginInsertRows({}, first, first + static_cast<int>(page.size()) - 1);
                m_rows.insert(m_rows.end(), std::make_move_iterator(page.begin()),
                              std::make_move_iterator(page.end()));
                endInsertRows();
            }
            emit pageArrived();
        },
        [this, generation](const QString& message) {
            if (generation != m_generation) {
                return;
            }
            m_busy = false;
            // A failure ends the list so that canFetchMore stops asking again; refresh starts
            // over. pageArrived still fires so that waiting settling and the busy caption move on.
            m_atEnd = true;
            emit storeFailed(message);
            emit pageArrived();
        });
}

} // namespace ori9
