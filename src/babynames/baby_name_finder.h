#pragma once

#include "babynames/baby_name_list.h"
#include "core/result.h"

#include <string>
#include <string_view>
#include <vector>

namespace ori9 {

// The two name lists of the baby-name store.
enum class BabyList { Boys, Girls };

// Exactly "Male" chooses the boys' names; any other text the girls'.
BabyList BabyListForGender(std::string_view genderText);

// The finder's checks: refused with the message of the first that fails. The boxes hold
// "DD", "MM" and "YYYY" before a date is chosen.
Result<> BabyFinderCheck(std::string_view dayText, std::string_view monthText,
                         std::string_view yearText, std::string_view firstAlpha);

// "List for Birth Number: " + birth number + " And First Alpha: " + first alpha.
std::string BabyFinderHeading(int birthNumber, std::string_view firstAlpha);

// The names the finder lists for a birth number and first alpha, from one list in its
// stored order (ascending NameE): the names of that group whose number suits, then, for
// "ALL", every name whose number suits. Empty when nothing suits.
std::vector<BabyName> FindBabyNames(const std::vector<BabyName>& list, int birthNumber,
                                    std::string_view firstAlpha);

// The list lines: two lines of one space, then "   NameE (MeanE)" per name, or
// "   No Data" when none was found. A birth number above 9 gives the two lines only.
std::vector<std::string> BabyFinderLines(int birthNumber, const std::vector<BabyName>& found);

} // namespace ori9
