/*
 * Reads server query results into clients and consultations by fixed column positions, and hands
 * many rows to one statement as array literals. PgClientColumns and PgClientRow share one column
 * order, so a query selecting the first must be read with the second from the same starting
 * column. RunInArrays builds one array literal per column with AppendPgArrayElement and runs the
 * statement once per batch of rows.
 */
#include "store/pg/pg_rows.h"

#include "core/language.h"
#include "store/stored_text.h"

#include <algorithm>

namespace ori9 {

std::string PgClientColumns(const std::string& alias) {
    std::string columns;
    for (const char* column : {"id", "ref_no", "m_name", "d_o_b", "prd_date", "add1", "add2",
                               "add3", "m_name_devanagari", "phone", "email", "lang", "notes"}) {
        // The separator goes only between names: for alias "k" the result begins "k.id, k.ref_no"
        // with no leading comma.
        columns += (columns.empty() ? "" : ", ") + alias + "." + column;
    }
    return columns;
}

// Each field sits at `first` plus its place in PgClientColumns, so a join that selects other
// columns first passes their count, as RelativesOf does with 2.
StoredClient PgClientRow(const PgResult& rows, int row, int first) {
    StoredClient client;
    client.id = rows.Int64(row, first);
    client.record.refNo = rows.Int64(row, first + 1);
    client.record.name = FromStoredText(rows.Text(row, first + 2));
    // A date ReadIsoDate cannot read becomes Date{} instead of failing the whole row.
    client.record.dob = ReadIsoDate(rows.Text(row, first + 3)).value_or(Date{});
    client.record.prdDate = ReadIsoDate(rows.Text(row, first + 4)).value_or(Date{});
    client.record.add1 = rows.Text(row, first + 5);
    client.record.add2 = rows.Text(row, first + 6);
    client.record.add3 = rows.Text(row, first + 7);
    // A null Devanagari name is read as an empty string.
    client.record.nameDevanagari =
        rows.IsNull(row, first + 8) ? std::string() : rows.Text(row, first + 8);
    client.record.phone = rows.Text(row, first + 9);
    client.record.email = rows.Text(row, first + 10);
    client.record.language = LanguageFromText(rows.Text(row, first + 11));
    client.record.notes = rows.Text(row, first + 12);
    return client;
}

// Positions follow kPgConsultationColumns; a null adopted_on or follow_up leaves that optional
// unset.
Consultation PgConsultationRow(const PgResult& rows, int row) {
    Consultation consultation;
    consultation.id = rows.Int64(row, 0);
    consultation.clientId = rows.Int64(row, 1);
    consultation.date = ReadIsoDate(rows.Text(row, 2)).value_or(Date{});
    consultation.note = rows.Text(row, 3);
    consultation.adoptedName = rows.Text(row, 4);
    if (!rows.IsNull(row, 5)) {
        consultation.adoptedOn = ReadIsoDate(rows.Text(row, 5));
    }
    consultation.fee = rows.Int64(row, 6);
    consultation.paid = rows.Int64(row, 7);
    if (!rows.IsNull(row, 8)) {
        consultation.followUp = ReadIsoDate(rows.Text(row, 8));
    }
    return consultation;
}

void AppendPgArrayElement(std::string& array, const PgParam& value) {
    // A size above one means an element already follows the opening brace: "{" takes no comma,
    // while {"a" becomes {"a","b" after a second element.
    if (array.size() > 1) {
        array += ',';
    }
    // An empty PgParam is written as unquoted NULL so the array element is null, not text.
    if (!value) {
        array += "NULL";
        return;
    }
    array += '"';
    for (const char c : *value) {
        if (c == '"' || c == '\\') {
            array += '\\';
        }
        array += c;
    }
    array += '"';
}

void RunInArrays(PgConnection& connection, const std::string& statement,
                 const std::vector<std::vector<PgParam>>& rows, std::size_t columns,
                 std::size_t rowsPerStatement) {
    // Rows go out in batches: 4500 rows at 2000 per statement run three statements, of 2000, 2000
    // and 500 rows.
    for (std::size_t start = 0; start < rows.size(); start += rowsPerStatement) {
        const std::size_t end = std::min(rows.size(), start + rowsPerStatement);
        // One array per column, each row adding one element to every array, so each row needs at
        // least `columns` values.
        std::vector<std::string> arrays(columns, "{");
        for (std::size_t i = start; i < end; ++i) {
            for (std::size_t column = 0; column < columns; ++column) {
                AppendPgArrayElement(arrays[column], rows[i][column]);
            }
        }
        std::vector<PgParam> params;
        for (std::string& array : arrays) {
            params.emplace_back(std::move(array) + "}");
        }
        connection.Run(statement, params);
    }
}

} // namespace ori9
