// ori9-storegen: builds the baby-name store from the project's name lists.
//
//   ori9-storegen BABYNAMES_DIR OUTPUT_FILE
//
// Reads Mal.csv (boys) and Fem.csv (girls) and writes the encrypted store; a malformed
// list stops the build with its line named.
#include "babynames/baby_name_list.h"
#include "store/baby_store.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

std::optional<std::vector<ori9::BabyName>> ReadList(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << file.string() << ": cannot be read\n";
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto names = ori9::ParseBabyNames(text);
    if (!names.ok()) {
        std::cerr << file.string() << ": " << names.reason() << "\n";
        return std::nullopt;
    }
    return std::move(names).value();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: ori9-storegen BABYNAMES_DIR OUTPUT_FILE\n";
        return 1;
    }
    const fs::path source = argv[1];
    const fs::path output = argv[2];
    const auto boys = ReadList(source / ori9::kBoysNamesFile);
    const auto girls = ReadList(source / ori9::kGirlsNamesFile);
    if (!boys || !girls) {
        return 1;
    }
    try {
        fs::create_directories(output.parent_path());
        ori9::BabyStore::Build(output, *boys, *girls);
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
