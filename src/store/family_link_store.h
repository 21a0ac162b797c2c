#pragma once

#include "records/family_link.h"
#include "store/client_list.h"

#include <vector>

namespace ori9 {

// A relative as seen from one client: `relation` is what the relative is to that client.
struct Relative {
    StoredClient client;
    Relation relation = Relation::Spouse;
};

// The family links between the register's clients. A link is stored once and reads both
// ways. Linking an unknown client, a client to itself, or two clients already linked is
// refused with an IoError (Failed) saying so, and nothing is stored.
class FamilyLinkStore {
  public:
    virtual ~FamilyLinkStore() = default;

    // Links two clients: `link.clientId` is the `link.relation` of `link.relativeId`.
    virtual void Link(const FamilyLink& link) = 0;
    // Drops the link between two clients, whichever way it was made; false when none.
    virtual bool Unlink(long long clientId, long long relativeId) = 0;
    // A client's relatives, in stored order.
    virtual std::vector<Relative> RelativesOf(long long clientId) = 0;
};

} // namespace ori9
