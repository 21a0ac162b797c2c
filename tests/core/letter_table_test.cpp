#include "core/letter_table.h"
#include "core/name_number.h"
#include "core/name_working.h"
#include "core/person.h"

#include <gtest/gtest.h>

namespace ori9 {
namespace {

TEST(PythagoreanTable, CountsTheAlphabetOffInNines) {
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const int values[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4,
                          5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 8};
    for (std::size_t i = 0; i < letters.size(); ++i) {
        EXPECT_EQ(LetterValue(letters[i], LetterTable::Pythagorean), values[i]) << letters[i];
    }
    // Digits, marks and refused characters are the same in both tables.
    EXPECT_EQ(LetterValue('7', LetterTable::Pythagorean), 7);
    EXPECT_EQ(LetterValue('.', LetterTable::Pythagorean), 0);
    EXPECT_FALSE(LetterValue('a', LetterTable::Pythagorean).has_value());
    EXPECT_FALSE(LetterValue('-', LetterTable::Pythagorean).has_value());
}

TEST(PythagoreanTable, NameTotalsWorkedByHand) {
    const struct {
        const char* name;
        int pythagorean;
        int chaldean;
    } cases[] = {
        {"RAM", 14, 7},          // R9 A1 M4 | R2 A1 M4
        {"SITA", 13, 9},         // S1 I9 T2 A1 | S3 I1 T4 A1
        {"KRISHNA", 35, 19},     // K2 R9 I9 S1 H8 N5 A1 | K2 R2 I1 S3 H5 N5 A1
        {"ZOYA", 22, 16},        // Z8 O6 Y7 A1 | Z7 O7 Y1 A1
        {"JOHN SMITH", 44, 35},  // J1 O6 H8 N5 S1 M4 I9 T2 H8 | J1 O7 H5 N5 S3 M4 I1 T4 H5
        {"A.K. SHARMA", 27, 19}, // A1 K2 S1 H8 A1 R9 M4 A1
        {"QUEEN", 26, 22},       // Q8 U3 E5 E5 N5 | Q1 U6 E5 E5 N5
        {"XAVIER", 34, 20},      // X6 A1 V4 I9 E5 R9 | X5 A1 V6 I1 E5 R2
        {"R2D2", 17, 10},        // R9 2 D4 2
        {"VIKRAM", 29, 16},      // V4 I9 K2 R9 A1 M4 | V6 I1 K2 R2 A1 M4
    };
    for (const auto& c : cases) {
        const NameReading pythagorean = ReadName(c.name, LetterTable::Pythagorean);
        EXPECT_TRUE(pythagorean.accepted) << c.name;
        EXPECT_EQ(pythagorean.total, c.pythagorean) << c.name;
        EXPECT_EQ(WorkingOf(c.name, LetterTable::Pythagorean).total, c.pythagorean) << c.name;
        // The program's own table stays the default.
        EXPECT_EQ(ReadName(c.name).total, c.chaldean) << c.name;
    }
}

TEST(PythagoreanTable, TheWorkingShowsTheTablesValues) {
    EXPECT_EQ(WorkingOf("RAM", LetterTable::Pythagorean).text, "R 9 + A 1 + M 4 = 14");
    EXPECT_EQ(WorkingOf("RAM").text, "R 2 + A 1 + M 4 = 7");
}

TEST(LetterTable, NamesReadBackInAnyCase) {
    EXPECT_EQ(LetterTableName(LetterTable::Chaldean), "chaldean");
    EXPECT_EQ(LetterTableName(LetterTable::Pythagorean), "pythagorean");
    EXPECT_EQ(LetterTableFromName("Pythagorean"), LetterTable::Pythagorean);
    EXPECT_EQ(LetterTableFromName("CHALDEAN"), LetterTable::Chaldean);
    EXPECT_FALSE(LetterTableFromName("western").has_value());
    EXPECT_FALSE(LetterTableFromName("").has_value());
}

} // namespace
} // namespace ori9
