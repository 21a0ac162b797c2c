#pragma once

#include "cli/cli.h"
#include "cli/cli_args.h"
#include "cli/json.h"

#include <iosfwd>
#include <string>

namespace ori9 {

// The PDF file name of one client: reference number (four digits at least) and name,
// letters and digits only, e.g. 0007-RAM-KUMAR.pdf.
std::string BatchFileName(long long refNo, const std::string& name);

// ori9-cli batch: one printed report per client of a register CSV file, as PDFs in --out.
// A line per client goes to `progress`; rows that cannot be printed are listed with their
// line and the others still run.
void RunBatch(const CliArgs& args, const CliContext& context, JsonWriter& json,
              std::ostream& progress);

} // namespace ori9
