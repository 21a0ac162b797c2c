#pragma once

#include "records/client_record.h"
#include "records/consultation.h"
#include "records/family_link.h"
#include "records/letterhead.h"
#include "texts/reading_edits.h"

#include <vector>

namespace ori9 {

class ClientRegister;

// Everything a register holds, one member for each kind of data, for copying one register
// into another whole (migrate, the backup of a server register).
struct RegisterContents {
    std::vector<ClientRecord> clients; // in stored order
    // The clients' own data. A client is named by its index in `clients` (the register
    // filled gives its own ids): Consultation::clientId, HandedDocument::clientId and both
    // ends of a FamilyLink. A consultation is named by its index in `consultations`
    // (Payment::consultationId, FeeReceipt::consultationId); its `id` and a document's
    // are not carried. Receipts keep their numbers (they are on paper).
    std::vector<Consultation> consultations; // by client, then oldest first
    std::vector<Payment> payments;
    std::vector<FeeReceipt> receipts; // by number
    std::vector<HandedDocument> documents;
    std::vector<FamilyLink> links;
    Letterhead letterhead;
    std::vector<ReadingEdit> edits;

    friend bool operator==(const RegisterContents&, const RegisterContents&) = default;
};

// Reads every kind of data `reg` holds.
RegisterContents ReadContents(ClientRegister& reg);

} // namespace ori9
