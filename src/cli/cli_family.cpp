/*
 * Implements the family commands, which link, unlink and show relations between clients in the
 * register. Link and unlink check both registration numbers before they open the store, then look
 * up both clients and refuse a pair that turns out to be one client. Link stores the relation and
 * then writes the client's relatives, read back from the store, as the family array. Unlink
 * reports the result of dropping the link. Show lists a client's relatives without changing
 * anything.
 */
#include "cli/cli_family.h"

#include "cli/cli_args.h"
#include "cli/cli_clients.h"
#include "cli/cli_errors.h"
#include "cli/cli_options.h"
#include "cli/cli_stores.h"
#include "records/family_link.h"
#include "store/client_register.h"

#include <ostream>

namespace ori9 {

// The "family" key is always written, and a client with no relatives gets an empty array.
void WriteRelatives(JsonWriter& json, const std::vector<Relative>& relatives) {
    json.Key("family").BeginArray();
    for (const Relative& relative : relatives) {
        json.BeginObject()
            .Field("ref_no", relative.client.record.refNo)
            .Field("name", ClientNameText(relative.client.record))
            .Field("relation", RelationWord(relative.relation))
            .EndObject();
    }
    json.EndArray();
}

namespace {

// Two different clients, each by its registration number.
std::pair<StoredClient, StoredClient> TwoClients(ClientRegister& store, const std::string& ref,
                                                 const std::string& to) {
    const StoredClient client = ClientByRef(store, ref);
    const StoredClient relative = ClientByRef(store, to);
    // The check compares the ids the store found, not the text of --ref and --to, so the refusal
    // rests on the clients themselves.
    if (client.id == relative.id) {
        throw Refusal{"A client cannot be linked to itself"};
    }
    return {client, relative};
}

// --ref A --to B --as R: A is B's R (A is B's child: B is A's parent).
void RunFamilyLink(const CliArgs& args, const CliContext& context, JsonWriter& json,
                   std::ostream& err) {
    const std::string ref = Required(args, "--ref");
    const std::string to = Required(args, "--to");
    const std::string word = Required(args, "--as");
    // An unknown word leaves relation empty and is refused with the word echoed back. This happens
    // before the store is opened, so a wrong --as never opens a register.
    const std::optional<Relation> relation = ReadRelation(word);
    if (!relation) {
        throw Refusal{"--as takes spouse, child, parent or sibling, not " + word};
    }
    // Both numbers are checked only after --as, so an unknown relation is reported before a
    // malformed registration number.
    RefOrRefuse(ref);
    RefOrRefuse(to);
    const auto store = OpenClients(ResolveStores(args, context), err, context);
    const auto [client, relative] = TwoClients(*store, ref, to);
    // The link is stored as the client's relation to the relative. The listing that follows is
    // read back from the store, so the JSON shows what the store now holds for the client.
    store->Family().Link({client.id, relative.id, *relation});
    WriteRelatives(json, store->Family().RelativesOf(client.id));
}

void RunFamilyUnlink(const CliArgs& args, const CliContext& context, JsonWriter& json,
                     std::ostream& err) {
    const std::string ref = Required(args, "--ref");
    const std::string to = Required(args, "--to");
    RefOrRefuse(ref);
    RefOrRefuse(to);
    const auto store = OpenClients(ResolveStores(args, context), err, context);
    const auto [client, relative] = TwoClients(*store, ref, to);
    // Unlink's result is written as it is under "unlinked".
    json.Field("unlinked", store->Family().Unlink(client.id, relative.id));
}

void RunFamilyShow(const CliArgs& args, const CliContext& context, JsonWriter& json,
                   std::ostream& err) {
    const std::string ref = Required(args, "--ref");
    const auto store = OpenClients(ResolveStores(args, context), err, context);
    // Show takes only --ref and never writes to the store.
    WriteRelatives(json, store->Family().RelativesOf(ClientByRef(*store, ref).id));
}

} // namespace

// Link and unlink share the --ref and --to options. Show declares its own --ref with the metavar R
// because it has no second client.
std::vector<CliCommand> FamilyCommands() {
    const CliOption ref{"--ref", 1, "A", "the client's registration number"};
    const CliOption to{"--to", 1, "B", "the relative's registration number"};
    return {
        {"family link",
         "link two clients: A is B's spouse, child, parent or sibling (read both ways)",
         {ref, to, {"--as", 1, "spouse|child|parent|sibling", "what A is to B"}, kStoreOption},
         "",
         0,
         WithNotes(RunFamilyLink)},
        {"family unlink",
         "drop the link between two clients",
         {ref, to, kStoreOption},
         "",
         0,
         WithNotes(RunFamilyUnlink)},
        {"family show",
         "a client's relatives, and what each is to the client",
         {{"--ref", 1, "R", "the client's registration number"}, kStoreOption},
         "",
         0,
         WithNotes(RunFamilyShow)},
    };
}

} // namespace ori9
