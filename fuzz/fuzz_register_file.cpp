// Any damaged copy of a client register: opening it, reading, saving and checking either
// work or fail with a IoError that names the file; nothing crashes, and a copy that
// fails its check never takes a save.
//
// The copies are keyed with a raw key (x'...'), so that the fuzzer spends its time on the
// file rather than in the key derivation, which the input cannot reach anyway.
#include "store/client_store.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

const std::string kRawKey = "x'0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF'";

std::filesystem::path Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ori9-fuzz-XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data()));
    }();
    return folder;
}

ori9::ClientRecord Client(long long refNo) {
    return {
        refNo,  "CLIENT " + std::to_string(refNo), {5, 8, 1975}, {13, 12, 2026}, "12 MALL ROAD", "",
        "DELHI"};
}

// A sound register of a few pages: what the fuzzer's changes start from.
const std::string& Template() {
    static const std::string bytes = [] {
        const std::filesystem::path file = Folder() / "Template";
        {
            ori9::ClientStore store(file, ori9::RegisterOpening::CreateWhenMissing, kRawKey);
            std::vector<ori9::ClientRecord> clients;
            for (int i = 1; i <= 40; ++i) {
                clients.push_back(Client(i));
            }
            store.AppendAll(clients);
        }
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    return bytes;
}

} // namespace

// The input says how to spoil the template: its first two bytes the length to cut it to
// (0: keep it whole), then pairs of a 16-bit place and the byte written there.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes = Template();
    if (size >= 2) {
        const std::size_t cut = (static_cast<std::size_t>(data[0]) << 8 | data[1]) * 16;
        if (cut != 0 && cut < bytes.size()) {
            bytes.resize(cut);
        }
        for (std::size_t i = 2; i + 2 < size && !bytes.empty(); i += 3) {
            const std::size_t at = (static_cast<std::size_t>(data[i]) << 8 | data[i + 1]) * 7;
            bytes[at % bytes.size()] = static_cast<char>(data[i + 2]);
        }
    }
    const std::filesystem::path file = Folder() / "Base";
    std::filesystem::remove(file);
    std::ofstream(file, std::ios::binary) << bytes;
    try {
        ori9::ClientStore store(file, ori9::RegisterOpening::ExistingOnly, kRawKey);
        try {
            store.Find(ori9::ClientFilter::All());
            store.NextReferenceNumber();
        } catch (const ori9::IoError&) {
        }
        const std::string integrity = store.Check().integrity;
        try {
            store.AppendWithNextNumber(Client(0));
            if (integrity != "ok") {
                std::abort(); // a save went into a register that failed its check
            }
        } catch (const ori9::IoError& error) {
            if (std::string(error.what()).find(file.string()) == std::string::npos) {
                std::abort();
            }
        }
    } catch (const ori9::IoError& error) {
        if (std::string(error.what()).find(file.string()) == std::string::npos) {
            std::abort();
        }
    }
    return 0;
}
