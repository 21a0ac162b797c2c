#include "store/file_schema_step.h"

#include <algorithm>

namespace ori9 {

std::vector<FileSchemaStep> RegisterFileSchema() {
    std::vector<FileSchemaStep> steps;
    // The kinds of data the register file keeps, each with its steps.
    for (const auto& kind : {ClientFileSchema, LetterheadFileSchema, ReadingEditFileSchema,
                             ConsultationFileSchema, FamilyLinkFileSchema}) {
        const std::vector<FileSchemaStep> own = kind();
        steps.insert(steps.end(), own.begin(), own.end());
    }
    std::stable_sort(
        steps.begin(), steps.end(),
        [](const FileSchemaStep& a, const FileSchemaStep& b) { return a.version < b.version; });
    return steps;
}

} // namespace ori9
