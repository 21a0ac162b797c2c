#pragma once

#include "core/date.h"
#include "texts/data_folder.h"
#include "texts/reading_edits.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ori9 {

class PrintDevice;

// Writes a PDF file by running a print job on a painting device; throws IoError when the
// file cannot be written.
using PdfWriter = std::function<void(const std::filesystem::path& file,
                                     const std::function<void(PrintDevice&)>& job)>;

// What a command needs from outside: the data folder, today's date, the folder of the
// stores (Data beside the program; the client store may move to the user's folder) and
// the PDF writer.
struct CliContext {
    std::filesystem::path dataFolder;
    Date today;
    std::filesystem::path storeFolder;
    PdfWriter writePdf = nullptr; // empty when ori9-cli is built without Qt
    // The client register's passphrase, from the environment (ORI9_PASSPHRASE); never
    // taken from an argument, where other users could read it.
    std::optional<std::string> passphrase = std::nullopt;
    // Asks the operator for a passphrase on the terminal, without echo; empty when there
    // is no terminal. Gives nothing when the operator ends the input.
    std::function<std::optional<std::string>(const std::string& prompt)> askPassphrase = nullptr;
    // Reads one secret line (a new passphrase): from the terminal without echo, else
    // from standard input.
    std::function<std::optional<std::string>(const std::string& prompt)> readSecret = nullptr;
    // The edited readings of the store named by --store; none: the shipped texts.
    std::shared_ptr<const ReadingEdits> readingEdits = nullptr;
};

// The data folder as the reading commands read it: with the edits of --store, if given.
inline DataFolder ReadingData(const CliContext& context) {
    DataFolder data(context.dataFolder);
    data.SetEdits(context.readingEdits);
    return data;
}

// Runs one ori9-cli command (args without the program name). Prints one JSON object
// on `out` and returns 0; a refused input prints the program's message on `err` and
// returns 2; a usage error returns 1. The help and the version go to `out` (0). It
// throws nothing: an unexpected failure is a message and 2.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const CliContext& context);

} // namespace ori9
