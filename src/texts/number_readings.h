#pragma once

#include "core/language.h"
#include "core/lo_shu_grid.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ori9 {

// The readings of the Lo Shu grid (each missing number, each number repeated 2, 3 or 4 and
// more times, each complete plane) and of the Kua numbers' directions. They were written
// for this program in both languages and are shipped as they are written: UTF-8, Hindi
// in Devanagari, one row "key<TAB>English<TAB>Hindi" a reading, in a folder of the data
// folder of their own (every file of the data folder itself is a sectioned file).
inline constexpr const char* kNumberReadingsFolder = "numbers";
inline constexpr const char* kNumberReadingsFile = "number_readings.tsv";

struct NumberReadingTable {
    std::map<std::string, std::array<std::string, 2>, std::less<>> rows; // English, Hindi
    std::vector<std::string> problems; // "line 7: ..." and keys without a reading
};

// Reads the table; lines that are empty or begin with "#" are skipped. Every key of
// NumberReadingKeys() must be there once, with both texts; any other key is a problem.
NumberReadingTable ParseNumberReadings(std::string_view tsv);

// Every key a reading is filed under, in the order the table lists them.
const std::vector<std::string>& NumberReadingKeys();

std::string MissingNumberKey(int number);              // "missing-3"
std::string RepeatedNumberKey(int number, int count);  // "repeated-3-2"; 4 and more share "-4"
std::string PlaneKey(const std::array<int, 3>& plane); // "plane-492"
std::string KuaKey(int kua);                           // "kua-7"

// The keys of a grid's readings: missing numbers, then repeated ones, then complete planes.
std::vector<std::string> LoShuReadingKeys(const LoShuGrid& grid);

class DataFolder;

// The table of the data folder; a missing file is one problem (the caller tells it). The
// practitioner's own wording of a reading (the data folder's edited readings) takes the
// place of the shipped text.
NumberReadingTable LoadNumberReadings(const DataFolder& data);

// A reading kept in the edited readings as a section of kNumberReadingsFile: its key is the
// reading's key with the language's letter, "missing-3E", "plane-492H", and its lines are
// joined with blanks into the reading's one paragraph.
std::string NumberReadingSectionKey(std::string_view key, Language language);

// A plain caption for a reading's key: "Lo Shu grid, missing number 3".
std::string NumberReadingCaption(std::string_view key);

struct NumberReadingSection {
    std::string key;     // the section key, "missing-3E"
    std::string caption; // "Lo Shu grid, missing number 3 — English"
    std::string shipped; // the shipped text (UTF-8)
};

// Every reading of the shipped table as an editable section, key by key in the table's
// order, English before Hindi. None when the file is missing.
std::vector<NumberReadingSection> NumberReadingSections(const DataFolder& data);

// The text of a key in a language; "" for a key the table does not hold.
std::string NumberReadingText(const NumberReadingTable& table, std::string_view key,
                              Language language);

} // namespace ori9
