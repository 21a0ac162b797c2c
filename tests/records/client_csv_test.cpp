/*
 * Checks the client CSV format in both directions. WriteClientsCsv turns records into a file with
 * an eight-column header and CRLF line ends, and ReadClientsCsv reads a whole file back, refusing
 * all of it at the first bad row with a reason that starts with that row's line number.
 * ReadClientsCsvRows and ClientCsvReader read the same text one row at a time, giving each row's
 * record or reason, and they stop on a wrong header or a quoting fault. Every reader holds fields
 * to the register's own rules: control characters, lengths, blanks, dates, UTF-8 and capitals in
 * the name. A fixed today decides the century of two-digit years.
 */
#include "records/client_csv.h"

#include <gtest/gtest.h>

#include <sstream>

namespace ori9 {
namespace {

// Fixed so that the century given to two-digit years never depends on the day the tests run.
const Date kToday{13, 12, 2026};
// The header of the files written before the Devanagari name was exported; still read.
const std::string kHeader = "REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3\r\n";
const std::string kHeaderError = "the header must be "
                                 "REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3,M_NAME_DEVANAGARI "
                                 "(or without the last column)";

TEST(ClientCsv, WritesAndReadsBackEveryRecordWhateverItsText) {
    // The records hold a comma inside a field, a double quote and an empty ADD2. The third has a
    // name in Windows-1252 bytes beside UTF-8 addresses. The first two give seven values, so their
    // nameDevanagari is left empty.
    const std::vector<ClientRecord> records = {
        {1, "RAM KUMAR", {5, 8, 1975}, {13, 12, 2026}, "12, MALL ROAD", "", "DELHI"},
        {2, "O\"NEIL", {31, 12, 1968}, {1, 1, 2026}, "LINE, \"QUOTED\"", "CAFÉ", "PUNE"},
        {3, "CAF\xC9 GANDHI", {2, 10, 1969}, {1, 1, 2026}, "14 गांधी नगर", "", "नई दिल्ली", "गांधी"},
    };
    const std::string csv = WriteClientsCsv(records);
    // Takes the text up to and including the first line feed, so the check covers the header's
    // CRLF end as well as its eight names.
    EXPECT_EQ(csv.substr(0, csv.find('\n') + 1),
              "REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3,M_NAME_DEVANAGARI\r\n");
    // A field holding a comma is quoted, and an empty field is nothing between two commas. The
    // empty Devanagari name leaves the row ending in a comma before CRLF.
    EXPECT_NE(csv.find("\r\n1,RAM KUMAR,05/08/1975,13/12/2026,\"12, MALL ROAD\",,DELHI,\r\n"),
              std::string::npos);
    // The quote inside the name is doubled and the whole field is wrapped in quotes.
    EXPECT_NE(csv.find("\"O\"\"NEIL\""), std::string::npos);
    EXPECT_NE(csv.find(",CAFÉ,"), std::string::npos);
    // UTF-8 in the file, the name's Windows-1252 letters too.
    EXPECT_NE(csv.find("\r\n3,CAFÉ GANDHI,02/10/1969,01/01/2026,14 गांधी नगर,,नई दिल्ली,गांधी\r\n"),
              std::string::npos);
    const auto read = ReadClientsCsv(csv, kToday);
    ASSERT_TRUE(read.ok()) << read.reason();
    // Comparing the whole vector proves that reading undoes writing, including turning the UTF-8
    // name back into its single-byte form.
    EXPECT_EQ(read.value(), records);
}

TEST(ClientCsv, AFileOfTheOlderSevenColumnsImportsWithoutDevanagariNames) {
    // The seven-column header is still accepted, and the record gets an empty Devanagari name.
    const auto old =
        ReadClientsCsv(kHeader + "4,RAM,05/08/1975,13/12/2026,14 गांधी नगर,,PUNE\r\n", kToday);
    ASSERT_TRUE(old.ok()) << old.reason();
    EXPECT_EQ(old.value(),
              (std::vector<ClientRecord>{
                  {4, "RAM", {5, 8, 1975}, {13, 12, 2026}, "14 गांधी नगर", "", "PUNE", ""}}));
    // The current header with bare line feeds. A last field that is present is kept, and an empty
    // one reads as empty text rather than as a missing column.
    const auto now =
        ReadClientsCsv("REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3,M_NAME_DEVANAGARI\n"
                       "4,RAM,05/08/1975,13/12/2026,A,,PUNE,राम\n"
                       "5,SITA,05/08/1975,13/12/2026,A,,PUNE,\n",
                       kToday);
    ASSERT_TRUE(now.ok()) << now.reason();
    ASSERT_EQ(now.value().size(), 2u);
    EXPECT_EQ(now.value()[0].nameDevanagari, "राम");
    EXPECT_EQ(now.value()[1].nameDevanagari, "");
}

// A register from before every way in kept the same rules may hold a line break: it is
// exported whole, and refused when it comes back.
TEST(ClientCsv, AnOldClientWithALineBreakIsWrittenQuotedAndRefusedOnReading) {
    const std::vector<ClientRecord> records = {
        {1, "RAM", {5, 8, 1975}, {13, 12, 2026}, "A", "", "B"},
        {2, "SITA", {31, 12, 1968}, {1, 1, 2026}, "LINE\r\nBREAK", "", "PUNE"},
    };
    const std::string csv = WriteClientsCsv(records);
    EXPECT_NE(csv.find(",\"LINE\r\nBREAK\",,PUNE,\r\n"), std::string::npos) << csv;
    EXPECT_EQ(ReadClientsCsv(csv, kToday).reason(),
              "line 3: ADD1 holds a control character (a line break, tab, escape or the like)");
}

// What the name box and `clients add` refuse or capitalise, an import refuses or capitalises.
TEST(ClientCsv, ARowIsHeldToTheRulesOfEveryWayIntoTheRegister) {
    // Ending shared by every control-character reason; the column name is put in front of it
    // below.
    const std::string control =
        " holds a control character (a line break, tab, escape or the like)";
    struct Row {
        const char* what;
        std::string row;
        std::string reason; // empty: read, with `name`
        std::string name = "";
    };
    // The NUL row is built with an explicit length of 33, the whole row, because a literal would
    // end at the NUL. The 10 MB name gets the same reason as 121 letters. In the last case the
    // UTF-8 small letters come back as single-byte capitals, and one character stays as typed.
    const std::vector<Row> cases = {
        {"NUL in the name", std::string("2,RA\0M,05/08/1975,13/12/2026,A,,B", 33),
         "M_NAME" + control},
        {"terminal escape in the name", "2,\x1B[2J\x1B]0;OWNED\x07RAM,05/08/1975,13/12/2026,A,,B",
         "M_NAME" + control},
        {"line break inside a quoted name", "2,\"RAM\nKUMAR\",05/08/1975,13/12/2026,A,,B",
         "M_NAME" + control},
        {"carriage return in address 1", "2,RAM,05/08/1975,13/12/2026,\"A\rB\",,C",
         "ADD1" + control},
        {"tab in address 2", "2,RAM,05/08/1975,13/12/2026,A,\"X\tY\",C", "ADD2" + control},
        {"DEL in the city", "2,RAM,05/08/1975,13/12/2026,A,,C\x7F", "ADD3" + control},
        {"a C1 control (U+008D) in address 2", "2,RAM,05/08/1975,13/12/2026,A,\xC2\x8D,C",
         "ADD2" + control},
        {"a name of 10 MB",
         "2," + std::string(10 * 1024 * 1024, 'R') + ",05/08/1975,13/12/2026,A,,B",
         "M_NAME is longer than 120 characters"},
        {"a name of 121 letters", "2," + std::string(121, 'R') + ",05/08/1975,13/12/2026,A,,B",
         "M_NAME is longer than 120 characters"},
        {"an address line of 101 letters",
         "2,RAM,05/08/1975,13/12/2026," + std::string(101, 'A') + ",,B",
         "ADD1 is longer than 100 characters"},
        {"a name of 120 letters", "2," + std::string(120, 'R') + ",05/08/1975,13/12/2026,A,,B", "",
         std::string(120, 'R')},
        {"small letters", "2,ram kumar,05/08/1975,13/12/2026,a,,b", "", "RAM KUMAR"},
        {"small Latin-1 letters", "2,jos\xC3\xA9 \xC3\xA0 \xC3\xB7,05/08/1975,13/12/2026,A,,B", "",
         "JOS\xC9 \xC0 \xF7"},
    };
    for (const Row& c : cases) {
        const auto read = ReadClientsCsv(kHeader + c.row + "\r\n", kToday);
        if (c.reason.empty()) {
            ASSERT_TRUE(read.ok()) << c.what << ": " << read.reason();
            EXPECT_EQ(read.value().at(0).name, c.name) << c.what;
        } else {
            EXPECT_EQ(read.reason(), "line 2: " + c.reason) << c.what;
        }
    }
    // Addresses keep their small letters: only the name is written in capitals.
    EXPECT_EQ(
        ReadClientsCsv(kHeader + "2,ram,05/08/1975,13/12/2026,a,,b\r\n", kToday).value().at(0).add1,
        "a");
}

TEST(ClientCsv, ReadsTheDatesThatMdbExportWrites) {
    // In this form the month comes first and the time is dropped. 12/31/68 becomes 31 December
    // 1968, 03/15/05 becomes 15 March 2005, and the quoted SITA loses its quotes.
    const auto read = ReadClientsCsv("REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3\n"
                                     "7,\"SITA\",12/31/68 00:00:00,03/15/05 10:20:30,A,,B\n",
                                     kToday);
    ASSERT_TRUE(read.ok()) << read.reason();
    ASSERT_EQ(read.value().size(), 1u);
    EXPECT_EQ(read.value()[0].dob, (Date{31, 12, 1968}));
    EXPECT_EQ(read.value()[0].prdDate, (Date{15, 3, 2005}));
}

TEST(ImportDate, ATwoDigitYearIsTheYearInTheHundredYearsUpToToday) {
    // With today 13/12/2026, a two-digit year falls in the hundred years that end today. 12/13/26
    // is today and stays in 2026, while 12/14/26 would be tomorrow and drops to 1926. 02/29/00 is
    // valid because 2000 is a leap year. A four-digit date is read day first.
    const std::vector<std::pair<const char*, Date>> cases = {
        {"12/31/68 00:00:00", {31, 12, 1968}}, {"01/01/26 00:00:00", {1, 1, 2026}},
        {"12/13/26 00:00:00", {13, 12, 2026}}, {"12/14/26 00:00:00", {14, 12, 1926}},
        {"02/29/00 00:00:00", {29, 2, 2000}},  {"05/08/1975", {5, 8, 1975}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ReadImportDate(text, kToday), expected) << text;
    }
    // Refused in turn: month 13, 30 February, the two-digit form without its time, day and month
    // swapped, hour 25, an ISO date, and 29 February in 2001, which is not a leap year.
    for (const char* bad : {"13/01/68 00:00:00", "02/30/68 00:00:00", "12/31/68", "31/12/68",
                            "12/31/68 25:00:00", "1975-08-05", "02/29/01 00:00:00"}) {
        EXPECT_FALSE(ReadImportDate(bad, kToday)) << bad;
    }
}

struct Refusal {
    std::string csv;
    std::size_t line;
    std::string reason;
};

TEST(ClientCsv, OneBadRowRefusesTheWholeFileWithItsLineAndReason) {
    const std::string good = "1,RAM,05/08/1975,13/12/2026,A,,B\r\n";
    const std::vector<Refusal> cases = {
        {"", 1, kHeaderError},
        {"REF,NAME\r\n" + good, 1, kHeaderError},
        {"REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3,M_NAME_DEVANAGARI,MORE\r\n" + good, 1,
         kHeaderError},
        {"REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3,M_NAME_DEVANAGARI\r\n" + good, 2,
         "expected 8 fields, found 7"},
        {kHeader + good + "X,RAM,05/08/1975,13/12/2026,A,,B\r\n", 3,
         "REF_NO is not a whole number"},
        {kHeader + good + "2,RAM,05/08/1975,A,,B\r\n", 3, "expected 7 fields, found 6"},
        {kHeader + "2,,05/08/1975,13/12/2026,A,,B\r\n", 2, "M_NAME is blank"},
        {kHeader + "2,RAM,31/02/1975,13/12/2026,A,,B\r\n", 2,
         "D_O_B is not a date (dd/mm/yyyy or mm/dd/yy hh:mm:ss)"},
        {kHeader + "2,RAM,05/08/1975,,A,,B\r\n", 2,
         "PRD_DATE is not a date (dd/mm/yyyy or mm/dd/yy hh:mm:ss)"},
        {kHeader + "2,RAM,05/08/1975,13/12/2026,,,B\r\n", 2, "ADD1 is blank"},
        {kHeader + "2,RAM,05/08/1975,13/12/2026,A,,\r\n", 2, "ADD3 is blank"},
        {kHeader + good + good + "3,\"RAM,05/08/1975,13/12/2026,A,,B\r\n", 4,
         "a quoted field is not closed"},
        {kHeader + "3,\"RAM\"X,05/08/1975,13/12/2026,A,,B\r\n", 2, "text follows a closing quote"},
        {kHeader + "3,R\"AM,05/08/1975,13/12/2026,A,,B\r\n", 2,
         "a quote inside a field that does not start with one"},
        {kHeader + "3,\xFF,05/08/1975,13/12/2026,A,,B\r\n", 2,
         "M_NAME holds a character the register cannot keep (or is not UTF-8 text)"},
        {kHeader + "3,\xE0\xA4\xB0,05/08/1975,13/12/2026,A,,B\r\n", 2,
         "M_NAME holds a character the register cannot keep (or is not UTF-8 text)"},
        {kHeader + "3,RAM,05/08/1975,13/12/2026,\xE0\xA4,,B\r\n", 2, "ADD1 is not UTF-8 text"},
        {kHeader + "3,RAM,05/08/1975,13/12/2026,A,\xC9,B\r\n", 2, "ADD2 is not UTF-8 text"},
        {"REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3,M_NAME_DEVANAGARI\r\n"
         "3,RAM,05/08/1975,13/12/2026,A,,B,\xFF\r\n",
         2, "M_NAME_DEVANAGARI is not UTF-8 text"},
        // A quoted line break is read as part of its field, which refuses it.
        {kHeader +
             "1,RAM,05/08/1975,13/12/2026,\"A\nB\",,C\r\nZ,RAM,05/08/1975,13/12/2026,A,,B\r\n",
         2, "ADD1 holds a control character (a line break, tab, escape or the like)"},
    };
    for (const Refusal& c : cases) {
        const auto read = ReadClientsCsv(c.csv, kToday);
        EXPECT_FALSE(read.ok()) << c.csv;
        // Only the first fault is told, in the form "line N: reason".
        EXPECT_EQ(read.reason(), "line " + std::to_string(c.line) + ": " + c.reason) << c.csv;
    }
}

TEST(ClientCsv, AcceptsABomBlankLinesLineFeedsAndAHeaderInSmallLetters) {
    // The byte-order mark is dropped, the header matches in small letters, the blank line is
    // skipped and the last row has no line end. A header with no rows is also a good file.
    const auto read = ReadClientsCsv("\xEF\xBB\xBFref_no,m_name,d_o_b,prd_date,add1,add2,"
                                     "add3\n\n1,RAM,05/08/1975,13/12/2026,A,,B",
                                     kToday);
    ASSERT_TRUE(read.ok()) << read.reason();
    EXPECT_EQ(read.value().size(), 1u);
    EXPECT_TRUE(ReadClientsCsv(kHeader, kToday).ok());
}

TEST(ClientCsvRows, ABadRowIsRefusedAloneAndAQuotingFaultEndsTheReading) {
    const std::vector<ClientCsvRow> rows =
        ReadClientsCsvRows(kHeader + "1,RAM,11/11/1999,01/01/2026,A,,B\r\n"
                                     "2,SITA,31/02/1999,01/01/2026,A,,B\r\n"
                                     "3,\"MULTI\r\nLINE\",01/01/1990,01/01/2026,A,,B\r\n"
                                     "x,GITA,01/01/1990,01/01/2026,A,,B\r\n"
                                     "5,MOHAN,01/01/1990,01/01/2026,A,,B\r\n"
                                     "6,\"OPEN,01/01/1990,01/01/2026,A,,B\r\n"
                                     "7,NEVER,01/01/1990,01/01/2026,A,,B\r\n",
                           kToday);
    const struct {
        std::size_t line;
        std::string name; // empty for a refused row
        std::string error;
    } expected[] = {
        {2, "RAM", ""},
        {3, "", "D_O_B is not a date (dd/mm/yyyy or mm/dd/yy hh:mm:ss)"},
        {4, "", "M_NAME holds a control character (a line break, tab, escape or the like)"},
        {6, "", "REF_NO is not a whole number"},
        {7, "MOHAN", ""},
        {8, "", "a quoted field is not closed"},
    };
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].line, expected[i].line) << i;
        // A refused row is compared as an empty name, and an accepted row's reason is expected to
        // be empty.
        EXPECT_EQ(rows[i].record.ok() ? rows[i].record.value().name : "", expected[i].name) << i;
        EXPECT_EQ(rows[i].record.reason(), expected[i].error) << i;
    }
}

