#pragma once

#include "records/consultation.h"
#include "store/client_list.h"
#include "store/pg/pg_connection.h"

#include <string>
#include <vector>

// How the server register reads its rows and hands many rows to one statement: shared by
// the parts of PgRegister, kept apart from the screens and commands.
namespace ori9 {

// The columns of a client, for a table or join named `alias`: id, ref_no ... notes.
std::string PgClientColumns(const std::string& alias);
// The client whose columns (as PgClientColumns gives them) begin at `first`.
StoredClient PgClientRow(const PgResult& rows, int row, int first = 0);

// The columns of a consultation: id, client_id, c_date, note, adopted_name, adopted_on,
// fee, paid, follow_up.
inline constexpr const char* kPgConsultationColumns =
    "id, client_id, c_date, note, adopted_name, adopted_on, fee, paid, follow_up";
Consultation PgConsultationRow(const PgResult& rows, int row);

// Appends one element to an array literal ("{" and elements so far), quoted, with its
// quotes and backslashes escaped; NULL for no value.
void AppendPgArrayElement(std::string& array, const PgParam& value);

// Many rows for one statement that takes one array parameter per column (unnest): each
// row's values in column order, handed to `run` in arrays of at most `rowsPerStatement`.
void RunInArrays(PgConnection& connection, const std::string& statement,
                 const std::vector<std::vector<PgParam>>& rows, std::size_t columns,
                 std::size_t rowsPerStatement = 2000);

} // namespace ori9
