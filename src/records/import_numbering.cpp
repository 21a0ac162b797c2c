/*
 * Gives each imported row a registration number that no client of the register and no other row
 * holds. The constructor sorts the file's numbers and drops repeats. Begin must then be called
 * once with the register's numbers before any NumberFor, and rows arrive in file order. NumberFor
 * keeps a row's own number when it is free and records the line that took it. Otherwise it refuses
 * the file, or draws a new number from NewNumber, which searches upward past every known number
 * and then from the bottom.
 */
#include "records/import_numbering.h"

#include "records/client_record.h"

#include <algorithm>
#include <string>

namespace ori9 {

ImportNumbering::ImportNumbering(HeldNumbers rule, std::vector<long long> fileNumbers)
    : m_rule(rule), m_fileNumbers(std::move(fileNumbers)) {
    // Repeats collapse, so a number that appears twice in the file has one slot in m_storedFrom,
    // and the second row using it is caught there.
    std::sort(m_fileNumbers.begin(), m_fileNumbers.end());
    m_fileNumbers.erase(std::unique(m_fileNumbers.begin(), m_fileNumbers.end()),
                        m_fileNumbers.end());
    m_storedFrom.assign(m_fileNumbers.size(), 0);
}

void ImportNumbering::Begin(std::vector<long long> registerNumbers) {
    std::sort(registerNumbers.begin(), registerNumbers.end());
    registerNumbers.erase(std::unique(registerNumbers.begin(), registerNumbers.end()),
                          registerNumbers.end());
    m_register = std::move(registerNumbers);
    long long largest = 0;
    if (!m_register.empty()) {
        largest = m_register.back();
    }
    if (!m_fileNumbers.empty()) {
        largest = std::max(largest, m_fileNumbers.back());
    }
    // New numbers start above both sets: register {5,7} and file {3,5,9} give an m_next of 10.
    m_next = largest + 1;
    m_firstGiven = m_next;
}

bool ImportNumbering::HeldByRegister(long long number) const {
    return std::binary_search(m_register.begin(), m_register.end(), number);
}

long long ImportNumbering::FileIndex(long long number) const {
    const auto found = std::lower_bound(m_fileNumbers.begin(), m_fileNumbers.end(), number);
    if (found == m_fileNumbers.end() || *found != number) {
        return -1;
    }
    return found - m_fileNumbers.begin();
}

bool ImportNumbering::Free(long long number) const {
    // A number of the file stays free for its own row, even before that row is read.
    return !HeldByRegister(number) && FileIndex(number) < 0 && !m_unforeseen.contains(number) &&
           !(number >= m_firstGiven && number < m_next) && !m_givenLow.contains(number);
}

std::optional<long long> ImportNumbering::NewNumber() {
    while (m_next <= kLargestReferenceNumber) {
        const long long candidate = m_next;
        const bool free = Free(candidate);
        // Advancing past a held number too means [m_firstGiven, m_next) covers only numbers that
        // were given or already held, and Free counts all of them as taken.
        ++m_next; // given now, or held already
        if (free) {
            return candidate;
        }
    }
    while (m_lowest <= kLargestReferenceNumber) {
        const long long candidate = m_lowest++;
        if (Free(candidate)) {
            // Low numbers lie outside that range, so each one is remembered on its own.
            m_givenLow.insert(candidate);
            return candidate;
        }
    }
    return std::nullopt;
}

Result<long long> ImportNumbering::NumberFor(std::size_t line, long long refNo) {
    const std::string number = "REF_NO " + std::to_string(refNo);
    std::string heldBy;
    const long long index = FileIndex(refNo);
    const auto unforeseen = m_unforeseen.find(refNo);
    if (HeldByRegister(refNo)) {
        heldBy = number + " is held by a client of the register already";
    } else if (index >= 0 && m_storedFrom[static_cast<std::size_t>(index)] != 0) {
        heldBy = number + " is held by line " +
                 std::to_string(m_storedFrom[static_cast<std::size_t>(index)]) + " as well";
    } else if (unforeseen != m_unforeseen.end()) {
        heldBy = number + " is held by line " + std::to_string(unforeseen->second) + " as well";
    } else if (index < 0 && !Free(refNo)) {
        heldBy = number + " was given to a line before it";
    }
    if (heldBy.empty()) {
        if (index >= 0) {
            m_storedFrom[static_cast<std::size_t>(index)] = line;
        } else {
            m_unforeseen.emplace(refNo, line); // the file changed since it was first read
        }
        return refNo;
    }
    if (m_rule == HeldNumbers::Refuse) {
        return Refused{heldBy};
    }
    const std::optional<long long> fresh = NewNumber();
    if (!fresh) {
        return Refused{heldBy + ", and no registration number is free for it"};
    }
    m_renumbered.push_back({line, refNo, *fresh});
    return *fresh;
}

} // namespace ori9
