#include "cli/cli_args.h"

namespace ori9 {

std::optional<CliArgs> CliArgs::Parse(const std::vector<std::string>& words,
                                      const std::map<std::string, int>& valueCounts,
                                      std::string& error) {
    CliArgs args;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word.rfind("--", 0) != 0 || word.size() == 2) {
            args.m_positional.push_back(word);
            continue;
        }
        const auto known = valueCounts.find(word);
        if (known == valueCounts.end()) {
            error = "unknown option " + word;
            return std::nullopt;
        }
        std::vector<std::string> values;
        for (int n = 0; n < known->second; ++n) {
            if (++i >= words.size()) {
                error = "option " + word + " needs " + std::to_string(known->second) + " value(s)";
                return std::nullopt;
            }
            values.push_back(words[i]);
        }
        args.m_options[word] = values;
    }
    return args;
}

std::optional<std::string> CliArgs::Value(const std::string& option, std::size_t i) const {
    const auto found = m_options.find(option);
    if (found == m_options.end() || i >= found->second.size()) {
        return std::nullopt;
    }
    return found->second[i];
}

} // namespace ori9
