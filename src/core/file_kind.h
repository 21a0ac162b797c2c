#pragma once

#include "core/result.h"

#include <cstdint>
#include <string_view>

namespace ori9 {

// What a file the program writes holds. A file is written only where nothing is yet, over
// an empty file or over a file of its own kind, told by its first bytes: a slip of the name
// never replaces the client register, a printout or an export of another kind.
enum class FileKind {
    Pdf,            // a printout
    Csv,            // the clients, as ori9-cli clients export writes them
    ReadingsExport, // the edited readings, as ori9-cli texts export writes them
    RegisterBundle, // a register's clients with their cards, as ori9-cli clients export --json
    Text,           // a report as plain text
    Backup,         // a copy of a client register (an encrypted database)
    Register,       // a register's own file, rewritten by the register itself
    ProgramData,    // a table or reading the build writes into the program's data folder
};

// The first line of an export of edited readings names this format.
inline constexpr std::string_view kReadingsExportMark = "ori9-readings";

// The first key of a register bundle names this format.
inline constexpr std::string_view kRegisterBundleMark = "ori9-register";

// How many first bytes of a file tell its kind.
inline constexpr std::size_t kFileKindHeadSize = 4096;

// The kind as a message names it: "a PDF file", "an export of clients".
std::string_view FileKindNoun(FileKind kind);

// Whether a file named `name` belongs to a client register, whatever its folder: the
// register files themselves (Base, Baby), their journals, the note of the latest backup, the
// kept copy of the letterhead and the temporary files made beside them. None of them is ever
// written as a printout or an export.
bool IsRegisterFileName(std::string_view name);

// Whether a file of `kind` may replace the file that begins with `head` and is `size` bytes
// long. Refused, with the reason, for a database and for a file of another kind; an empty
// file may always be replaced. A register's own file (FileKind::Register) is not looked at.
Result<> MayReplace(FileKind kind, std::string_view head, std::uintmax_t size);

} // namespace ori9
