#pragma once

#include "core/date.h"
#include "texts/data_folder.h"
#include "texts/reading_edits.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace ori9 {

class PrintDevice;

// Writes a PDF file by running a print job on a painting device; returns an error text,
// empty on success. Only builds with Qt have one.
using PdfWriter = std::function<std::string(const std::filesystem::path& file,
                                            const std::function<void(PrintDevice&)>& job)>;

// What a command needs from outside: the data folder, today's date, the folder of the
// stores (Data beside the program; the client store may move to the user's folder) and
// the PDF writer.
struct CliContext {
    std::filesystem::path dataFolder;
    Date today;
    std::filesystem::path storeFolder;
    PdfWriter writePdf = nullptr; // empty when ori9-cli is built without Qt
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
// returns 2; a usage error returns 1.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const CliContext& context);

} // namespace ori9
