#pragma once

#include "cli/cli.h"
#include "cli/cli_args.h"
#include "cli/json.h"

namespace ori9 {

class RecordingDevice;

// The pages of a recording device as JSON: pages of lines of items with their fonts.
void WriteLayout(JsonWriter& json, const RecordingDevice& device);

// ori9-cli print: the printed report as the recording device keeps it (--layout, JSON),
// or as a PDF file painted like the printer's pages (--pdf).
void RunPrint(const CliArgs& args, const CliContext& context, JsonWriter& json);

class RecordingDevice;
// The recorded pages as the "pages" field: lines of items with column, text and font.
void WriteLayout(JsonWriter& json, const RecordingDevice& device);

} // namespace ori9