TEST(ClientCsvReader, ReadsAStreamARowAtATime) {
    // The physical lines are: header 1, RAM 2, blank 3, the two-line TWO row 4 and 5, SITA 6, GITA
    // 7 and NEVER 8.
    std::istringstream in(
        "\xEF\xBB\xBF" + kHeader + "1,RAM,11/11/1999,01/01/2026,A,,B\r\n\r\n" +
        "2,\"TWO\nLINES\",01/01/1990,01/01/2026,A,,B\n" + "3,SITA,31/02/1999,01/01/2026,A,,B\r\n" +
        "4,\"GITA\"X,01/01/1990,01/01/2026,A,,B\r\n" + "5,NEVER,01/01/1990,01/01/2026,A,,B\r\n");
    ClientCsvReader reader(in, kToday);
    auto row = reader.Next();
    ASSERT_TRUE(row && row->record.ok());
    EXPECT_EQ(row->line, 2u);
    EXPECT_EQ(row->record.value().name, "RAM");
    row = reader.Next();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->line, 4u); // after the blank line
    EXPECT_EQ(row->record.reason(),
              "M_NAME holds a control character (a line break, tab, escape or the like)");
    row = reader.Next();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->line, 6u);
    EXPECT_FALSE(row->record.ok());
    row = reader.Next();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->line, 7u);
    EXPECT_EQ(row->record.reason(), "text follows a closing quote");
    // Text after a closing quote stops the reader, whereas the line break inside quotes only
    // refused its own row. Later calls keep returning nothing.
    EXPECT_FALSE(reader.Next()); // a quoting fault ends the reading
    EXPECT_FALSE(reader.Next());

    // Bytes that only begin like a byte-order mark are text of the header.
    std::istringstream marked("\xEF\xBB" + kHeader);
    ClientCsvReader refused(marked, kToday);
    row = refused.Next();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->line, 1u);
    EXPECT_EQ(row->record.reason(), kHeaderError);
    EXPECT_FALSE(refused.Next());
}

