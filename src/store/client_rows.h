#pragma once

#include "store/client_register.h"
#include "store/sqlite_db.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// How the client store reads its rows into clients (the columns of kClientColumns, in
// that order).
namespace ori9 {

inline constexpr const char* kClientColumns =
    "id, REF_NO, M_NAME, D_O_B, PRD_DATE, ADD1, ADD2, ADD3, M_NAME_DEVANAGARI, PHONE, EMAIL, "
    "LANG, NOTES";

// The texts of a row, from M_NAME on, as the register holds them (UTF-8).
inline constexpr int kClientTextColumns = 11;
using ClientRowTexts = std::array<std::string_view, kClientTextColumns>;

// Reads a row into `client`, reusing the room its texts already have: a long list reads
// every client into the same one.
void ReadClientRow(long long id, long long refNo, const ClientRowTexts& texts,
                   StoredClient& client);
void ReadClientRow(const Statement& row, StoredClient& client);
StoredClient RowClient(const Statement& row);

// The rows of a query kept as their bytes, side by side, to be handed out in stored order
// when the query gives them in another (the name index gives them in name order). Cheaper
// than a client each: no text of its own per column, and only ids and places are sorted.
class RowsInStoredOrder {
  public:
    void Keep(const Statement& row);
    // Puts the rows in stored order and reads each into `client` in turn, calling `visit`.
    void Visit(StoredClient& client, const ClientVisitor& visit);
    std::size_t size() const { return m_rows.size(); }

  private:
    struct Row {
        long long id;
        long long refNo;
        std::size_t start; // of its texts in m_bytes, one after the other
        std::array<std::uint32_t, kClientTextColumns> sizes; // a text is at most 1e9 bytes
    };
    void SortById();
    ClientRowTexts Texts(const Row& row) const;

    std::string m_bytes;
    std::vector<Row> m_rows;
};

} // namespace ori9
