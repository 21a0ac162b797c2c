#include "print/pdf/pdf_file_writer.h"

#include "print/pdf/pdf_device.h"
#include "print/pdf/replacing_file.h"

namespace ori9 {

void WritePdfFile(const std::filesystem::path& file, const std::function<void(PrintDevice&)>& job) {
    ReplacingFile output(file, "The PDF file " + file.string() + " cannot be written: ");
    PdfDevice device([&output](const unsigned char* data, unsigned int length) {
        return output.Write(data, length);
    });
    job(device);
    device.EndDocument();
    // A failed write is told by its own reason, which the device only repeats.
    if (const Result<> written = device.Written(); !written.ok() && output.written()) {
        throw output.Cannot(written.reason());
    }
    output.Commit();
}

} // namespace ori9
