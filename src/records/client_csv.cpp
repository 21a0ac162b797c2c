#include "records/client_csv.h"

#include "codecs/cp1252.h"
#include "records/client_validation.h"

#include <algorithm>
#include <istream>
#include <streambuf>

namespace ori9 {

namespace {

constexpr std::size_t kFieldCount = 8;
constexpr std::size_t kFieldCountWithoutDevanagari = 7;

bool IsDigits(std::string_view text) {
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return !text.empty();
}

int Number(std::string_view digits) {
    int value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
    }
    return value;
}

// A spreadsheet takes a cell that starts with one of these for a formula.
bool StartsLikeFormula(std::string_view text) {
    const std::size_t first = text.find_first_not_of('\'');
    return first != std::string_view::npos &&
           std::string_view("=+-@\t\r").find(text[first]) != std::string_view::npos;
}

// Such a cell is written behind one more quote ('), which a spreadsheet shows as text;
// the quotes already in front are counted in, so that reading takes exactly one away.
std::string Defused(const std::string& text) {
    return StartsLikeFormula(text) ? "'" + text : text;
}

std::string Restored(std::string text) {
    if (text.size() > 1 && text.front() == '\'' && StartsLikeFormula(text)) {
        text.erase(0, 1);
    }
    return text;
}

void AppendField(std::string& out, const std::string& utf8) {
    const std::string text = Defused(utf8);
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

// A row of RFC 4180 fields and the line it starts on.
struct CsvRow {
    std::size_t line = 0;
    std::vector<std::string> fields;
};

} // namespace

// Splits RFC 4180 text into rows of fields, a row at a time, counting lines as it goes.
class ClientCsvReader::Splitter {
  public:
    explicit Splitter(std::streambuf& in) : m_in(in) {
        // A byte-order mark is skipped; bytes that only begin like one are read as text.
        for (const char mark : {'\xEF', '\xBB', '\xBF'}) {
            if (m_in.sgetc() != static_cast<unsigned char>(mark)) {
                return;
            }
            m_pending += static_cast<char>(m_in.sbumpc());
        }
        m_pending.clear();
    }

    bool AtEnd() { return Peek() == kEnd; }

    // Reads the next row; false on a quoting fault, with its line and reason.
    bool Next(CsvRow& row, std::size_t& errorLine, std::string& error) {
        row.line = m_line;
        row.fields.clear();
        std::string field;
        while (true) {
            field.clear();
            const bool read = Peek() == '"' ? QuotedField(field, row.line, errorLine, error)
                                            : PlainField(field, errorLine, error);
            if (!read) {
                return false;
            }
            row.fields.push_back(field);
            const int end = Peek();
            if (end == ',') {
                Bump();
                continue;
            }
            if (end == '\r') {
                Bump();
                if (Peek() == '\n') {
                    Bump();
                }
            } else if (end == '\n') {
                Bump();
            }
            ++m_line;
            return true;
        }
    }

  private:
    static constexpr int kEnd = std::char_traits<char>::eof();

    // A field in quotes, which may hold commas, doubled quotes and line breaks; false when
    // its quote is not closed (the fault is on the row's first line) or text follows it.
    bool QuotedField(std::string& field, std::size_t rowLine, std::size_t& errorLine,
                     std::string& error) {
        Bump();
        while (true) {
            const int c = Bump();
            if (c == kEnd) {
                errorLine = rowLine;
                error = "a quoted field is not closed";
                return false;
            }
            if (c == '"') {
                if (Peek() == '"') {
                    field += '"';
                    Bump();
                    continue;
                }
                break;
            }
            if (c == '\n') {
                ++m_line;
            }
            field += static_cast<char>(c);
        }
        const int next = Peek();
        if (next != kEnd && next != ',' && next != '\r' && next != '\n') {
            errorLine = m_line;
            error = "text follows a closing quote";
            return false;
        }
        return true;
    }

    // A field without quotes, up to the next comma or line end; false on a quote inside.
    bool PlainField(std::string& field, std::size_t& errorLine, std::string& error) {
        for (int c = Peek(); c != kEnd && c != ',' && c != '\r' && c != '\n'; c = Peek()) {
            if (c == '"') {
                errorLine = m_line;
                error = "a quote inside a field that does not start with one";
                return false;
            }
            field += static_cast<char>(Bump());
        }
        return true;
    }

