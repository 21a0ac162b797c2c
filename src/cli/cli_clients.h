#pragma once

#include "cli/cli.h"
#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/json.h"
#include "records/client_record.h"
#include "store/client_register.h"

#include <iosfwd>
#include <string>
#include <vector>

// The commands on the stores: the client register, the letterhead and the baby names.
// Each takes --store DIR (the folder of Base and Baby) or --store ADDRESS (a register on a
// database server); without it the program's own store folder is used. Notes about where
// the store is go to `err`.
namespace ori9 {

// A registration number as typed; anything else is refused.
long long RefOrRefuse(const std::string& text);
// The one client that holds the number; none or several are refused, saying so.
StoredClient ClientByRef(ClientRegister& store, const std::string& refText);
// The client's name as UTF-8.
std::string ClientNameText(const ClientRecord& record);
// A client's fields as the commands write them: ref_no, name, name_devanagari, dob,
// prd_date, add1, add2, add3, phone, email, lang, notes.
void WriteClient(JsonWriter& json, const ClientRecord& record);

void RunClientsAdd(const CliArgs& args, const CliContext& context, JsonWriter& json,
                   std::ostream& err);
void RunClientsList(const CliArgs& args, const CliContext& context, JsonWriter& json,
                    std::ostream& err);
void RunClientsNextRef(const CliArgs& args, const CliContext& context, JsonWriter& json,
                       std::ostream& err);
void RunClientsDelete(const CliArgs& args, const CliContext& context, JsonWriter& json,
                      std::ostream& err);
void RunClientsExport(const CliArgs& args, const CliContext& context, JsonWriter& json,
                      std::ostream& err);
void RunClientsImport(const CliArgs& args, const CliContext& context, JsonWriter& json,
                      std::ostream& err);
void RunClientsBackup(const CliArgs& args, const CliContext& context, JsonWriter& json,
                      std::ostream& err);
// letterhead [--set FIELD=VALUE...]: the letterhead, after changing the given lines.
void RunLetterhead(const CliArgs& args, const CliContext& context, JsonWriter& json,
                   std::ostream& err);
void RunBabyNames(const CliArgs& args, const CliContext& context, JsonWriter& json);

// The commands on the register: clients, its passphrase, the letterhead and the baby
// names.
std::vector<CliCommand> ClientCommands();

} // namespace ori9
