/*
 * Derives the finder's birth number from the typed day, maps a birth number to the name numbers
 * that suit it, and lists the first-alpha groups. Both lists are static and built once, on first
 * use. They are returned by reference, so a caller may keep them for the life of the program.
 */
#include "babynames/baby_number.h"

#include <array>

namespace ori9 {

namespace {

int DigitAt(std::string_view text, std::size_t at) {
    if (at >= text.size() || text[at] < '0' || text[at] > '9') {
        return 0;
    }
    return text[at] - '0';
}

} // namespace

int BabyBirthNumber(std::string_view dayText) {
    // For example, "28" gives 8 + 2 = 10, hence 1, and "7" gives 0 + 7 = 7. "39" gives 12, which
    // is returned unchanged.
    const int sum = DigitAt(dayText, 1) + DigitAt(dayText, 0);
    if (sum == 10) {
        return 1;
    }
    if (sum == 11) {
        return 2;
    }
    return sum;
}

const std::vector<int>& SuitableNumbers(int birthNumber) {
    static const std::array<std::vector<int>, 9> kSuitable = {{
        {1, 4, 8},
        {2, 7, 9},
        {3, 5, 6, 9},
        {1, 4, 8},
        {3, 5, 9},
        {3, 6, 9},
        {2, 6, 7},
        {1, 4, 8},
        {2, 3, 6, 9},
    }};
    static const std::vector<int> kNone;
    if (birthNumber < 1 || birthNumber > 9) {
        return kNone;
    }
    // Birth number 1 reads the first row and 9 the last.
    return kSuitable[static_cast<std::size_t>(birthNumber - 1)];
}

const std::vector<std::string_view>& FirstAlphaGroups() {
    static const std::vector<std::string_view> kGroups = {
        "A", "B", "BH", "C", "CH", "D", "DH", "E", "F", "G", "GH", "H",
        "I", "J", "JH", "K", "KH", "L", "M",  "N", "O", "P", "PH", "Q",
        "R", "S", "SH", "T", "TH", "U", "V",  "W", "X", "Y", "Z"};
    return kGroups;
}

} // namespace ori9
