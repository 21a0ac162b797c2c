/*
 * Holds a command's positional words and each option's values, moved in once at construction, and
 * answers lookups in which a missing option, or an index past the option's values, gives nullopt
 * or an empty list.
 */
#include "cli/cli_args.h"

#include <utility>

namespace ori9 {

CliArgs::CliArgs(std::vector<std::string> positional,
                 std::map<std::string, std::vector<std::string>> options)
    : m_positional(std::move(positional)), m_options(std::move(options)) {}

std::optional<std::string> CliArgs::Value(const std::string& option, std::size_t i) const {
    const auto found = m_options.find(option);
    if (found == m_options.end() || i >= found->second.size()) {
        return std::nullopt;
    }
    return found->second[i];
}

std::vector<std::string> CliArgs::Values(const std::string& option) const {
    const auto found = m_options.find(option);
    // A copy of the stored values, so the caller can keep it after this object is gone.
    return found == m_options.end() ? std::vector<std::string>{} : found->second;
}

} // namespace ori9
