/*
 * Counts how often each digit appears in six fixed places of a "dd/mm/yyyy" date, then turns those
 * counts into the keys of the repetition readings that apply. RepetitionKeys tests one block of
 * rules per digit, 0 to 9 in turn, so its keys come out in the same order as AllRepetitionKeys
 * lists them. Every digit counted two or more times gives at least one key, so HasRepetition is
 * true exactly when RepetitionKeys returns a non-empty list.
 */
#include "core/repetition.h"

#include <algorithm>

namespace ori9 {

std::array<int, 10> CountBirthDigits(std::string_view dateText) {
    std::array<int, 10> counts{};
    // The separators at 2 and 5 and the century digits at 6 and 7 are skipped: "05/12/1987" counts
    // 0, 5, 1, 2, 8 and 7 once each. A text shorter than ten characters counts only the places it
    // has.
    for (std::size_t position : {0u, 1u, 3u, 4u, 8u, 9u}) {
        if (position < dateText.size() && dateText[position] >= '0' && dateText[position] <= '9') {
            ++counts[static_cast<std::size_t>(dateText[position] - '0')];
        }
    }
    return counts;
}

bool HasRepetition(const std::array<int, 10>& counts) {
    return std::any_of(counts.begin(), counts.end(), [](int count) { return count >= 2; });
}

// Worked case: "11/11/1999" gives four 1s and two 9s, so the keys are REP_1_4, REP_9_2 and
// REP_9_2_1, the last because the 9 rule also looks at the count of 1s.
std::vector<std::string> RepetitionKeys(const std::array<int, 10>& c) {
    std::vector<std::string> keys;
    auto add = [&keys](const char* key) { keys.emplace_back(key); };

    // A rule marked "then" is tested only when the rule it hangs under holds;
    // "otherwise" only when the rule of the same digit above it does not.
    if (c[0] >= 2) {
        add("REP_0_2");
        if (c[2] >= 2)
            add("REP_0_2_2");
    }
    // Only the highest band of a digit fires: four 1s give REP_1_4 alone, never REP_1_3 or REP_1_2
    // as well.
    if (c[1] >= 4) {
        add("REP_1_4");
    } else if (c[1] >= 3) {
        add("REP_1_3");
        if (c[5] >= 2)
            add("REP_1_3_5");
        if (c[6] >= 2)
            add("REP_1_3_6");
    } else if (c[1] >= 2) {
        add("REP_1_2");
    }
    if (c[2] >= 2) {
        add("REP_2_2");
        if (c[5] >= 2)
            add("REP_2_2_5");
    }
    if (c[3] >= 3) {
        add("REP_3_3");
        if (c[9] >= 2)
            add("REP_3_3_9");
        if (c[6] >= 2)
            add("REP_3_2_6");
    } else if (c[3] == 2) {
        add("REP_3_2");
    }
    if (c[4] >= 3) {
        add("REP_4_3");
    } else if (c[4] >= 2) {
        add("REP_4_2");
        if (c[1] >= 2)
            add("REP_4_2_1");
    }
    if (c[5] >= 3) {
        add("REP_5_3");
        if (c[8] >= 2)
            add("REP_5_3_8");
    } else if (c[5] == 2) {
        add("REP_5_2");
    }
    if (c[6] >= 2) {
        add("REP_6_2");
        if (c[8] >= 2)
            add("REP_6_2_8");
        if (c[4] >= 2)
            add("REP_6_2_4");
    }
    if (c[7] >= 2) {
        add("REP_7_2");
        if (c[1] >= 1)
            add("REP_7_2_1");
    }
    if (c[8] >= 2) {
        add("REP_8_2");
        if (c[3] >= 2)
            add("REP_8_2_3");
        if (c[6] >= 2)
            add("REP_8_2_6");
    }
    if (c[9] >= 4) {
        add("REP_9_4");
    } else if (c[9] >= 2) {
        add("REP_9_2");
        if (c[0] >= 2)
            add("REP_9_2_0");
        if (c[5] >= 2)
            add("REP_9_2_5");
        if (c[8] >= 2)
            add("REP_9_2_8");
        if (c[1] >= 4)
            add("REP_9_2_1");
    }
    return keys;
}

const std::vector<std::string>& AllRepetitionKeys() {
    // Built once on the first call and shared by every later caller.
    static const std::vector<std::string> keys = {
        "REP_0_2",   "REP_0_2_2", "REP_1_4",   "REP_1_3",   "REP_1_3_5", "REP_1_3_6", "REP_1_2",
        "REP_2_2",   "REP_2_2_5", "REP_3_3",   "REP_3_3_9", "REP_3_2_6", "REP_3_2",   "REP_4_3",
        "REP_4_2",   "REP_4_2_1", "REP_5_3",   "REP_5_3_8", "REP_5_2",   "REP_6_2",   "REP_6_2_8",
        "REP_6_2_4", "REP_7_2",   "REP_7_2_1", "REP_8_2",   "REP_8_2_3", "REP_8_2_6", "REP_9_4",
        "REP_9_2",   "REP_9_2_0", "REP_9_2_5", "REP_9_2_8", "REP_9_2_1"};
    return keys;
}

} // namespace ori9