TEST(ClientCsvRows, AWrongHeaderRefusesEverything) {
    for (const std::string csv : {"", "NAME,DOB\r\n1,RAM,11/11/1999,01/01/2026,A,,B\r\n"}) {
        const std::vector<ClientCsvRow> rows = ReadClientsCsvRows(csv, kToday);
        ASSERT_EQ(rows.size(), 1u) << csv;
        EXPECT_EQ(rows[0].line, 1u);
        EXPECT_FALSE(rows[0].record.ok());
        EXPECT_EQ(rows[0].record.reason(), kHeaderError);
    }
}

} // namespace
} // namespace ori9

namespace ori9 {
namespace {

TEST(ClientCsvFormulas, ACellASpreadsheetWouldRunIsWrittenBehindAQuoteAndReadBackUnchanged) {
    struct Case {
        std::string typed;   // the name as stored
        std::string written; // the cell in the file
    };
    // These cases show the rule. One quote is put in front when the text, past any quotes already
    // at its front, starts with =, +, -, @, tab or CR. A plain quoted word, a lone quote and an =
    // later in the text are written as typed. The CR cell is also wrapped in double quotes; the
    // tab cell is not.
    const std::vector<Case> cases = {
        {"=SUM(A1)", "'=SUM(A1)"},    {"+91 98", "'+91 98"},
        {"-5 RAM", "'-5 RAM"},        {"@HOME", "'@HOME"},
        {"\tTAB", "'\tTAB"},          {"\rCR", "\"'\rCR\""},
        {"'=ALREADY", "''=ALREADY"},  {"'PLAIN", "'PLAIN"},
        {"RAM = SITA", "RAM = SITA"}, {"'", "'"},
    };
    for (const Case& one : cases) {
        // The same text fills the name, the three addresses and the Devanagari name, so every text
        // column is held to the guard.
        const std::vector<ClientRecord> records = {{1,
                                                    one.typed,
                                                    {5, 8, 1975},
                                                    {13, 12, 2026},
                                                    one.typed,
                                                    one.typed,
                                                    one.typed,
                                                    one.typed}};
        const std::string csv = WriteClientsCsv(records);
        const std::string row = "1," + one.written + ",05/08/1975,13/12/2026," + one.written + "," +
                                one.written + "," + one.written + "," + one.written + "\r\n";
        EXPECT_NE(csv.find(row), std::string::npos) << one.typed << "\n" << csv;
        const auto read = ReadClientsCsv(csv, {13, 12, 2026});
        if (one.typed.find_first_of("\t\r") != std::string::npos) {
            // Written whole for a register from before the rules; never read back in.
            EXPECT_NE(read.reason().find("holds a control character"), std::string::npos)
                << one.typed;
            continue;
        }
        ASSERT_TRUE(read.ok()) << one.typed << ": " << read.reason();
        EXPECT_EQ(read.value(), records) << one.typed;
    }
}

TEST(ClientCsvFormulas, ImportTakesAwayOnlyTheOneQuoteInFrontOfAFormula) {
    // Reading drops one quote only where the rest starts a formula. '=X loses its quote, 'A keeps
    // it and '''-1 keeps two. =RAW, which has no quote, is taken as it is.
    const auto read = ReadClientsCsv("REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3\r\n"
                                     "1,'=X,05/08/1975,13/12/2026,'A,'''-1,=RAW\r\n",
                                     {13, 12, 2026});
    ASSERT_TRUE(read.ok()) << read.reason();
    EXPECT_EQ(read.value()[0].name, "=X");
    EXPECT_EQ(read.value()[0].add1, "'A");
    EXPECT_EQ(read.value()[0].add2, "''-1");
    EXPECT_EQ(read.value()[0].add3, "=RAW");
}

} // namespace
} // namespace ori9
