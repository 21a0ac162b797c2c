// ori9-cli: the command-line front to the numerology rules.
#include "cli/cli.h"
#include "print/pdf/pdf_device.h"
#include "print/pdf/pdf_file_writer.h"
#include "print/recording_device.h"
#include "store/store_files.h"
#include "texts/data_folder.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <iostream>

namespace {

ori9::Date Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return ori9::Date{local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

std::filesystem::path ProgramPath(const char* argv0) {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::absolute(argv0) : path;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // --layout shows the lines as the PDF breaks them.
    ori9::RecordingDevice::SetDefaultMeasure(ori9::PdfTextMeasure());
    const std::filesystem::path program = ProgramPath(argv[0]);
    ori9::CliContext context{ori9::ShippedFolder(program, ori9::kShippedDataName), Today(),
                             ori9::ShippedFolder(program, ori9::kStoreFolderName),
                             ori9::WritePdfFile};
    return ori9::RunCli(args, std::cout, std::cerr, context);
}
