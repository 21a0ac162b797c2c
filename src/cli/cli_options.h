#pragma once

#include "cli/cli_args.h"
#include "core/date.h"
#include "core/language.h"

#include <fstream>
#include <string>
#include <utility>

// Reading the options every ori9-cli command shares; a bad one throws UsageError or Refusal.
namespace ori9 {

// The option's value; a missing one is a usage error.
std::string Required(const CliArgs& args, const std::string& option);

// --lang English|Hindi, English when it is not given.
Language LanguageOption(const CliArgs& args);

// A date by the date rule; otherwise a refusal with the given message.
Date DateOrRefuse(const std::string& text, const char* message);

// Typed text with a tab, a line break or another control character is refused, naming
// the field ("name", "address").
std::string PlainText(const std::string& text, const std::string& field);

// A name as the name field makes it: small letters become capitals (UTF-8 in and out),
// and control characters are refused.
std::string NameText(const std::string& text);

// The name option (required), as NameText makes it.
std::string NameOption(const CliArgs& args, const std::string& option);

// A month 1 to 12; anything else is refused with the message.
int MonthOrRefuse(const std::string& text, const char* message);

// A start and an end year, whole numbers with the end not before the start; a reversed
// range is refused with `reversed`.
std::pair<int, int> YearRangeOrRefuse(const std::string& start, const std::string& end,
                                      const char* reversed);

// --years SY EY in order and --monthly SM a month 1 to 12, as the main screen's lists
// allow them; either is refused with the screen's message.
void CheckPeriodOptions(const CliArgs& args);

// The whole of a file the operator names; a folder, a missing or an unreadable file is
// refused with its reason.
std::string ReadInputFile(const std::string& file);
// The same file opened to be read a piece at a time (refused as ReadInputFile refuses it).
std::ifstream OpenInputFile(const std::string& file);

} // namespace ori9
