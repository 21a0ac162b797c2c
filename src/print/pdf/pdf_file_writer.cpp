#include "print/pdf/pdf_file_writer.h"

#include "print/pdf/pdf_device.h"
#include "print/pdf/replacing_file.h"

namespace ori9 {

std::string WritePdfFile(const std::filesystem::path& file,
                         const std::function<void(PrintDevice&)>& job) {
    const std::string refusal = "The PDF file " + file.string() + " cannot be written: ";
    ReplacingFile output(file);
    if (!output.error().empty()) {
        return refusal + output.error();
    }
    PdfDevice device([&output](const unsigned char* data, unsigned int length) {
        return output.Write(data, length);
    });
    job(device);
    device.EndDocument();
    if (!output.error().empty()) {
        return refusal + output.error();
    }
    if (const std::string error = device.error(); !error.empty()) {
        return refusal + error;
    }
    if (!output.Commit()) {
        return refusal + output.error();
    }
    return {};
}

} // namespace ori9
