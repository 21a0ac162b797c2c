/*
 * Joins the command lists of every area into the one list that ori9-cli runs from. The list is
 * built once, on the first call, and kept for the program's life. The areas appear in the order
 * written here, and each area's commands keep their own order.
 */
#include "cli/cli.h"

#include "cli/cli_batch.h"
#include "cli/cli_clients.h"
#include "cli/cli_command.h"
#include "cli/cli_consult.h"
#include "cli/cli_daily.h"
#include "cli/cli_due.h"
#include "cli/cli_family.h"
#include "cli/cli_match.h"
#include "cli/cli_migrate.h"
#include "cli/cli_names.h"
#include "cli/cli_person.h"
#include "cli/cli_readings.h"
#include "cli/cli_receipt.h"
#include "cli/cli_report.h"
#include "cli/cli_share.h"
#include "cli/cli_systems.h"
#include "cli/cli_tools.h"
#include "cli/print_command.h"

namespace ori9 {

const std::vector<CliCommand>& CliCommands() {
    // The lambda runs once, under the language's rule for static initialisation, even when first
    // calls come at the same time.
    static const std::vector<CliCommand> commands = [] {
        std::vector<CliCommand> joined;
        // Each area's list is taken by value, so its commands can be moved into the joined list
        // rather than copied.
        for (std::vector<CliCommand> area :
             {NameCommands(), PersonCommands(), SystemCommands(), DailyCommands(), MatchCommands(),
              ReportCommands(), PrintCommands(), BatchCommands(), ToolCommands(), ClientCommands(),
              ConsultCommands(), DueCommands(), FamilyCommands(), ReceiptCommands(),
              MigrateCommands(), ReadingCommands(), ShareCommands()}) {
            joined.insert(joined.end(), std::make_move_iterator(area.begin()),
                          std::make_move_iterator(area.end()));
        }
        return joined;
    }();
    return commands;
}

} // namespace ori9
