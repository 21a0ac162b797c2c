#include "core/file_kind.h"

#include <algorithm>
#include <array>
#include <string>

namespace ori9 {

namespace {

constexpr std::string_view kSqliteMagic("SQLite format 3\0", 16);
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The register files (store/store_files.h) and the files made beside them: journals, the
// note of the latest backup, a copy being migrated and a rebuilt store.
constexpr std::array<std::string_view, 2> kRegisterFiles = {"Base", "Baby"};
constexpr std::array<std::string_view, 6> kRegisterCompanions = {"",     "-journal",     "-wal",
                                                                 "-shm", ".last-backup", ".part"};

// Files of other programs a backup must not replace either, by their first bytes.
constexpr std::array<std::string_view, 7> kForeignMagics = {"PK\x03\x04",
                                                            "\x89PNG",
                                                            "\xFF\xD8\xFF",
                                                            "GIF8",
                                                            "\x7F"
                                                            "ELF",
                                                            "\x1F\x8B",
                                                            "{\\rtf"};

std::string_view WithoutByteOrderMark(std::string_view head) {
    if (head.starts_with(kByteOrderMark)) {
        head.remove_prefix(kByteOrderMark.size());
    }
    return head;
}

bool IsPdf(std::string_view head) {
    return head.starts_with("%PDF-");
}

// Every export of clients begins with the header row, whose first column is REF_NO.
bool IsClientsCsv(std::string_view head) {
    head = WithoutByteOrderMark(head);
    return head.starts_with("REF_NO,") || head.starts_with("\"REF_NO\",");
}

// A JSON object that names its format among its first bytes.
bool IsMarkedJson(std::string_view head, std::string_view mark) {
    head = WithoutByteOrderMark(head);
    const std::size_t start = head.find_first_not_of(" \t\r\n");
    return start != std::string_view::npos && head[start] == '{' &&
           head.find("\"" + std::string(mark) + "\"") != std::string_view::npos;
}

bool IsReadingsExport(std::string_view head) {
    return IsMarkedJson(head, kReadingsExportMark);
}

bool IsRegisterBundle(std::string_view head) {
    return IsMarkedJson(head, kRegisterBundleMark);
}

// Plain text in any 8-bit encoding: no control characters but the white ones.
bool IsText(std::string_view head) {
    return std::none_of(head.begin(), head.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f';
    });
}

bool IsForeign(std::string_view head) {
    return std::any_of(kForeignMagics.begin(), kForeignMagics.end(),
                       [head](std::string_view magic) { return head.starts_with(magic); });
}

// An encrypted database has no mark of its own: it is whole pages of bytes that are no text.
bool IsEncryptedDatabase(std::string_view head, std::uintmax_t size) {
    return size >= 512 && size % 512 == 0 && !IsText(head) && !IsPdf(head) && !IsForeign(head);
}

bool IsKind(FileKind kind, std::string_view head, std::uintmax_t size) {
    switch (kind) {
    case FileKind::Pdf:
        return IsPdf(head);
    case FileKind::Csv:
        return IsClientsCsv(head);
    case FileKind::ReadingsExport:
        return IsReadingsExport(head);
    case FileKind::RegisterBundle:
        return IsRegisterBundle(head);
    case FileKind::Text:
        return IsText(head) && !IsPdf(head) && !IsClientsCsv(head) && !IsReadingsExport(head) &&
               !IsRegisterBundle(head);
    case FileKind::Backup:
        return IsEncryptedDatabase(head, size);
    case FileKind::Register:
        return true;
    case FileKind::ProgramData:
        return !IsPdf(head) && !IsForeign(head);
    }
    return false;
}

} // namespace

std::string_view FileKindNoun(FileKind kind) {
    switch (kind) {
    case FileKind::Pdf:
        return "a PDF file";
    case FileKind::Csv:
        return "an export of clients";
    case FileKind::ReadingsExport:
        return "an export of edited readings";
    case FileKind::RegisterBundle:
        return "an export of a register";
    case FileKind::Text:
        return "a text file";
    case FileKind::Backup:
        return "a backup of a client register";
    case FileKind::Register:
        return "a file of a client register";
    case FileKind::ProgramData:
        return "a data file of the program";
    }
    return "a file";
}

bool IsRegisterFileName(std::string_view name) {
    for (const std::string_view file : kRegisterFiles) {
        for (const std::string_view companion : kRegisterCompanions) {
            if (name == std::string(file) + std::string(companion)) {
                return true;
            }
        }
        // A copy being migrated (Base.migrating.PID) and the temporary files written beside
        // a register (.Base.XXXXXX).
        if (name.starts_with(std::string(file) + ".migrating.") ||
            name.starts_with("." + std::string(file) + ".")) {
            return true;
        }
    }
    return false;
}

Result<> MayReplace(FileKind kind, std::string_view head, std::uintmax_t size) {
    if (kind == FileKind::Register || size == 0) {
        return {};
    }
    if (head.starts_with(kSqliteMagic)) {
        return Refused{"it is a database"};
    }
    if (!IsKind(kind, head, size)) {
        const std::string noun(FileKindNoun(kind));
        return Refused{"it is not " + noun + ", and only an empty file or " + noun +
                       " is written over"};
    }
    return {};
}

} // namespace ori9
