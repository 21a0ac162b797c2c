#include "core/io_error.h"
#include "store/client_store.h"

namespace ori9 {

void ClientStore::Link(const FamilyLink&) {
    throw IoError(IoError::Kind::Failed, Describe(),
                  "Family links are not yet kept in " + Describe() + ".");
}
bool ClientStore::Unlink(long long, long long) { return false; }
std::vector<Relative> ClientStore::RelativesOf(long long) { return {}; }

} // namespace ori9