    int Peek() {
        return m_pending.empty() ? m_in.sgetc() : static_cast<unsigned char>(m_pending.front());
    }
    int Bump() {
        if (m_pending.empty()) {
            return m_in.sbumpc();
        }
        const int c = static_cast<unsigned char>(m_pending.front());
        m_pending.erase(0, 1);
        return c;
    }

    std::streambuf& m_in;
    std::string m_pending; // bytes taken while looking for a byte-order mark
    std::size_t m_line = 1;
};

namespace {

// The number of columns of a header this program reads; 0 for any other header.
std::size_t HeaderColumns(const std::vector<std::string>& fields) {
    std::string joined;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            joined += ',';
        }
        for (const char c : fields[i]) {
            joined += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        }
    }
    if (joined == kClientCsvHeader) {
        return kFieldCount;
    }
    return joined == kClientCsvHeaderWithoutDevanagari ? kFieldCountWithoutDevanagari : 0;
}

// The cells of a row, all kFieldCount of them (those a file of fewer columns lacks are
// empty). The name is read as Windows-1252 bytes, the number rules' letters; every other
// text is kept as UTF-8, in any script.
Result<std::vector<std::string>> RowTexts(const std::vector<std::string>& fields) {
    static const char* const kNames[kFieldCount] = {
        "REF_NO", "M_NAME", "D_O_B", "PRD_DATE", "ADD1", "ADD2", "ADD3", "M_NAME_DEVANAGARI"};
    std::vector<std::string> cells(kFieldCount);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i == 1) {
            // The name is kept in capitals, as the name box and `clients add` keep it.
            auto converted = Utf8ToCp1252(CapitalName(fields[i]));
            if (!converted) {
                return Refused{
                    "M_NAME holds a character the register cannot keep (or is not UTF-8 text)"};
            }
            cells[i] = std::move(*converted);
        } else if (!IsUtf8(fields[i])) {
            return Refused{std::string(kNames[i]) + " is not UTF-8 text"};
        } else {
            cells[i] = fields[i];
        }
    }
    return cells;
}

// One data row of a file of `columns` columns as a record, or the reason it is refused.
Result<ClientRecord> RowRecord(const std::vector<std::string>& fields, std::size_t columns,
                               const Date& today) {
    if (fields.size() != columns) {
        return Refused{"expected " + std::to_string(columns) + " fields, found " +
                       std::to_string(fields.size())};
    }
    Result<std::vector<std::string>> texts = RowTexts(fields);
    if (!texts.ok()) {
        return Refused{texts.reason()};
    }
    std::vector<std::string>& cells = texts.value();
    ClientRecord record;
    const auto refNo = ReadRegistrationNumber(cells[0]);
    if (!refNo) {
        return Refused{"REF_NO is not a whole number"};
    }
    record.refNo = *refNo;
    for (const std::size_t text : {1u, 4u, 5u, 6u, 7u}) {
        cells[text] = Restored(std::move(cells[text]));
    }
    record.name = cells[1];
    if (record.name.empty()) {
        return Refused{"M_NAME is blank"};
    }
    const auto dob = ReadImportDate(cells[2], today);
    if (!dob) {
        return Refused{"D_O_B is not a date (dd/mm/yyyy or mm/dd/yy hh:mm:ss)"};
    }
    record.dob = *dob;
    const auto prdDate = ReadImportDate(cells[3], today);
    if (!prdDate) {
        return Refused{"PRD_DATE is not a date (dd/mm/yyyy or mm/dd/yy hh:mm:ss)"};
    }
    record.prdDate = *prdDate;
    record.add1 = cells[4];
    record.add2 = cells[5];
    record.add3 = cells[6];
    if (record.add1.empty()) {
        return Refused{"ADD1 is blank"};
    }
    if (record.add3.empty()) {
        return Refused{"ADD3 is blank"};
    }
    record.nameDevanagari = cells[7];
    // What every way into the register is held to: no control characters, no overlong text.
    if (const Result<> kept = CheckClient(record); !kept.ok()) {
        return Refused{kept.reason()};
    }
    return record;
}

} // namespace

