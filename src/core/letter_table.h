#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ori9 {

// Which values the letters of a name carry. The program's own table is the Chaldean one
// (no letter is worth 9); clients who read Western books ask for the Pythagorean one
// (A=1 ... I=9, J=1 ... R=9, S=1 ... Z=8). The bad name totals and the readings of the
// name totals were written for the program's own table.
enum class LetterTable { Chaldean, Pythagorean };

std::string LetterTableName(LetterTable table); // "chaldean" or "pythagorean"
// The table of a name as LetterTableName writes it, in any letter case; nullopt for others.
std::optional<LetterTable> LetterTableFromName(std::string_view name);

} // namespace ori9
