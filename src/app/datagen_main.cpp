// ori9-datagen: builds the shipped data folder from the readable sources in data/.
//
//   ori9-datagen SOURCE_DIR OUTPUT_DIR
//
// English sections come from SOURCE_DIR/english, Hindi sections (UTF-8) from
// SOURCE_DIR/hindi; a file present in both gets the English sections first. Every
// Hindi line must decode back to its source, or the build stops with the line named.
// The closing lines of the lucky-number readings come from SOURCE_DIR/closing_lines.tsv,
// the lucky colours and gems of the birth numbers from birth_numbers.tsv and the share
// sectors from share_sectors.tsv; each is written into both languages. The readings of
// the Lo Shu grid and the Kua number (SOURCE_DIR/numbers) are checked and shipped as written.
#include "core/io_error.h"
#include "core/safe_file_writer.h"
#include "texts/closing_lines.h"
#include "texts/data_authoring.h"
#include "texts/keys.h"
#include "texts/list_tables.h"
#include "texts/number_readings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <utility>

namespace fs = std::filesystem;

namespace {

// A file that is missing or cannot be opened reads as an empty string. The table parsers and
// builders then report it as their own problems.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An output that already holds the same bytes is left alone, so it is not rewritten. A failed
// write is printed and returned as false, so the build goes on and reports everything else.
bool WriteIfChanged(const fs::path& path, const std::string& bytes) {
    if (fs::exists(path) && ReadAll(path) == bytes) {
        return true;
    }
    try {
        ori9::WriteFileSafely(path, ori9::FileKind::ProgramData, bytes);
        return true;
    } catch (const ori9::IoError& error) {
        std::cerr << error.what() << '\n';
        return false;
    }
}

// Lists only the regular files directly in `folder`, by name, in sorted order. A missing folder
// gives an empty set. `extension` includes its dot, as in ".csv".
std::set<std::string> FileNames(const fs::path& folder, const std::string& extension = "") {
    std::set<std::string> names;
    if (!fs::is_directory(folder)) {
        return names;
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() &&
            (extension.empty() || entry.path().extension() == extension)) {
            names.insert(name);
        }
    }
    return names;
}

