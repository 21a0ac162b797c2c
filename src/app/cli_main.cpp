// ori9-cli: the command-line front to the numerology rules.
#include "cli/cli.h"
#include "cli/register_access.h"
#include "print/pdf/pdf_writer_module.h"
#include "print/recording_device.h"
#include "store/private_process.h"
#include "store/store_files.h"
#include "texts/data_folder.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

// Builds the date from the local calendar time. The tm fields count months from 0 and years from
// 1900, so tm_mon 11 and tm_year 126 give month 12 and year 2026.
ori9::Date Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return ori9::Date{local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

// /proc/self/exe names the running program even when it was started through a link or the PATH.
// Where it cannot be read, argv0 is made absolute against the current directory instead.
std::filesystem::path ProgramPath(const char* argv0) {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::absolute(argv0) : path;
}

// One line from the terminal with its echo off, or (unless `terminalOnly`) from standard
// input when that is no terminal. Nothing when the input ends first.
std::optional<std::string> ReadSecretLine(const std::string& prompt, bool terminalOnly) {
    // With `terminalOnly`, input that is no terminal gives nothing and nothing is read, so such a
    // secret is never taken from piped input.
    const bool terminal = isatty(STDIN_FILENO) != 0;
    if (!terminal && terminalOnly) {
        return std::nullopt;
    }
    // The settings are kept so that they can be put back. Only ECHO is cleared, and TCSAFLUSH
    // drops any input typed before the prompt.
    termios saved{};
    if (terminal) {
        std::cerr << prompt << std::flush;
        tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::string line;
    const bool read = static_cast<bool>(std::getline(std::cin, line));
    // Echo is restored even when reading failed. The newline stands in for the Enter key the
    // operator pressed, which was not echoed.
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        std::cerr << "\n";
    }
    if (!read) {
        return std::nullopt;
    }
    // A line ending in CR LF loses its trailing CR, so "secret\r" reads as "secret".
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // --layout shows the lines as the PDF breaks them.
    ori9::RecordingDevice::SetDefaultMeasure(ori9::PdfTextMeasureOnDemand());
    const std::filesystem::path program = ProgramPath(argv[0]);
    ori9::KeepProcessPrivate();
    ori9::CliContext context{ori9::ShippedFolder(program, ori9::kShippedDataName),
                             Today(),
                             ori9::ShippedFolder(program, ori9::kStoreFolderName),
                             {}};
    context.passphrase = ori9::PassphraseFromEnvironment();
    // Passphrases are asked only of a terminal; readSecret also accepts piped standard input.
    context.askPassphrase = [](const std::string& prompt) { return ReadSecretLine(prompt, true); };
    context.readSecret = [](const std::string& prompt) { return ReadSecretLine(prompt, false); };
    context.writePdf = ori9::WritePdfFileOnDemand;
    return ori9::RunCli(args, std::cout, std::cerr, context);
}
