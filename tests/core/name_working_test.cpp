/*
 * Checks WorkingOf, which lays out how a name's total is reached. It gives one entry per counted
 * character with its value, a text of the form "R 2 + A 1 + M 4 = 7", and the total. Each case
 * ties the working to LetterValue and ScanName, so the shown sum matches the computed one.
 */
#include "core/name_number.h"
#include "core/name_working.h"

#include <gtest/gtest.h>

#include <string>

namespace ori9 {
namespace {

TEST(NameWorking, ShowsEachLetterWithItsValueAndTheSum) {
    const NameWorking working = WorkingOf("RAM");
    ASSERT_EQ(working.letters.size(), 3u);
    EXPECT_EQ(working.letters[0].character, 'R');
    EXPECT_EQ(working.letters[0].value, 2);
    EXPECT_EQ(working.text, "R 2 + A 1 + M 4 = 7");
}

// The working adds up to the name total for names with blanks, dots, digits and brackets.
TEST(NameWorking, AddsUpToTheTotalOfEveryName) {
    // Marks add zero and are left out of the working, but digits stay, even 0 as "0 0". A name
    // with nothing counted, such as "..." or "", gives empty text.
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"RAM KUMAR", "R 2 + A 1 + M 4 + K 2 + U 6 + M 4 + A 1 + R 2 = 22"},
        {"R.K. NARAYAN", "R 2 + K 2 + N 5 + A 1 + R 2 + A 1 + Y 1 + A 1 + N 5 = 20"},
        {"  SITA  ", "S 3 + I 1 + T 4 + A 1 = 9"},
        {"A/B (C) 9", "A 1 + B 2 + C 3 + 9 9 = 15"},
        {"ZOE 0", "Z 7 + O 7 + E 5 + 0 0 = 19"},
        {"...", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        const NameWorking working = WorkingOf(c.name);
        EXPECT_EQ(working.text, c.text) << c.name;
        int sum = 0;
        // Each shown value is checked against LetterValue and the values are re-added, so the text
        // cannot drift from the arithmetic.
        for (const LetterWorking& letter : working.letters) {
            EXPECT_EQ(LetterValue(letter.character), letter.value) << c.name;
            sum += letter.value;
        }
        EXPECT_EQ(sum, working.total) << c.name;
        EXPECT_EQ(working.total, ScanName(c.name).total) << c.name;
    }
}

// A refused character ends the working where it ends the total.
TEST(NameWorking, StopsAtTheFirstRefusedCharacter) {
    const NameWorking working = WorkingOf("AB-CD");
    // The working stops at the hyphen: A 1 + B 2 = 3. ScanName's total for the same name must
    // equal that partial sum 3.
    EXPECT_EQ(working.text, "A 1 + B 2 = 3");
    EXPECT_EQ(working.total, ScanName("AB-CD").total);
}

} // namespace
} // namespace ori9
