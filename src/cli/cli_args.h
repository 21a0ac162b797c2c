#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ori9 {

// The parsed words of one command: its positional words and the values of each option
// that was given (none for a flag).
class CliArgs {
  public:
    CliArgs() = default;
    CliArgs(std::vector<std::string> positional,
            std::map<std::string, std::vector<std::string>> options);

    const std::vector<std::string>& positional() const { return m_positional; }
    bool Has(const std::string& option) const { return m_options.contains(option); }
    // The i-th value of an option, or nullopt when the option was not given.
    std::optional<std::string> Value(const std::string& option, std::size_t i = 0) const;
    // Every value of an option, in the order given.
    std::vector<std::string> Values(const std::string& option) const;

  private:
    std::vector<std::string> m_positional;
    std::map<std::string, std::vector<std::string>> m_options;
};

} // namespace ori9
