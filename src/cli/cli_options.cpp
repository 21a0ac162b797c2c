#include "cli/cli_options.h"

#include "cli/cli_errors.h"
#include "cli/cli_texts.h"

namespace ori9 {

std::string Required(const CliArgs& args, const std::string& option) {
    const auto value = args.Value(option);
    if (!value) {
        throw UsageError{"missing " + option};
    }
    return *value;
}

Language LanguageOption(const CliArgs& args) {
    const std::string text = args.Value(cli::kLang).value_or("English");
    if (text != "English" && text != "Hindi") {
        throw UsageError{"--lang must be English or Hindi"};
    }
    return LanguageFromText(text);
}

Date DateOrRefuse(const std::string& text, const char* message) {
    const auto date = ReadDate(text);
    if (!date) {
        throw Refusal{message};
    }
    return *date;
}

} // namespace ori9
