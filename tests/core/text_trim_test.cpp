#include "core/text_trim.h"

#include <gtest/gtest.h>

#include <string>

namespace ori9 {
namespace {

struct TrimCase {
    std::string text;
    std::string_view blanks;
    std::string trimmed;
    std::string trimmedEnd;
};

TEST(TextTrim, CutsOnlyTheGivenBlanksAndOnlyAtTheEnds) {
    const TrimCase cases[] = {
        {"  RAM KUMAR  ", kSpaces, "RAM KUMAR", "  RAM KUMAR"},
        {"RAM", kSpaces, "RAM", "RAM"},
        {"", kSpaces, "", ""},
        {"     ", kSpaces, "", ""},
        // By default a tab or a carriage return is no padding: it stays for its own check.
        {"\t12 \r", kSpaces, "\t12 \r", "\t12 \r"},
        {" \t12 A-4\r\n", kSpaces, "\t12 A-4\r\n", " \t12 A-4\r\n"},
        // A line of a list someone edited sheds tabs and carriage returns too.
        {" \t12 A-4 \r", kLineBlanks, "12 A-4", " \t12 A-4"},
        {"\t\r \t", kLineBlanks, "", ""},
        {"\n5\n", kLineBlanks, "\n5\n", "\n5\n"},
        // Non-ASCII bytes (Windows-1252, Hindi font bytes) are never blanks.
        {"\xA0x\xA0", kSpaces, "\xA0x\xA0", "\xA0x\xA0"},
    };
    for (const TrimCase& c : cases) {
        EXPECT_EQ(Trim(c.text, c.blanks), c.trimmed) << '"' << c.text << '"';
        EXPECT_EQ(TrimEnd(c.text, c.blanks), c.trimmedEnd) << '"' << c.text << '"';
    }
}

TEST(TextTrim, TheTrimmedTextIsAViewIntoTheOriginal) {
    const std::string text = "  Aa ";
    const std::string_view trimmed = Trim(text);
    EXPECT_EQ(trimmed.data(), text.data() + 2);
    EXPECT_EQ(TrimEnd(text).data(), text.data());
}

} // namespace
} // namespace ori9
