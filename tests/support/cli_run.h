#pragma once

#include "cli/cli.h"
#include "support/temp_folder.h"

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

// The store folder of this test program: the build's baby-name store and a client store
// of its own (made on first use), so that test programs running at once never share one.
inline std::filesystem::path TestStoreFolder() {
    static const TempFolder folder;
    static const bool linked = [] {
        std::error_code ignored;
        std::filesystem::create_symlink(ORI9_BIN_DIR "/Data/Baby", folder / "Baby", ignored);
        return true;
    }();
    (void)linked;
    return folder.path();
}

// The shipped data and baby names of the build, on 12/12/2026.
inline CliContext ShippedContext(PdfWriter writePdf = nullptr) {
    return CliContext{ORI9_BUILT_DATA, Date{12, 12, 2026}, TestStoreFolder(), std::move(writePdf)};
}

} // namespace ori9
