#pragma once

#include "cli/cli_command.h"
#include "cli/json.h"
#include "store/family_link_store.h"

#include <vector>

// The family links between clients: family link, unlink and show.
namespace ori9 {

// A client's relatives as the commands write them: ref_no, name and relation (what the
// relative is to the client).
void WriteRelatives(JsonWriter& json, const std::vector<Relative>& relatives);

std::vector<CliCommand> FamilyCommands();

} // namespace ori9
