// Any file offered to the client import, taken all the way into a register: a refused
// file leaves the register as it was; an accepted one is stored whole and reads back as
// it was read, in its order.
#include "records/client_csv.h"
#include "store/client_store.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

// A raw key (x'...'): the fuzzer's time goes to the import, not the key derivation.
const std::string kRawKey = "x'00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDDEEFF'";

ori9::ClientStore& Register() {
    static ori9::ClientStore store = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ori9-fuzz-XXXXXX").string();
        const std::filesystem::path folder = mkdtemp(pattern.data());
        return ori9::ClientStore(folder / "Base", ori9::RegisterOpening::CreateWhenMissing,
                                 kRawKey);
    }();
    return store;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = ori9::ReadClientsCsv(text, {13, 12, 2026});
    const std::vector<ori9::ClientRecord> none;
    const std::vector<ori9::ClientRecord>& records = read.ok() ? read.value() : none;
    ori9::ClientStore& store = Register();
    const std::vector<ori9::StoredClient> before = store.Find(ori9::ClientFilter::All());
    const long long lastId = before.empty() ? 0 : before.back().id;
    if (store.AppendAll(records) != records.size()) {
        std::abort();
    }
    const std::vector<ori9::StoredClient> added = store.Find(ori9::ClientFilter::All(), lastId);
    if (added.size() != records.size()) {
        std::abort();
    }
    for (std::size_t i = 0; i < added.size(); ++i) {
        if (added[i].record != records[i]) {
            std::abort();
        }
    }
    // Keep the register small, so that every run costs the same.
    for (const ori9::StoredClient& client : added) {
        store.Delete(client.id);
    }
    return 0;
}
