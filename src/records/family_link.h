#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ori9 {

// How one client is related to another. A link reads both ways: when A is B's child, B
// is A's parent.
enum class Relation { Spouse, Child, Parent, Sibling };

// The relation read from the other side: Child <-> Parent; Spouse and Sibling stay.
Relation Inverse(Relation relation);

// "spouse", "child", "parent", "sibling" (the command line's and JSON's words).
std::string RelationWord(Relation relation);
std::optional<Relation> ReadRelation(std::string_view word);

// One link as stored: the client `clientId` is the `relation` of `relativeId` (A is B's
// child: {A, B, Child}).
struct FamilyLink {
    long long clientId = 0;
    long long relativeId = 0;
    Relation relation = Relation::Spouse;

    friend bool operator==(const FamilyLink&, const FamilyLink&) = default;
};

} // namespace ori9
