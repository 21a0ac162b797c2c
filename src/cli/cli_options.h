#pragma once

#include "cli/cli_args.h"
#include "core/date.h"
#include "core/language.h"

#include <string>

// Reading the options every ori9-cli command shares; a bad one throws UsageError or Refusal.
namespace ori9 {

// The option's value; a missing one is a usage error.
std::string Required(const CliArgs& args, const std::string& option);

// --lang English|Hindi, English when it is not given.
Language LanguageOption(const CliArgs& args);

// A date by the date rule; otherwise a refusal with the given message.
Date DateOrRefuse(const std::string& text, const char* message);

} // namespace ori9
