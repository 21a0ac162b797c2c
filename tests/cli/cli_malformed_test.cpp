#include "cli/cli.h"
#include "cli/cli_command.h"
#include "support/cli_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <random>
#include <set>
#include <string>
#include <vector>

namespace ori9 {
namespace {

using Line = std::vector<std::string>;

// Command lines that are each wrong in at least one way, drawn with a fixed seed from the
// real command and option names, so that every run checks the same thousand lines.
class MalformedLines {
  public:
    explicit MalformedLines(unsigned seed) : m_random(seed) {
        for (const CliCommand& command : CliCommands()) {
            for (const CliOption& option : command.options) {
                m_options.insert(option.name);
            }
        }
    }

    std::vector<Line> Make(std::size_t count) {
        std::vector<Line> lines;
        while (lines.size() < count) {
            lines.push_back(OneLine());
        }
        return lines;
    }

  private:
    template <typename T> const T& Pick(const std::vector<T>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(m_random)];
    }
    std::size_t Below(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(m_random);
    }

    std::string Junk() {
        std::string junk;
        for (std::size_t n = 1 + Below(6); n > 0; --n) {
            junk += static_cast<char>(1 + Below(255)); // any byte but NUL
        }
        return junk;
    }

    std::string Value() {
        static const std::vector<std::string> values = {
            "",           " ",          "RAM",         "ram kumar",  "R-M",           "11/11/1999",
            "31/02/2000", "00/00/0000", "1/1/1990",    "29/02/1900", "99/99/9999",    "0",
            "13",         "-5",         "99999999999", "2030",       "Lucky",         "All,Lucky",
            "HEADER=",    "=",          "H9=X",        "Hindi",      "French",        "general",
            "A\tB",       "x\ny",       "--",          "/etc",       "nowhere/at/all"};
        return Below(5) == 0 ? Junk() : Pick(values);
    }

    // One fault that no command accepts.
    Line Fault(const CliCommand& command) {
        std::vector<std::string> single;
        for (const CliOption& option : command.options) {
            if (option.values == 1) {
                single.push_back(option.name);
            }
        }
        switch (Below(6)) {
        case 0: // an option name no command has
            return {Pick(std::vector<std::string>(m_options.begin(), m_options.end())) + "Q"};
        case 1: // a single-value option given twice
            if (!single.empty()) {
                const std::string name = Pick(single);
                return {name, Value(), name, Value()};
            }
            return {"--nothing"};
        case 2: // a word where no word belongs, or no word where one is needed
            return command.positionalCount > 0 ? Line{} : Line{Junk().append("x")};
        case 3: // a date of birth no calendar has
            return {"--dob", Pick(std::vector<std::string>{"31/02/2000", "00/01/1990", "1/1/1990",
                                                           "ab/cd/efgh"})};
        case 4: // a misspelt command
            return {};
        default: // a date option that ends the line without its value
            return {"--dob"};
        }
    }

    Line OneLine() {
        const CliCommand& command = Pick(CliCommands());
        Line line;
        const std::size_t space = command.name.find(' ');
        line.push_back(command.name.substr(0, space));
        if (space != std::string::npos) {
            line.push_back(command.name.substr(space + 1));
        }
        const std::size_t fault = Below(6);
        if (fault == 4) {
            line.front() += "x";
        }
        Line faulty = Fault(command);
        const bool endsLine = faulty == Line{"--dob"};
        for (std::size_t n = Below(5); n > 0; --n) {
            const CliOption& option =
                command.options.empty() ? CliOption{"--nothing", 1, "", ""} : Pick(command.options);
            if (option.name == "--dob" || option.name == "--numbers") {
                continue; // the fault may give --dob; a list from stdin would wait
            }
            line.push_back(option.name);
            for (int v = option.values == kRepeatable ? 1 : option.values; v > 0; --v) {
                line.push_back(Value());
            }
        }
        if (faulty.empty() && command.positionalCount == 0 && fault != 4) {
            faulty = {"--nothing"};
        }
        if (endsLine) {
            line.push_back("--dob");
        } else {
            line.insert(line.begin() + static_cast<long>(1 + Below(line.size())), faulty.begin(),
                        faulty.end());
        }
        return line;
    }

    std::mt19937 m_random;
    std::set<std::string> m_options;
};

std::string Shown(const Line& line) {
    std::string shown;
    for (const std::string& word : line) {
        shown += "[" + word + "] ";
    }
    return shown;
}

TEST(CliMalformed, AThousandBadLinesEachEndWithAMessageAndExitOneOrTwo) {
    const std::vector<Line> lines = MalformedLines(20261213).Make(1000);
    std::set<int> codes;
    for (const Line& line : lines) {
        CliRun run{};
        EXPECT_NO_THROW(run = RunCliWith(line, ShippedContext())) << Shown(line);
        EXPECT_TRUE(run.code == 1 || run.code == 2) << run.code << " " << Shown(line);
        EXPECT_NE(run.err, "") << Shown(line);
        if (!run.out.empty()) { // a refused name or date still shows its JSON object
            EXPECT_TRUE(nlohmann::json::accept(run.out)) << Shown(line);
        }
        codes.insert(run.code);
    }
    EXPECT_EQ(codes, (std::set<int>{1, 2})); // both kinds of fault were met
}

} // namespace
} // namespace ori9
