// Every PDF the program writes, from the screens and from ori9-cli: the job on the PDF
// device, on A4, into a file that appears only once it is complete.
#pragma once

#include "print/print_device.h"

#include <filesystem>
#include <functional>

namespace ori9 {

// Writes the job as a PDF file through the program's one file writer (SafeFileWriter): only
// where nothing is, over an empty file or over a PDF. Throws IoError with a message for the
// user when the file is refused or cannot be written; nothing is then left under the file's
// name (an older file there stays).
void WritePdfFile(const std::filesystem::path& file, const std::function<void(PrintDevice&)>& job);

} // namespace ori9
