/*
 * Reads client rows from a query into StoredClient records, reusing one client's string room for
 * row after row. ReadClientRow sets id and reference number, converts a non-ASCII name from stored
 * text, reads the two dates, and copies the other columns. RowsInStoredOrder holds rows that
 * arrive out of id order. Keep appends each row's texts to one byte buffer and records their
 * sizes. Visit sorts the rows by id and rebuilds each row's texts from the buffer before reading
 * it.
 */
#include "store/client_rows.h"

#include "records/client_record.h"
#include "store/stored_text.h"

#include <algorithm>

namespace ori9 {

namespace {

// ORs every byte together: any byte of 0x80 or above lifts the result past 0x7F, so one accented
// letter makes the text non-ASCII.
bool IsAscii(std::string_view text) {
    unsigned char high = 0;
    for (const char c : text) {
        high |= static_cast<unsigned char>(c); // no early exit: the loop stays vectorised
    }
    return high < 0x80;
}

// The program's bytes of a stored text. ASCII (nearly every name and address) reads the
// same in both and is copied into the room `bytes` already has.
void ReadStoredText(std::string_view stored, std::string& bytes) {
    if (IsAscii(stored)) {
        bytes.assign(stored);
    } else {
        bytes = FromStoredText(std::string(stored));
    }
}

} // namespace

void ReadClientRow(long long id, long long refNo, const ClientRowTexts& texts,
                   StoredClient& client) {
    client.id = id;
    ClientRecord& record = client.record;
    record.refNo = refNo;
    ReadStoredText(texts[0], record.name);
    // A date that does not read becomes Date{} rather than failing the whole row.
    record.dob = ReadIsoDate(texts[1]).value_or(Date{});
    record.prdDate = ReadIsoDate(texts[2]).value_or(Date{});
    record.add1.assign(texts[3]); // addresses are UTF-8, as the register holds them
    record.add2.assign(texts[4]);
    record.add3.assign(texts[5]);
    record.nameDevanagari.assign(texts[6]); // UTF-8 as typed; NULL reads as empty
    record.phone.assign(texts[7]);
    record.email.assign(texts[8]);
    record.language = texts[9] == "Hindi" ? Language::Hindi : Language::English; // NULL: English
    record.notes.assign(texts[10]);
}

namespace {

ClientRowTexts RowTexts(const Statement& row) {
    ClientRowTexts texts;
    for (int column = 0; column < kClientTextColumns; ++column) {
        // Texts start at column 2, after id (0) and REF_NO (1), matching the order of
        // kClientColumns.
        texts[static_cast<std::size_t>(column)] = row.TextView(2 + column);
    }
    return texts;
}

} // namespace

void ReadClientRow(const Statement& row, StoredClient& client) {
    ReadClientRow(row.Int64(0), row.Int64(1), RowTexts(row), client);
}

StoredClient RowClient(const Statement& row) {
    StoredClient client;
    ReadClientRow(row, client);
    return client;
}

void RowsInStoredOrder::Keep(const Statement& row) {
    // start is the buffer's length before this row's texts go in, so the row's texts begin there.
    Row kept{row.Int64(0), row.Int64(1), m_bytes.size(), {}};
    const ClientRowTexts texts = RowTexts(row);
    for (std::size_t column = 0; column < texts.size(); ++column) {
        m_bytes += texts[column];
        kept.sizes[column] = static_cast<std::uint32_t>(texts[column].size());
    }
    m_rows.push_back(kept);
}

void RowsInStoredOrder::Visit(StoredClient& client, const ClientVisitor& visit) {
    SortById();
    for (const Row& row : m_rows) {
        ReadClientRow(row.id, row.refNo, Texts(row), client);
        visit(client);
    }
}

void RowsInStoredOrder::SortById() {
    std::sort(m_rows.begin(), m_rows.end(), [](const Row& a, const Row& b) { return a.id < b.id; });
}

ClientRowTexts RowsInStoredOrder::Texts(const Row& row) const {
    ClientRowTexts texts;
    std::size_t at = row.start;
    for (std::size_t column = 0; column < texts.size(); ++column) {
        // Texts lie back to back: with start 100 and sizes 4 then 10, the name is bytes 100–103
        // and the birth date bytes 104–113.
        texts[column] = std::string_view(m_bytes).substr(at, row.sizes[column]);
        at += row.sizes[column];
    }
    return texts;
}

} // namespace ori9
