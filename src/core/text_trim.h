// Cutting the blanks off the ends of a text: the one trim of the rules.
//
// The program's own texts are padded with spaces only (fixed columns of the data files, the
// register's fields, typed names and dates), so by default only spaces are blanks: a tab or a
// line break inside such a text is an error another check reports, never padding to drop. A list
// read from a file a person edited (a dealer's numbers) also sheds the tabs and carriage returns
// an editor leaves: pass kLineBlanks.
#pragma once

#include <string_view>

namespace ori9 {

inline constexpr std::string_view kSpaces = " ";
inline constexpr std::string_view kLineBlanks = " \t\r";

// `text` without the `blanks` at its end.
constexpr std::string_view TrimEnd(std::string_view text, std::string_view blanks = kSpaces) {
    const auto last = text.find_last_not_of(blanks);
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// `text` without the `blanks` at either end; empty when it is all blanks.
constexpr std::string_view Trim(std::string_view text, std::string_view blanks = kSpaces) {
    const auto first = text.find_first_not_of(blanks);
    return first == std::string_view::npos ? std::string_view()
                                           : TrimEnd(text.substr(first), blanks);
}

} // namespace ori9
