/*
 * Gathers the option names and refusal texts that several ori9-cli commands share. They are inline
 * constexpr, so every file that includes this header uses one definition without needing a source
 * file.
 */
#pragma once

#include <string>

// The option names and refusal texts that more than one ori9-cli command uses.
namespace ori9::cli {

inline constexpr const char* kName = "--name";
inline constexpr const char* kDob = "--dob";
inline constexpr const char* kLang = "--lang";
inline constexpr const char* kToday = "--today";
inline constexpr const char* kYears = "--years";
inline constexpr const char* kYearly = "--yearly";
inline constexpr const char* kMonthly = "--monthly";
inline constexpr const char* kDaily = "--daily";
inline constexpr const char* kChangeSurname = "--change-surname";

inline constexpr const char* kNoCorrection = "No spelling that sounds the same corrects this name";
// This points the operator to the --change-surname option, whose name is kChangeSurname above.
inline constexpr const char* kNoCorrectionSurnameKept =
    "No spelling that sounds the same corrects this name with the surname kept; "
    "try --change-surname to let the surname change too";

inline constexpr const char* kProperToday = "Please enter a PROPER date for --today - dd/mm/yyyy";

inline constexpr const char* kMonthlyEndYearBeforeStart =
    "The ending year of the Monthly Predictions is before the starting year";

// For example, ControlCharacter("name") gives "The name must not hold tabs, line breaks or other
// control characters".
inline std::string ControlCharacter(const std::string& field) {
    return "The " + field + " must not hold tabs, line breaks or other control characters";
}

// For example, MissingDataFile("x.txt") gives "The file x.txt is not in the data folder".
inline std::string MissingDataFile(const std::string& file) {
    return "The file " + file + " is not in the data folder";
}

} // namespace ori9::cli
