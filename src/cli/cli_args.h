#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ori9 {

// Command-line words split into positional words and "--name value..." options.
// `valueCounts` says how many values each option takes (0 for a flag).
class CliArgs {
  public:
    static std::optional<CliArgs> Parse(const std::vector<std::string>& words,
                                        const std::map<std::string, int>& valueCounts,
                                        std::string& error);

    const std::vector<std::string>& positional() const { return m_positional; }
    bool Has(const std::string& option) const { return m_options.contains(option); }
    // The i-th value of an option, or nullopt when the option was not given.
    std::optional<std::string> Value(const std::string& option, std::size_t i = 0) const;

  private:
    std::vector<std::string> m_positional;
    std::map<std::string, std::vector<std::string>> m_options;
};

} // namespace ori9
