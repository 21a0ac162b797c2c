#pragma once

#include "core/result.h"

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace ori9 {

// What an import does with a row whose REF_NO a client already holds.
enum class HeldNumbers {
    Refuse,   // the whole file is refused
    Renumber, // the row is stored under a new number
};

// A row an import stored under a new number.
struct RenumberedRow {
    std::size_t line = 0; // the line the row starts on
    long long oldRefNo = 0;
    long long newRefNo = 0;

    friend bool operator==(const RenumberedRow&, const RenumberedRow&) = default;
};

// The numbers an import gives its rows, so that an import never leaves two clients with one
// number. A row keeps its REF_NO unless a client of the register or an earlier row of the
// file holds it; such a row refuses the file or, with Renumber, takes the next number
// above every number of the register and of the file (once those pass the largest number,
// the lowest that none of them holds).
class ImportNumbering {
  public:
    // `fileNumbers`: the REF_NO of every row of the file, read before the import.
    ImportNumbering(HeldNumbers rule, std::vector<long long> fileNumbers);

    // The numbers the register holds as the import begins (in any order, repeats allowed).
    void Begin(std::vector<long long> registerNumbers);

    // The number the row starting on `line` is stored under, or why the file is refused.
    // Rows are given in the order of the file.
    Result<long long> NumberFor(std::size_t line, long long refNo);

    // The rows that took a new number, in the order of the file.
    const std::vector<RenumberedRow>& renumbered() const { return m_renumbered; }

  private:
    bool HeldByRegister(long long number) const;
    // The index of `number` among the file's numbers, or -1.
    long long FileIndex(long long number) const;
    // A number no client, no row of the file and no number given before holds.
    bool Free(long long number) const;
    std::optional<long long> NewNumber();

    HeldNumbers m_rule;
    std::vector<long long> m_register;             // sorted, once
    std::vector<long long> m_fileNumbers;          // sorted, once
    std::vector<std::size_t> m_storedFrom;         // the line stored under it, 0 for none yet
    std::map<long long, std::size_t> m_unforeseen; // numbers of rows the first reading missed
    long long m_next = 1;                          // the next new number to try
    long long m_firstGiven = 1;                    // new numbers from here up to m_next are given
    std::set<long long> m_givenLow;                // new numbers given below the largest number
    long long m_lowest = 1;                        // where the search for a free low number goes on
    std::vector<RenumberedRow> m_renumbered;
};

} // namespace ori9
