/*
 * Keeps a plain-text copy of a register's letterhead beside the register file and reads it back
 * only while the register's stat stamp is unchanged. StampOf gives device, inode, size,
 * modification and change times, or nothing when the file is missing, is not a regular file, or
 * has a "-journal" beside it. KeepLetterhead writes the first line, the five stamp numbers, the
 * edited-readings flag, seven length-prefixed fields and the last line. KeptLetterhead checks that
 * same layout in the same order against a fresh stamp, so any change to the layout must be made in
 * both.
 */
#include "cli/letterhead_copy.h"

#include "core/io_error.h"
#include "core/safe_file_writer.h"

#include <sys/stat.h>

#include <array>
#include <charconv>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace ori9 {

namespace {

// The copy must start with the first line and end with the last; a file lacking either counts as
// absent or cut short, so a partly written copy is never read.
constexpr std::string_view kFirstLine = "ORI-9 letterhead copy 2\n";
constexpr std::string_view kLastLine = "end\n";
// A register changed less than this long ago is not copied (see the header).
constexpr long long kSettledNs = 2'000'000'000;

// Whole seconds times 1e9 plus the nanoseconds: 12 s and 5 ns give 12000000005.
long long Nanoseconds(const timespec& time) {
    return static_cast<long long>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// This order is the order the numbers are written and checked in; KeepLetterhead and
// KeptLetterhead both walk this array.
std::array<long long, 5> Numbers(const RegisterFileStamp& stamp) {
    return {stamp.device, stamp.inode, stamp.size, stamp.modifiedNs, stamp.changedNs};
}

// Each field as its length in bytes on a line of its own, then its bytes.
void PutField(std::string& out, std::string_view field) {
    // The length comes first, so a field may hold newlines or be empty: "Om\nSai" is written as
    // "6\nOm\nSai", and an empty field as "0\n".
    out += std::to_string(field.size());
    out += '\n';
    out += field;
}

// Consumes the line through its newline even when parsing fails; true only when the whole line is
// one decimal number, so "12x" or an empty line fail, while "-5" parses.
bool TakeNumber(std::string_view& in, long long& number) {
    const std::size_t end = in.find('\n');
    if (end == std::string_view::npos) {
        return false;
    }
    const char* begin = in.data();
    const auto [stop, error] = std::from_chars(begin, begin + end, number);
    in.remove_prefix(end + 1);
    return error == std::errc() && stop == begin + end;
}

bool TakeField(std::string_view& in, std::string& field) {
    long long size = 0;
    // The length is checked against what remains after its own line, so a field can never read
    // past the end of the input.
    if (!TakeNumber(in, size) || size < 0 || static_cast<unsigned long long>(size) > in.size()) {
        return false;
    }
    field.assign(in.substr(0, static_cast<std::size_t>(size)));
    in.remove_prefix(static_cast<std::size_t>(size));
    return true;
}

} // namespace

// The suffix is appended to the whole name, not put in place of an extension: "base.reg" gives
// "base.reg.letterhead".
std::filesystem::path LetterheadCopyFile(const std::filesystem::path& registerFile) {
    std::filesystem::path copy = registerFile;
    copy += ".letterhead";
    return copy;
}

std::optional<RegisterFileStamp> StampOf(const std::filesystem::path& registerFile) {
    struct stat info {};
    std::filesystem::path journal = registerFile;
    journal += "-journal";
    struct stat unused {};
    // stat follows links while the journal is looked for with lstat, so a journal that is a
    // dangling link still counts as a write under way.
    if (stat(registerFile.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        lstat(journal.c_str(), &unused) == 0) {
        return std::nullopt;
    }
    return RegisterFileStamp{
        static_cast<long long>(info.st_dev), static_cast<long long>(info.st_ino),
        static_cast<long long>(info.st_size), Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim)};
}

std::optional<LetterheadCopy> KeptLetterhead(const std::filesystem::path& registerFile) {
    const auto now = StampOf(registerFile);
    if (!now) {
        return std::nullopt;
    }
    // A missing copy reads as no bytes, which then fails the first-line test.
    std::ifstream file(LetterheadCopyFile(registerFile), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    std::string_view in = bytes;
    if (!in.starts_with(kFirstLine) || !in.ends_with(kLastLine)) {
        return std::nullopt; // none, or not whole
    }
    in.remove_prefix(kFirstLine.size());
    in.remove_suffix(kLastLine.size());
    // The five stamp numbers must each equal the register as it is now; the first mismatch removes
    // the stale copy, ignoring any error from the removal.
    for (const long long expected : Numbers(*now)) {
        long long kept = 0;
        if (!TakeNumber(in, kept) || kept != expected) {
            // The register changed since (a passphrase may have been set): the copy goes.
            std::error_code ignored;
            std::filesystem::remove(LetterheadCopyFile(registerFile), ignored);
            return std::nullopt;
        }
    }
    LetterheadCopy copy;
    long long edited = 0;
    // The flag must be exactly 0 or 1; anything else rejects the copy without removing it.
    if (!TakeNumber(in, edited) || (edited != 0 && edited != 1)) {
        return std::nullopt;
    }
    copy.editedReadings = edited == 1;
    Letterhead& letterhead = copy.letterhead;
    std::string brand;
    // The seven fields are read in the order KeepLetterhead wrote them, the brand as text that
    // ReadBrand then parses into the letterhead.
    for (std::string* field : {&letterhead.header, &letterhead.h1, &letterhead.h2, &letterhead.h3,
                               &letterhead.f1, &letterhead.f2, &brand}) {
        if (!TakeField(in, *field)) {
            return std::nullopt;
        }
    }
    // Any bytes left between the last field and the last line reject the copy.
    if (!in.empty()) {
        return std::nullopt;
    }
    ReadBrand(brand, letterhead);
    return copy;
}

void KeepLetterhead(const std::filesystem::path& registerFile, const RegisterFileStamp& readAt,
                    const LetterheadCopy& copy) {
    const Letterhead& letterhead = copy.letterhead;
    // The stamp is taken again after the read, so a register changed while it was being read no
    // longer equals readAt.
    const auto now = StampOf(registerFile);
    timespec clock{};
    clock_gettime(CLOCK_REALTIME, &clock);
    // With the register modified at 100.5 s and the clock at 101.9 s, the difference is 1.4e9 ns,
    // under 2e9, so no copy is written.
    if (!now || *now != readAt || Nanoseconds(clock) - now->modifiedNs < kSettledNs) {
        return;
    }
    std::string out(kFirstLine);
    for (const long long number : Numbers(readAt)) {
        out += std::to_string(number);
        out += '\n';
    }
    out += copy.editedReadings ? "1\n" : "0\n";
    for (const std::string* field : {&letterhead.header, &letterhead.h1, &letterhead.h2,
                                     &letterhead.h3, &letterhead.f1, &letterhead.f2}) {
        PutField(out, *field);
    }
    PutField(out, BrandText(letterhead));
    out += kLastLine;
    try {
        WriteFileSafely(LetterheadCopyFile(registerFile), FileKind::Register, out);
    } catch (const IoError&) {
        // Not kept: the next print reads the register again.
    }
}

} // namespace ori9
