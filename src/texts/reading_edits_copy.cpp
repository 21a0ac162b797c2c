#include "texts/reading_edits_copy.h"

#include "texts/reading_catalog.h"

namespace ori9 {

namespace {

// Files are matched as the register matches them: by the program's spelling of the name.
std::string FileKey(std::string_view file) {
    return SectionedFileName(file).value_or(std::string(file));
}

} // namespace

ReadingEditsCopy::ReadingEditsCopy(const std::vector<ReadingEdit>& edits) {
    for (const ReadingEdit& edit : edits) {
        m_lines[{FileKey(edit.file), edit.key}] = edit.lines;
    }
}

std::optional<std::vector<std::string>> ReadingEditsCopy::EditedLines(std::string_view file,
                                                                      std::string_view key) const {
    const auto found = m_lines.find({FileKey(file), std::string(key)});
    if (found == m_lines.end()) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace ori9
