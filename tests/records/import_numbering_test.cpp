#include "records/client_record.h"
#include "records/import_numbering.h"

#include <gtest/gtest.h>

namespace ori9 {
namespace {

// The file's rows in order: their lines and numbers.
struct Row {
    std::size_t line;
    long long refNo;
};

std::vector<long long> NumbersOf(const std::vector<Row>& rows) {
    std::vector<long long> numbers;
    for (const Row& row : rows) {
        numbers.push_back(row.refNo);
    }
    return numbers;
}

TEST(ImportNumbering, FreeNumbersAreKept) {
    const std::vector<Row> rows = {{2, 7}, {3, 1}, {4, 12}};
    ImportNumbering numbering(HeldNumbers::Refuse, NumbersOf(rows));
    numbering.Begin({2, 3, 5});
    for (const Row& row : rows) {
        const Result<long long> number = numbering.NumberFor(row.line, row.refNo);
        ASSERT_TRUE(number.ok()) << number.reason();
        EXPECT_EQ(number.value(), row.refNo);
    }
    EXPECT_TRUE(numbering.renumbered().empty());
}

struct RefusalCase {
    const char* what;
    std::vector<long long> held;
    std::vector<Row> rows;
    std::size_t refusedRow; // index of the row refused
    std::string reason;
};

TEST(ImportNumbering, ANumberHeldRefusesTheFileAtItsRow) {
    const std::vector<RefusalCase> cases = {
        {"held by the register",
         {1, 5, 9},
         {{2, 4}, {3, 5}, {4, 6}},
         1,
         "REF_NO 5 is held by a client of the register already"},
        {"held twice by the register",
         {5, 5},
         {{2, 5}},
         0,
         "REF_NO 5 is held by a client of the register already"},
        {"held by an earlier line",
         {},
         {{2, 4}, {3, 8}, {5, 4}},
         2,
         "REF_NO 4 is held by line 2 as well"},
        {"the first of the two is refused first",
         {8},
         {{2, 4}, {3, 8}, {4, 4}},
         1,
         "REF_NO 8 is held by a client of the register already"},
    };
    for (const RefusalCase& c : cases) {
        ImportNumbering numbering(HeldNumbers::Refuse, NumbersOf(c.rows));
        numbering.Begin(c.held);
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            const Result<long long> number = numbering.NumberFor(c.rows[i].line, c.rows[i].refNo);
            if (i < c.refusedRow) {
                EXPECT_TRUE(number.ok()) << c.what << ": " << number.reason();
                continue;
            }
            EXPECT_FALSE(number.ok()) << c.what;
            EXPECT_EQ(number.reason(), c.reason) << c.what;
            break;
        }
    }
}

TEST(ImportNumbering, RenumberedRowsTakeNumbersAboveEveryNumberOfTheRegisterAndTheFile) {
    // The register holds 1 to 3 and 40; the file 2, 7, 2, 50, 3. The second 2 and the 3 are
    // held; 7 and 50 are free; the new numbers come after 50.
    const std::vector<Row> rows = {{2, 2}, {3, 7}, {4, 2}, {5, 50}, {6, 3}};
    ImportNumbering numbering(HeldNumbers::Renumber, NumbersOf(rows));
    numbering.Begin({1, 2, 3, 40});
    std::vector<long long> stored;
    for (const Row& row : rows) {
        const Result<long long> number = numbering.NumberFor(row.line, row.refNo);
        ASSERT_TRUE(number.ok()) << number.reason();
        stored.push_back(number.value());
    }
    EXPECT_EQ(stored, (std::vector<long long>{51, 7, 52, 50, 53}));
    EXPECT_EQ(numbering.renumbered(),
              (std::vector<RenumberedRow>{{2, 2, 51}, {4, 2, 52}, {6, 3, 53}}));
}

TEST(ImportNumbering, ARowOfTheFileKeepsItsNumberWhenAnEarlierRowWasRenumbered) {
    // Line 2's 5 is held; it must not take 6, which line 3 brings.
    const std::vector<Row> rows = {{2, 5}, {3, 6}};
    ImportNumbering numbering(HeldNumbers::Renumber, NumbersOf(rows));
    numbering.Begin({5});
    EXPECT_EQ(numbering.NumberFor(2, 5).value(), 7);
    EXPECT_EQ(numbering.NumberFor(3, 6).value(), 6);
}

TEST(ImportNumbering, PastTheLargestNumberTheLowestFreeOnesAreGiven) {
    const std::vector<Row> rows = {{2, 1}, {3, 1}, {4, 4}, {5, 1}};
    ImportNumbering numbering(HeldNumbers::Renumber, NumbersOf(rows));
    numbering.Begin({2, kLargestReferenceNumber});
    std::vector<long long> stored;
    for (const Row& row : rows) {
        stored.push_back(numbering.NumberFor(row.line, row.refNo).value());
    }
    EXPECT_EQ(stored, (std::vector<long long>{1, 3, 4, 5}));
}

TEST(ImportNumbering, ARowTheFirstReadingDidNotSeeIsHeldAsWell) {
    // The file changed between its two readings: line 3's 9 was not there at first.
    ImportNumbering numbering(HeldNumbers::Refuse, {4});
    numbering.Begin({});
    EXPECT_EQ(numbering.NumberFor(2, 9).value(), 9);
    EXPECT_EQ(numbering.NumberFor(3, 9).reason(), "REF_NO 9 is held by line 2 as well");
}

} // namespace
} // namespace ori9
