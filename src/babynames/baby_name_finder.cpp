/*
 * Checks the baby-name finder's form, chooses the boys' or girls' list from the gender, and picks
 * the names whose number suits the birth number. The picked names become display lines.
 * FindBabyNames and BabyFinderLines both ask SuitableNumbers, so a birth number with no suitable
 * numbers yields no names and only the two blank lines.
 */
#include "babynames/baby_name_finder.h"

#include "babynames/baby_number.h"

#include <algorithm>

namespace ori9 {

namespace {

bool Suits(const BabyName& name, const std::vector<int>& numbers) {
    return std::find(numbers.begin(), numbers.end(), name.num) != numbers.end();
}

} // namespace

BabyList BabyListForGender(std::string_view genderText) {
    // Any text other than exactly "Male", the empty text included, selects the girls' list.
    return genderText == "Male" ? BabyList::Boys : BabyList::Girls;
}

Result<> BabyFinderCheck(std::string_view dayText, std::string_view monthText,
                         std::string_view yearText, std::string_view firstAlpha) {
    // "DD", "MM" and "YYYY" are the texts of fields not yet filled in. Only the first field
    // missing, in this order, is reported.
    if (dayText == "DD") {
        return Refused{"Enter Date of Birth"};
    }
    if (monthText == "MM") {
        return Refused{"Enter Month of Birth"};
    }
    if (yearText == "YYYY") {
        return Refused{"Enter Year of Birth"};
    }
    if (firstAlpha.empty()) {
        return Refused{"Enter First Alpha for Name"};
    }
    return {};
}

std::string BabyFinderHeading(int birthNumber, std::string_view firstAlpha) {
    return "List for Birth Number: " + std::to_string(birthNumber) +
           " And First Alpha: " + std::string(firstAlpha);
}

std::vector<BabyName> FindBabyNames(const std::vector<BabyName>& list, int birthNumber,
                                    std::string_view firstAlpha) {
    const std::vector<int>& numbers = SuitableNumbers(birthNumber);
    std::vector<BabyName> found;
    if (numbers.empty()) {
        return found;
    }
    for (const BabyName& name : list) {
        if (name.alpha == firstAlpha && Suits(name, numbers)) {
            found.push_back(name);
        }
    }
    // With "ALL", every suited name in the list is added in list order, whatever its first letter.
    if (firstAlpha == "ALL") {
        for (const BabyName& name : list) {
            if (Suits(name, numbers)) {
                found.push_back(name);
            }
        }
    }
    return found;
}

std::vector<std::string> BabyFinderLines(int birthNumber, const std::vector<BabyName>& found) {
    // Two blank lines lead the list. "No Data" appears only when the birth number has suitable
    // numbers but no name matched.
    std::vector<std::string> lines = {" ", " "};
    if (SuitableNumbers(birthNumber).empty()) {
        return lines;
    }
    for (const BabyName& name : found) {
        lines.push_back("   " + name.NameE + " (" + name.MeanE + ")");
    }
    if (found.empty()) {
        lines.push_back("   No Data");
    }
    return lines;
}

} // namespace ori9
