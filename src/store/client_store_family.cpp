// The family links between the clients, kept in the client store beside the register.
#include "core/io_error.h"
#include "store/client_store.h"

#include <string>

namespace ori9 {

// Inserts one row as it is, with the relation stored as the word RelationWord gives it. It makes
// no checks of its own: Link checks the two clients and the pair before calling it, inside its
// write transaction.
void ClientStore::PutLink(const FamilyLink& link) {
    Statement insert =
        m_db.Prepare("INSERT INTO family (CLIENT_ID, RELATIVE_ID, RELATION) VALUES (?1, ?2, ?3)");
    insert.Bind(1, link.clientId).Bind(2, link.relativeId).Bind(3, RelationWord(link.relation));
    insert.Step();
}

// Returns every row in which the client sits on either side, in the table's id order. A relation
// word that ReadRelation cannot read comes back as Spouse.
std::vector<FamilyLink> ClientStore::LinksOf(long long clientId) {
    Statement query = m_db.Prepare("SELECT CLIENT_ID, RELATIVE_ID, RELATION FROM family "
                                   "WHERE CLIENT_ID = ?1 OR RELATIVE_ID = ?1 ORDER BY id");
    query.Bind(1, clientId);
    std::vector<FamilyLink> links;
    while (query.Step()) {
        links.push_back({query.Int64(0), query.Int64(1),
                         ReadRelation(query.TextView(2)).value_or(Relation::Spouse)});
    }
    return links;
}

void ClientStore::Link(const FamilyLink& link) {
    Transaction transaction = BeginWriting();
    RefuseUnknownClient(link.clientId);
    RefuseUnknownClient(link.relativeId);
    // This is checked after both ids are known to be clients, so an unknown id is reported first
    // even when the two ids are equal.
    if (link.clientId == link.relativeId) {
        throw Refused("A client cannot be linked to itself; nothing was stored.");
    }
    // Comparing min and max makes the pair order-free: linking 9 to 5 matches a stored row (5, 9)
    // as well as a row (9, 5), so each pair holds at most one link.
    Statement linked = m_db.Prepare(
        "SELECT RELATION FROM family WHERE min(CLIENT_ID, RELATIVE_ID) = min(?1, ?2) AND "
        "max(CLIENT_ID, RELATIVE_ID) = max(?1, ?2)");
    linked.Bind(1, link.clientId).Bind(2, link.relativeId);
    if (linked.Step()) {
        throw Refused("The two clients are already linked; nothing was stored (unlink them "
                      "first to link them otherwise).");
    }
    linked.Reset();
    PutLink(link);
    transaction.Commit();
}

// Removes the pair's link whichever way round it was stored, and returns whether a row went.
bool ClientStore::Unlink(long long clientId, long long relativeId) {
    Transaction transaction = BeginWriting();
    Statement drop = m_db.Prepare(
        "DELETE FROM family WHERE min(CLIENT_ID, RELATIVE_ID) = min(?1, ?2) AND "
        "max(CLIENT_ID, RELATIVE_ID) = max(?1, ?2)");
    drop.Bind(1, clientId).Bind(2, relativeId);
    drop.Step();
    // This is read right after the DELETE, before the commit, so it counts that statement's rows.
    const bool dropped = m_db.Changes() > 0;
    transaction.Commit();
    return dropped;
}

std::vector<Relative> ClientStore::RelativesOf(long long clientId) {
    std::vector<Relative> relatives;
    // For client 5, a row (5, 9, R) gives client 9 with Inverse(R), and a row (9, 5, R) gives
    // client 9 with R. A row whose other client FindById no longer finds is left out.
    for (const FamilyLink& link : LinksOf(clientId)) {
        const bool fromHere = link.clientId == clientId;
        const std::optional<StoredClient> relative =
            FindById(fromHere ? link.relativeId : link.clientId);
        if (relative) {
            // Stored as "client is the relation of relative": read from the client's side,
            // the relative is the inverse.
            relatives.push_back({*relative, fromHere ? Inverse(link.relation) : link.relation});
        }
    }
    return relatives;
}

} // namespace ori9
