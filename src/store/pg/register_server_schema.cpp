/*
 * Gathers every kind's schema and orders all upgrade steps into one run list.
 */
#include "store/pg/server_schema_step.h"

#include <algorithm>

namespace ori9 {

std::vector<ServerKindSchema> RegisterServerSchema() {
    // The kinds of data a server register keeps, each with its tables.
    return {ClientServerSchema(), ConsultationServerSchema(), FamilyLinkServerSchema(),
            LetterheadServerSchema(), ReadingEditServerSchema()};
}

std::vector<ServerSchemaStep> RegisterServerUpgrades() {
    std::vector<ServerSchemaStep> steps;
    for (const ServerKindSchema& kind : RegisterServerSchema()) {
        steps.insert(steps.end(), kind.upgrades.begin(), kind.upgrades.end());
    }
    // The stable sort keeps kinds in order within a version: two kinds' version 5 steps run in the
    // order of RegisterServerSchema.
    std::stable_sort(
        steps.begin(), steps.end(),
        [](const ServerSchemaStep& a, const ServerSchemaStep& b) { return a.version < b.version; });
    return steps;
}

} // namespace ori9
