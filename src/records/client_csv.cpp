#include "records/client_csv.h"

#include "texts/cp1252.h"

#include <algorithm>

namespace ori9 {

namespace {

constexpr std::size_t kFieldCount = 7;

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

void AppendField(std::string& out, const std::string& bytes) {
    const std::string text = Defused(Cp1252ToUtf8(bytes));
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

// Splits RFC 4180 text into rows of fields, remembering the line each row starts on.
struct CsvRow {
    std::size_t line = 0;
    std::vector<std::string> fields;
};

struct CsvRows {
    std::vector<CsvRow> rows;
    std::size_t errorLine = 0;
    std::string error;
};

CsvRows SplitRows(std::string_view text) {
    CsvRows result;
    std::size_t line = 1;
    std::size_t at = 0;
    while (at < text.size()) {
        CsvRow row;
        row.line = line;
        std::string field;
        bool rowDone = false;
        while (!rowDone) {
            field.clear();
            if (at < text.size() && text[at] == '"') {
                ++at;
                while (true) {
                    if (at >= text.size()) {
                        result.errorLine = row.line;
                        result.error = "a quoted field is not closed";
                        return result;
                    }
                    const char c = text[at++];
                    if (c == '"') {
                        if (at < text.size() && text[at] == '"') {
                            field += '"';
                            ++at;
                            continue;
                        }
                        break;
                    }
                    if (c == '\n') {
                        ++line;
                    }
                    field += c;
                }
                if (at < text.size() && text[at] != ',' && text[at] != '\r' && text[at] != '\n') {
                    result.errorLine = line;
                    result.error = "text follows a closing quote";
                    return result;
                }
            } else {
                while (at < text.size() && text[at] != ',' && text[at] != '\r' &&
                       text[at] != '\n') {
                    if (text[at] == '"') {
                        result.errorLine = line;
                        result.error = "a quote inside a field that does not start with one";
                        return result;
                    }
                    field += text[at++];
                }
            }
            row.fields.push_back(field);
            if (at < text.size() && text[at] == ',') {
                ++at;
                continue;
            }
            if (at < text.size() && text[at] == '\r') {
                ++at;
                if (at < text.size() && text[at] == '\n') {
                    ++at;
                }
            } else if (at < text.size() && text[at] == '\n') {
                ++at;
            }
            ++line;
            rowDone = true;
        }
        const bool blankLine = row.fields.size() == 1 && row.fields[0].empty();
        if (!blankLine) {
            result.rows.push_back(std::move(row));
        }
    }
    return result;
}

bool SameHeader(const std::vector<std::string>& fields) {
    std::string joined;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            joined += ',';
        }
        for (const char c : fields[i]) {
            joined += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        }
    }
    return joined == kClientCsvHeader;
}

// One data row as a record, or the reason it is refused.
Result<ClientRecord> RowRecord(const std::vector<std::string>& fields, const Date& today) {
    if (fields.size() != kFieldCount) {
        return Refused{"expected 7 fields, found " + std::to_string(fields.size())};
    }
    static const char* const kNames[kFieldCount] = {"REF_NO", "M_NAME", "D_O_B", "PRD_DATE",
                                                    "ADD1",   "ADD2",   "ADD3"};
    std::vector<std::string> bytes;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        auto converted = Utf8ToCp1252(fields[i]);
        if (!converted) {
            return Refused{std::string(kNames[i]) +
                           " holds a character the register cannot keep (or is not UTF-8 text)"};
        }
        bytes.push_back(std::move(*converted));
    }
    ClientRecord record;
    const auto refNo = ReadRegistrationNumber(bytes[0]);
    if (!refNo) {
        return Refused{"REF_NO is not a whole number"};
    }
    record.refNo = *refNo;
    for (const std::size_t text : {1u, 4u, 5u, 6u}) {
        bytes[text] = Restored(std::move(bytes[text]));
    }
    record.name = bytes[1];
    if (record.name.empty()) {
        return Refused{"M_NAME is blank"};
    }
    const auto dob = ReadImportDate(bytes[2], today);
    if (!dob) {
        return Refused{"D_O_B is not a date (dd/mm/yyyy or mm/dd/yy hh:mm:ss)"};
    }
    record.dob = *dob;
    const auto prdDate = ReadImportDate(bytes[3], today);
    if (!prdDate) {
        return Refused{"PRD_DATE is not a date (dd/mm/yyyy or mm/dd/yy hh:mm:ss)"};
    }
    record.prdDate = *prdDate;
    record.add1 = bytes[4];
    record.add2 = bytes[5];
    record.add3 = bytes[6];
    if (record.add1.empty()) {
        return Refused{"ADD1 is blank"};
    }
    if (record.add3.empty()) {
        return Refused{"ADD3 is blank"};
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
        AppendField(out, record.name);
        out += ',' + FormatDate(record.dob) + ',' + FormatDate(record.prdDate) + ',';
        AppendField(out, record.add1);
        out += ',';
        AppendField(out, record.add2);
        out += ',';
        AppendField(out, record.add3);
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

std::vector<ClientCsvRow> ReadClientsCsvRows(std::string_view utf8, const Date& today) {
    std::vector<ClientCsvRow> result;
    if (utf8.substr(0, 3) == "\xEF\xBB\xBF") {
        utf8.remove_prefix(3);
    }
    const std::string headerError = "the header must be " + std::string(kClientCsvHeader);
    // Rows before a quoting fault are read first, so the lines keep their order.
    const CsvRows rows = SplitRows(utf8);
    if (rows.rows.empty() && rows.errorLine == 0) {
        result.push_back({1, Refused{headerError}});
        return result;
    }
    for (std::size_t i = 0; i < rows.rows.size(); ++i) {
        const CsvRow& row = rows.rows[i];
        if (i == 0) {
            if (!SameHeader(row.fields)) {
                return {{row.line, Refused{headerError}}};
            }
            continue;
        }
        result.push_back({row.line, RowRecord(row.fields, today)});
    }
    if (rows.errorLine != 0) {
        result.push_back({rows.errorLine, Refused{rows.error}});
    }
    return result;
}

Result<std::vector<ClientRecord>> ReadClientsCsv(std::string_view utf8, const Date& today) {
    std::vector<ClientRecord> records;
    for (ClientCsvRow& row : ReadClientsCsvRows(utf8, today)) {
        if (!row.record.ok()) {
            return Refused{"line " + std::to_string(row.line) + ": " + row.record.reason()};
        }
        records.push_back(std::move(row.record).value());
    }
    return records;
}

} // namespace ori9
