#include "print/pdf/pdf_file_writer.h"

#include "core/safe_file_writer.h"
#include "print/batch_pool.h"
#include "print/pdf/pdf_device.h"

namespace ori9 {

void WritePdfFile(const std::filesystem::path& file, const std::function<void(PrintDevice&)>& job) {
    SafeFileWriter output(file, FileKind::Pdf);
    PdfDevice device([&output](const unsigned char* data, unsigned int length) {
        return output.TryWrite(data, length);
    });
    job(device);
    device.EndDocument();
    // A failed write is told by its own reason, which the device only repeats.
    if (const Result<> written = device.Written(); !written.ok() && output.written()) {
        throw output.Cannot(written.reason());
    }
    // A full disk can show only when the data reach it. A batch prints another client
    // meanwhile.
    const DiskWait waiting;
    output.Commit();
}

} // namespace ori9
