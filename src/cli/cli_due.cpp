/*
 * Implements the due command. It reads --from and --to as dates and refuses a range that ends
 * before it starts, then opens the chosen client store and asks its consultations for the due list
 * between the two days. It writes three JSON arrays, birthdays, follow_ups and unpaid. Each entry
 * in every array starts with the client's ref_no and name.
 */
#include "cli/cli_due.h"

#include "cli/cli_args.h"
#include "cli/cli_clients.h"
#include "cli/cli_consult.h"
#include "cli/cli_errors.h"
#include "cli/cli_options.h"
#include "cli/cli_stores.h"
#include "store/client_register.h"

#include <ostream>

namespace ori9 {

namespace {

// Every entry in all three arrays starts with these two fields, so each list identifies a client
// in the same way.
void ClientFields(JsonWriter& json, const StoredClient& client) {
    json.Field("ref_no", client.record.refNo).Field("name", ClientNameText(client.record));
}

void RunDue(const CliArgs& args, const CliContext& context, JsonWriter& json, std::ostream& err) {
    const Date from = DateOptionOrRefuse(Required(args, "--from"), "--from");
    const Date to = DateOptionOrRefuse(Required(args, "--to"), "--to");
    // Equal dates pass, so giving the same day to --from and --to asks for that one day.
    if (to < from) {
        throw Refusal{"The date of --to is before the date of --from"};
    }
    // The store is opened only after both dates are read and checked, so a bad date never touches
    // a register.
    const auto store = OpenClients(ResolveStores(args, context), err, context);
    const DueList due = store->Consultations().Due(from, to);
    json.Key("birthdays").BeginArray();
    for (const DueList::Birthday& birthday : due.birthdays) {
        json.BeginObject();
        ClientFields(json, birthday.client);
        json.Field("date", FormatDate(birthday.date)).EndObject();
    }
    json.EndArray().Key("follow_ups").BeginArray();
    for (const DueList::FollowUp& followUp : due.followUps) {
        json.BeginObject();
        ClientFields(json, followUp.client);
        json.Field("date", FormatDate(followUp.date))
            .Field("consultation", followUp.consultationId)
            .EndObject();
    }
    json.EndArray().Key("unpaid").BeginArray();
    for (const DueList::Unpaid& unpaid : due.unpaid) {
        json.BeginObject();
        ClientFields(json, unpaid.client);
        // The amount owed is written through Hundredths, not Field, under the key "owed".
        json.Key("owed").Hundredths(unpaid.owed).EndObject();
    }
    json.EndArray();
}

} // namespace

std::vector<CliCommand> DueCommands() {
    return {
        {"due",
         "birthdays and follow-ups between two days (both included), and the fees owed",
         {{"--from", 1, "D", "the first day, dd/mm/yyyy"},
          {"--to", 1, "D", "the last day"},
          kStoreOption},
         "",
         0,
         WithNotes(RunDue)},
    };
}

} // namespace ori9
