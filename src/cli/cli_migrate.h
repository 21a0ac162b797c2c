#pragma once

#include "cli/cli.h"
#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/json.h"

#include <iosfwd>
#include <vector>

namespace ori9 {

// migrate --from DIR --to ADDRESS: copies the client register of a folder (its clients in
// their order with their numbers, the letterhead and the edited readings) into an empty
// register on a database server, in one transaction. --from ADDRESS --to DIR copies a
// server register back into a folder that holds no register yet (or an empty one), for a
// backup. A target that already holds clients or edited readings is refused, unchanged.
void RunMigrate(const CliArgs& args, const CliContext& context, JsonWriter& json,
                std::ostream& err);

// Copying a register between a folder and a server.
std::vector<CliCommand> MigrateCommands();

} // namespace ori9
