#pragma once

#include "records/client_record.h"
#include "records/letterhead.h"
#include "texts/reading_edits.h"

#include <vector>

namespace ori9 {

class ClientRegister;

// Everything a register holds, one member for each kind of data, for copying one register
// into another whole (migrate, the backup of a server register).
struct RegisterContents {
    std::vector<ClientRecord> clients; // in stored order
    Letterhead letterhead;
    std::vector<ReadingEdit> edits;

    friend bool operator==(const RegisterContents&, const RegisterContents&) = default;
};

// Reads every kind of data `reg` holds.
RegisterContents ReadContents(ClientRegister& reg);

} // namespace ori9