std::string WriteClientsCsv(const std::vector<ClientRecord>& records) {
    std::string out(kClientCsvHeader);
    out += "\r\n";
    for (const ClientRecord& record : records) {
        out += std::to_string(record.refNo);
        out += ',';
        AppendField(out, Cp1252ToUtf8(record.name));
        out += ',' + FormatDate(record.dob) + ',' + FormatDate(record.prdDate) + ',';
        AppendField(out, record.add1);
        out += ',';
        AppendField(out, record.add2);
        out += ',';
        AppendField(out, record.add3);
        out += ',';
        AppendField(out, record.nameDevanagari);
        out += "\r\n";
    }
    return out;
}

std::optional<Date> ReadImportDate(std::string_view text, const Date& today) {
    if (text.size() == 10) {
        return ReadDate(text);
    }
    // mm/dd/yy hh:mm:ss
    if (text.size() != 17 || text[2] != '/' || text[5] != '/' || text[8] != ' ' ||
        text[11] != ':' || text[14] != ':') {
        return std::nullopt;
    }
    for (const std::size_t at : {0u, 3u, 6u, 9u, 12u, 15u}) {
        if (!IsDigits(text.substr(at, 2))) {
            return std::nullopt;
        }
    }
    if (Number(text.substr(9, 2)) > 23 || Number(text.substr(12, 2)) > 59 ||
        Number(text.substr(15, 2)) > 59) {
        return std::nullopt;
    }
    const int twoDigitYear = Number(text.substr(6, 2));
    Date date{Number(text.substr(3, 2)), Number(text.substr(0, 2)),
              today.year / 100 * 100 + twoDigitYear};
    if (date.month < 1 || date.month > 12 || date.day < 1) {
        return std::nullopt;
    }
    // The hundred years up to today: a date after today belongs to the century before.
    if (date > today) {
        date.year -= 100;
    }
    if (!IsCalendarDate(date)) {
        return std::nullopt;
    }
    return date;
}

ClientCsvReader::ClientCsvReader(std::istream& in, const Date& today)
    : m_splitter(std::make_unique<Splitter>(*in.rdbuf())), m_today(today) {}

ClientCsvReader::~ClientCsvReader() = default;

std::optional<ClientCsvRow> ClientCsvReader::Next() {
    const auto last = [this](ClientCsvRow row) {
        m_done = true;
        return std::optional<ClientCsvRow>(std::move(row));
    };
    const std::string headerError =
        "the header must be " + std::string(kClientCsvHeader) + " (or without the last column)";
    CsvRow row;
    while (!m_done) {
        if (m_splitter->AtEnd()) {
            m_done = true;
            return m_headerRead ? std::nullopt : last({1, Refused{headerError}});
        }
        std::size_t errorLine = 0;
        std::string error;
        if (!m_splitter->Next(row, errorLine, error)) {
            return last({errorLine, Refused{error}});
        }
        if (row.fields.size() == 1 && row.fields[0].empty()) {
            continue; // a blank line
        }
        if (!m_headerRead) {
            m_headerRead = true;
            m_columns = HeaderColumns(row.fields);
            if (m_columns == 0) {
                return last({row.line, Refused{headerError}});
            }
            continue;
        }
        return ClientCsvRow{row.line, RowRecord(row.fields, m_columns, m_today)};
    }
    return std::nullopt;
}

namespace {

// Text already in memory, read through the same row reader as a file.
class TextBuffer : public std::streambuf {
  public:
    explicit TextBuffer(std::string_view text) {
        char* begin = const_cast<char*>(text.data()); // only ever read
        setg(begin, begin, begin + text.size());
    }
};

} // namespace

std::vector<ClientCsvRow> ReadClientsCsvRows(std::string_view utf8, const Date& today) {
    TextBuffer buffer(utf8);
    std::istream in(&buffer);
    ClientCsvReader reader(in, today);
    std::vector<ClientCsvRow> result;
    while (auto row = reader.Next()) {
        result.push_back(std::move(*row));
    }
    return result;
}

Result<std::vector<ClientRecord>> ReadClientsCsv(std::string_view utf8, const Date& today) {
    TextBuffer buffer(utf8);
    std::istream in(&buffer);
    ClientCsvReader reader(in, today);
    std::vector<ClientRecord> records;
    while (auto row = reader.Next()) {
        if (!row->record.ok()) {
            return Refused{"line " + std::to_string(row->line) + ": " + row->record.reason()};
        }
        records.push_back(std::move(row->record).value());
    }
    return records;
}

} // namespace ori9
