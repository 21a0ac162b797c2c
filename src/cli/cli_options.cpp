/*
 * Reads and checks the option values that the ori9-cli commands share. A missing option becomes a
 * UsageError and a bad value becomes a Refusal carrying the program's message. Numbers are checked
 * digit by digit before std::stoi sees them. Names pass the control-character check before they
 * are made capitals. Input files are checked by their filesystem status before they are opened, so
 * each refusal states its reason.
 */
#include "cli/cli_options.h"

#include "cli/cli_errors.h"
#include "cli/cli_texts.h"
#include "core/message_texts.h"
#include "records/client_validation.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace ori9 {

namespace {

int WholeNumber(const std::string& text, const std::string& what) {
    // At most six digits keeps std::stoi within int, and a sign, a space or an empty text is
    // refused here rather than thrown by stoi: "2024" gives 2024, "-1" is refused.
    if (text.empty() || text.size() > 6 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        throw Refusal{"Please give a whole number for " + what};
    }
    return std::stoi(text);
}

} // namespace

std::string Required(const CliArgs& args, const std::string& option) {
    const auto value = args.Value(option);
    if (!value) {
        throw UsageError{"missing " + option};
    }
    return *value;
}

Language LanguageOption(const CliArgs& args) {
    // An absent --lang counts as English; any other spelling, such as "english", is a usage error
    // rather than a refusal.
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

std::string PlainText(const std::string& text, const std::string& field) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes below 0x20 (tab, line break) and DEL are refused; bytes of 0x80 and above pass, so
        // UTF-8 Devanagari is kept.
        if (byte < 0x20 || byte == 0x7F) {
            throw Refusal{cli::ControlCharacter(field)};
        }
    }
    return text;
}

std::string NameText(const std::string& text) {
    return CapitalName(PlainText(text, "name"));
}

std::string NameOption(const CliArgs& args, const std::string& option) {
    return NameText(Required(args, option));
}

int MonthOrRefuse(const std::string& text, const char* message) {
    // The digit check comes first so stoi never sees a sign or overflows; "07" becomes 7, while
    // "13" and "0" fail the range test below.
    if (text.empty() || text.size() > 2 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        throw Refusal{message};
    }
    const int month = std::stoi(text);
    if (month < 1 || month > 12) {
        throw Refusal{message};
    }
    return month;
}

std::pair<int, int> YearRangeOrRefuse(const std::string& start, const std::string& end,
                                      const char* reversed) {
    const int startYear = WholeNumber(start, "the start year");
    const int endYear = WholeNumber(end, "the end year");
    // Equal years pass, so 2020 2020 is a one-year range.
    if (endYear < startYear) {
        throw Refusal{reversed};
    }
    return {startYear, endYear};
}

void CheckPeriodOptions(const CliArgs& args) {
    if (args.Has(cli::kYears)) {
        YearRangeOrRefuse(*args.Value(cli::kYears, 0), *args.Value(cli::kYears, 1),
                          messages::kEndYearBeforeStart);
    }
    if (const auto month = args.Value(cli::kMonthly)) {
        MonthOrRefuse(*month, messages::kChooseBirthMonth);
    }
}

std::ifstream OpenInputFile(const std::string& file) {
    std::error_code error;
    // The error_code overload keeps status from throwing; a failed lookup reads as a file that
    // does not exist.
    const auto status = std::filesystem::status(file, error);
    const std::string cannot = "The file " + file + " cannot be read: ";
    if (!std::filesystem::exists(status)) {
        throw Refusal{cannot + "it does not exist"};
    }
    if (std::filesystem::is_directory(status)) {
        throw Refusal{cannot + "it is a folder"};
    }
    if (!std::filesystem::is_regular_file(status)) {
        throw Refusal{cannot + "it is not a regular file"};
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw Refusal{cannot + "permission denied"};
    }
    return in;
}

std::string ReadInputFile(const std::string& file) {
    std::ifstream in = OpenInputFile(file);
    std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        throw Refusal{"The file " + file + " cannot be read: a read error"};
    }
    return content;
}

} // namespace ori9