// Prints each problem after the file's name and is true only when there were none.
bool Report(const std::string& file, const ori9::AuthoringResult& result) {
    for (const std::string& problem : result.problems) {
        std::cerr << file << ": " << problem << "\n";
    }
    return result.problems.empty();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: ori9-datagen SOURCE_DIR OUTPUT_DIR\n";
        return 1;
    }
    const fs::path source = argv[1];
    const fs::path output = argv[2];
    fs::create_directories(output);
    bool ok = true;

    const ori9::ClosingTable closing =
        ori9::ParseClosingTable(ReadAll(source / "closing_lines.tsv"));
    for (const std::string& problem : closing.problems) {
        std::cerr << "closing_lines.tsv: " << problem << "\n";
    }
    // Each check is written before `&& ok`, so it always runs and prints its problems even after
    // an earlier failure. The closing table also needs at least one row.
    ok = closing.problems.empty() && !closing.rows.empty() && ok;
    const ori9::BirthNumberLuckTable luck =
        ori9::ParseBirthNumberLuckTable(ReadAll(source / "birth_numbers.tsv"));
    // Report runs first so the problems are printed. The table must then hold exactly nine rows.
    ok = Report("birth_numbers.tsv", {"", luck.problems}) && luck.rows.size() == 9 && ok;
    const ori9::ShareSectorTable sectors =
        ori9::ParseShareSectorTable(ReadAll(source / "share_sectors.tsv"));
    ok = Report("share_sectors.tsv", {"", sectors.problems}) && sectors.rows.size() == 9 && ok;
    // The source text of a sectioned file, with the table lines put in where they belong.
    const auto withClosingLines = [&](const std::string& name, const std::string& folder,
                                      ori9::Language language) {
        // Captures `ok` by reference, so problems found while inserting lines also fail the build.
        std::string text = ReadAll(source / folder / name);
        if (name == ori9::files::kGeneral2 || name == ori9::files::kShares) {
            const bool general = name == ori9::files::kGeneral2;
            auto inserted =
                ori9::InsertSectionLines(text,
                                         general ? ori9::LuckLinesByKey(luck, language)
                                                 : ori9::SectorLinesByKey(sectors, language),
                                         !general);
            ok = Report(folder + "/" + name, {"", inserted.problems}) && ok;
            return std::move(inserted.source);
        }
        // Only the lucky-number file of the given language gets the closing lines; any other file
        // goes through as read.
        if (name != ori9::LuckyFile(language)) {
            return text;
        }
        auto inserted = ori9::InsertClosingLines(text, closing, language);
        ok = Report(folder + "/" + name, {"", inserted.problems}) && ok;
        return std::move(inserted.source);
    };

    // Names from both language folders, each taken once. The .lines files are left out because
    // they are the sources of the characteristics files built below.
    std::set<std::string> sectioned;
    for (const auto& folder : {"english", "hindi"}) {
        for (const std::string& name : FileNames(source / folder)) {
            if (fs::path(name).extension() != ".lines") {
                sectioned.insert(name);
            }
        }
    }
    for (const std::string& name : sectioned) {
        std::string bytes;
        const fs::path english = source / "english" / name;
        const fs::path hindi = source / "hindi" / name;
        // English comes first. The Hindi part follows after a single newline, and only when an
        // English part was written before it.
        if (fs::exists(english)) {
            const auto built = ori9::BuildEnglishSectioned(
                withClosingLines(name, "english", ori9::Language::English));
            ok = Report("english/" + name, built) && ok;
            bytes += built.bytes;
        }
        if (fs::exists(hindi)) {
            const auto built =
                ori9::BuildHindiSectioned(withClosingLines(name, "hindi", ori9::Language::Hindi));
            ok = Report("hindi/" + name, built) && ok;
            if (!bytes.empty()) {
                bytes += '\n';
            }
            bytes += built.bytes;
        }
        // One output file per name, holding whichever languages had a source.
        ok = WriteIfChanged(output / name, bytes) && ok;
    }

    // Maps each output name to its source file and whether that source is Hindi.
    const std::map<std::string, std::pair<fs::path, bool>> characteristics = {
        {"Sle.txt", {source / "english" / "Sle.lines", false}},
        {"SLh.txt", {source / "hindi" / "SLh.lines", true}},
    };
    for (const auto& [name, from] : characteristics) {
        // A missing source makes nothing and is not counted among the files made. An older output
        // of that name is therefore removed at the end.
        if (!fs::exists(from.first)) {
            continue;
        }
        const std::string text = ReadAll(from.first);
        const auto built = from.second ? ori9::BuildHindiCharacteristics(text)
                                       : ori9::BuildEnglishCharacteristics(text);
        ok = Report(from.first.filename().string(), built) && ok;
        ok = WriteIfChanged(output / name, built.bytes) && ok;
    }

    fs::create_directories(output / "babynames");
    // The baby-name lists are copied byte for byte.
    for (const std::string& name : FileNames(source / "babynames", ".csv")) {
        ok =
            WriteIfChanged(output / "babynames" / name, ReadAll(source / "babynames" / name)) && ok;
    }
    const std::string numberReadings =
        ReadAll(source / ori9::kNumberReadingsFolder / ori9::kNumberReadingsFile);
    fs::create_directories(output / ori9::kNumberReadingsFolder);
    // The readings are parsed only to check them. Report comes first, so when it finds problems
    // the `&&` skips the write and the file is not shipped.
    ok = Report(std::string(ori9::kNumberReadingsFolder) + "/" + ori9::kNumberReadingsFile,
                {"", ori9::ParseNumberReadings(numberReadings).problems}) &&
         WriteIfChanged(output / ori9::kNumberReadingsFolder / ori9::kNumberReadingsFile,
                        numberReadings) &&
         ok;

    // Files that no source makes any more (a renamed or removed source) are removed.
    std::set<std::string> made = sectioned;
    for (const auto& entry : characteristics) {
        if (fs::exists(entry.second.first)) {
            made.insert(entry.first);
        }
    }
    // FileNames lists only regular files, so the babynames and number-readings folders are never
    // removed here. The ".built" marker is kept as well.
    for (const std::string& name : FileNames(output)) {
        if (!made.contains(name) && name != ".built") {
            fs::remove(output / name);
        }
    }
    return ok ? 0 : 1;
}
