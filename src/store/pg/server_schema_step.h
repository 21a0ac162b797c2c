#pragma once

#include "store/pg/pg_connection.h"

#include <vector>

namespace ori9 {

// One step of a server register's tables for one kind of data: what the register of
// `version` changed for it.
struct ServerSchemaStep {
    int version = 0;
    void (*apply)(PgConnection& connection) = nullptr;
};

// The tables of one kind of data on the server: `create` makes them as the newest version
// has them (in an empty database); `upgrades` bring a register of an older version up to
// it, each step run when the register is older than the step.
struct ServerKindSchema {
    void (*create)(PgConnection& connection) = nullptr;
    std::vector<ServerSchemaStep> upgrades;
};

// The tables of each kind of data, kept beside the kind.
ServerKindSchema ClientServerSchema();
ServerKindSchema ConsultationServerSchema();
ServerKindSchema FamilyLinkServerSchema();
ServerKindSchema LetterheadServerSchema();
ServerKindSchema ReadingEditServerSchema();

// Every kind's tables, in the order of the kinds.
std::vector<ServerKindSchema> RegisterServerSchema();
// Every kind's upgrades as they are run: by version, and within one version in the order
// of the kinds.
std::vector<ServerSchemaStep> RegisterServerUpgrades();

} // namespace ori9
