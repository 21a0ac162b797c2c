#pragma once

#include "core/result.h"
#include "records/client_record.h"

#include <cstddef>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ori9 {

// The client register as CSV: UTF-8, RFC 4180 quoting, this header row, CRLF line ends.
// A text cell that a spreadsheet would take for a formula (starting with =, +, -, @, tab
// or CR, after any quotes ') is written behind one more quote ', and reading takes
// exactly that quote away again, so what is exported imports unchanged. The name is
// Roman letters (Windows-1252 characters); the addresses and the name in Devanagari may
// hold any character.
inline constexpr std::string_view kClientCsvHeader =
    "REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3,M_NAME_DEVANAGARI";
// The header of the files written before the Devanagari name was exported: read as well,
// each client then without a Devanagari name.
inline constexpr std::string_view kClientCsvHeaderWithoutDevanagari =
    "REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3";

// Writes the records with their dates as dd/mm/yyyy.
std::string WriteClientsCsv(const std::vector<ClientRecord>& records);

// One row of a CSV file read on its own: its record, or why it is refused
// (e.g. "D_O_B is not a date ...").
struct ClientCsvRow {
    std::size_t line = 0; // 1-based line the row starts on
    Result<ClientRecord> record;
};

// Reads a CSV file from a stream a row at a time, so that a file of any length takes no
// more memory than its longest row. Each row is its record or why it is refused, with the
// line it starts on. A wrong header gives one refused row (line 1) and nothing else; a
// quoting fault refuses its line and ends the reading there, since the rows after it cannot
// be told apart. A byte-order mark at the start is skipped; blank lines are passed over.
class ClientCsvReader {
  public:
    ClientCsvReader(std::istream& in, const Date& today);
    ~ClientCsvReader();
    ClientCsvReader(const ClientCsvReader&) = delete;
    ClientCsvReader& operator=(const ClientCsvReader&) = delete;

    // The next row; empty at the end of the file (and after a refusal that ends it).
    std::optional<ClientCsvRow> Next();

  private:
    class Splitter;
    std::unique_ptr<Splitter> m_splitter;
    Date m_today;
    std::size_t m_columns = 0; // of the header read
    bool m_headerRead = false;
    bool m_done = false;
};

// Reads a file row by row, so that a bad row does not stop the others. A wrong header
// gives one refused row (line 1) and nothing else; a quoting fault refuses its line and
// ends the reading there, since the rows after it cannot be told apart.
std::vector<ClientCsvRow> ReadClientsCsvRows(std::string_view utf8, const Date& today);

// Reads a whole file: every record, or the first row at fault as "line 3: why". One bad
// row refuses the whole file. Dates may be dd/mm/yyyy or the "mm/dd/yy hh:mm:ss" form that
// mdb-export writes.
Result<std::vector<ClientRecord>> ReadClientsCsv(std::string_view utf8, const Date& today);

// A date of an imported file. A two-digit year is the year of that form in the hundred
// years up to today: with today in 2026, 12/31/68 is 31/12/1968 and 01/01/26 is 2026.
std::optional<Date> ReadImportDate(std::string_view text, const Date& today);

} // namespace ori9
