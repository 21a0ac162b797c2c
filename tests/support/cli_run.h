#pragma once

#include "cli/cli.h"

#include <sstream>
#include <string>
#include <vector>

namespace ori9 {

// What one ori9-cli run gave: its exit code and what it wrote to stdout and stderr.
struct CliRun {
    int code;
    std::string out;
    std::string err;
};

inline CliRun RunCliWith(const std::vector<std::string>& args, const CliContext& context) {
    std::ostringstream out, err;
    const int code = RunCli(args, out, err, context);
    return {code, out.str(), err.str()};
}

// The shipped data and stores of the build, on 12/12/2026.
inline CliContext ShippedContext(PdfWriter writePdf = nullptr) {
    return CliContext{ORI9_BUILT_DATA, Date{12, 12, 2026}, ORI9_BIN_DIR "/Data",
                      std::move(writePdf)};
}

} // namespace ori9
