// The server register's family links: each stored once, read both ways.
#include "store/pg/pg_register.h"
#include "store/pg/pg_rows.h"

#include <mutex>

namespace ori9 {

void PgRegister::PrepareFamilyStatements() {
    // One link for a pair: a desk linking the pair at the same time as another is told the
    // two are linked already, as if it had come second.
    m_connection.Prepare("f_insert",
                         "INSERT INTO ori9_family (client_id, relative_id, relation) VALUES ($1, "
                         "$2, $3) ON CONFLICT ((least(client_id, relative_id)), "
                         "(greatest(client_id, relative_id))) DO NOTHING RETURNING id",
                         3);
    // A link put back with its client, when the other client is still stored.
    m_connection.Prepare("f_put_back",
                         "INSERT INTO ori9_family (client_id, relative_id, relation) SELECT $1, "
                         "$2, $3 WHERE EXISTS (SELECT 1 FROM ori9_clients WHERE id = $1) AND "
                         "EXISTS (SELECT 1 FROM ori9_clients WHERE id = $2) ON CONFLICT DO "
                         "NOTHING",
                         3);
    m_connection.Prepare("f_delete",
                         "DELETE FROM ori9_family WHERE (client_id = $1 AND relative_id = $2) OR "
                         "(client_id = $2 AND relative_id = $1)",
                         2);
    m_connection.Prepare("f_of_client",
                         "SELECT client_id, relative_id, relation FROM ori9_family WHERE "
                         "client_id = $1 OR relative_id = $1 ORDER BY id",
                         1);
    m_connection.Prepare("f_relatives",
                         "SELECT f.client_id = $1, f.relation, " + PgClientColumns("k") +
                             " FROM ori9_family f JOIN ori9_clients k ON k.id = CASE WHEN "
                             "f.client_id = $1 THEN f.relative_id ELSE f.client_id END WHERE "
                             "f.client_id = $1 OR f.relative_id = $1 ORDER BY f.id",
                         1);
}

void PgRegister::Link(const FamilyLink& link) {
    const std::lock_guard lock(m_mutex);
    PgTransaction transaction(m_connection);
    RefuseUnknownClient(link.clientId);
    RefuseUnknownClient(link.relativeId);
    if (link.clientId == link.relativeId) {
        Refuse("A client cannot be linked to itself; nothing was stored.");
    }
    const PgResult stored = m_connection.Run("f_insert", {std::to_string(link.clientId),
                                                          std::to_string(link.relativeId),
                                                          RelationWord(link.relation)});
    if (stored.Rows() == 0) {
        Refuse("The two clients are already linked; nothing was stored (unlink them first to "
               "link them otherwise).");
    }
    Announce();
    transaction.Commit();
}

bool PgRegister::Unlink(long long clientId, long long relativeId) {
    const std::lock_guard lock(m_mutex);
    PgTransaction transaction(m_connection);
    const bool dropped =
        m_connection.Run("f_delete", {std::to_string(clientId), std::to_string(relativeId)})
            .Changed() > 0;
    if (dropped) {
        Announce();
    }
    transaction.Commit();
    return dropped;
}

std::vector<Relative> PgRegister::RelativesOf(long long clientId) {
    const std::lock_guard lock(m_mutex);
    const PgResult rows = m_connection.Run("f_relatives", {std::to_string(clientId)});
    std::vector<Relative> relatives;
    for (int row = 0; row < rows.Rows(); ++row) {
        // A link {A, B, child}: A is B's child, so B is A's parent.
        const Relation relation = ReadRelation(rows.Text(row, 1)).value_or(Relation::Spouse);
        relatives.push_back(
            {PgClientRow(rows, row, 2), rows.Text(row, 0) == "t" ? Inverse(relation) : relation});
    }
    return relatives;
}

} // namespace ori9
